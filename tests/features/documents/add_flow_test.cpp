// The add flow against a scripted app server: what one save uploads and
// creates, the progress it reports, and how its failures read. Then a
// screen's way in for new documents against the stand-in: where the picked
// photos go, what a refused upload leaves on screen, and a screen left
// while its PDF is being made.
#include "features/documents/document_add_flow.h"
#include "features/documents/document_add_session.h"
#include "features/documents/pdf_first_page_cache.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "services/media_api.h"
#include "services/standin_round_trip_fixture.h"
#include "standin/media_library.h"
#include "state/app_notice.h"
#include "support/drawn_pictures.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// A real JPEG of one flat colour, so that the flow can decode it and draw it onto a PDF page.
QByteArray photo(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Runs the flow against scripted answers. The two lists gather what the flow reports, in order,
// and the recorded requests show what it sent.
class DocumentAddFlowTest : public AppServerTest {
protected:
    // Each call makes a fresh flow. The event id belongs to the place the flow was opened from,
    // not to the form, which is why it is passed separately.
    std::optional<MedicalDocumentEntry> save(AddSource source, DocumentFormResult form,
                                             std::optional<qint64> eventId = std::nullopt) {
        DocumentAddFlow flow(
            DocumentAddFlow::server(), [this](const QString& text) { busy.append(text); },
            [this](const QString& text) { messages.append(text); },
            DocumentPlace{eventId, std::nullopt});
        // The flow is local, so the save has to finish before this returns; `syncWait` sees to
        // that.
        return syncWait(flow.save(std::move(source), std::move(form)));
    }

    // Returns a reference into `parts`, valid while that vector lives. A missing part throws,
    // which ends the test as failed instead of comparing against an empty one.
    const standin::FormPart& part(const std::vector<standin::FormPart>& parts,
                                  QByteArrayView name) {
        for (const standin::FormPart& p : parts)
            if (p.name == name)
                return p;
        throw std::runtime_error("no such part");
    }

    // Progress texts in the order reported; an empty string means the work has ended.
    QStringList busy;
    QStringList messages;
};

TEST_F(DocumentAddFlowTest, APickedFileIsUploadedAsItIsAndCreatedWithOnlyWhatIsSet) {
    const AddSource source = DocumentAddFlow::fromFile(
        {QByteArray("%PDF-1.4 buletin"), u"Buletin_analize-2024.pdf"_s, u"application/pdf"_s});
    // The title is the file name without its extension, with underscores and dashes turned into
    // spaces.
    EXPECT_EQ(source.title, u"Buletin analize 2024"_s);
    EXPECT_EQ(source.guessedKind(), DocKind::lab);
    EXPECT_EQ(source.heading, T()->dsFisierulAles());

    // Answers are scripted before the save. The id 77 from the upload has to come back in the
    // attachments of the document created next, which ties the two requests together.
    answer("POST", u"/media/upload"_s,
           R"({"id":77,"url":"http://127.0.0.1/m/77","mime":"application/pdf","size":16})", 201);
    answer("POST", u"/history/documents"_s,
           R"({"id":501,"title":"Buletin analize 2024","attachments":[77]})", 201);
    const std::optional<MedicalDocumentEntry> created =
        save(source, {u"Buletin analize 2024"_s, DocKind::lab, std::nullopt, std::nullopt, {}});

    ASSERT_TRUE(created);
    EXPECT_EQ(created->id, 501);
    ASSERT_EQ(server.requests().size(), 2u);
    const RecordedRequest& upload = server.requests()[0];
    EXPECT_EQ(upload.rawPath, "/media/upload");
    const std::vector<standin::FormPart> parts = standin::formParts(upload);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(part(parts, "file").fileName, u"Buletin_analize-2024.pdf"_s);
    EXPECT_EQ(part(parts, "file").contentType, "application/pdf");
    EXPECT_EQ(part(parts, "file").data, "%PDF-1.4 buletin");
    EXPECT_EQ(part(parts, "purpose").data, "document");
    // Date, note, conditions and event were not set and are left out of the body altogether, not
    // sent as null or empty.
    expectSent(
        server.requests()[1], "POST", "/history/documents", "",
        R"({"title":"Buletin analize 2024","document_type":"lab_report","attachments":[77]})");
    EXPECT_EQ(busy, (QStringList{T()->dsSeIncarca(), T()->dsSeIncarcaFisierul(), QString()}));
    EXPECT_EQ(messages, QStringList{T()->dsDocumentSalvat()});
}

// Romania is on winter time on 5 March, two hours ahead of UTC, so 07:07 UTC gives 0907 in the
// file name.
TEST_F(DocumentAddFlowTest, TwoPagesBecomeOnePdfNamedAfterTheTime) {
    // 09:07 in Bucharest, the tests' zone.
    ManualClock clock(QDateTime(QDate(2025, 3, 5), QTime(7, 7), Qt::UTC));
    // Installed ahead of the scan and the save, because the file name takes its time from this
    // clock.
    clock.install();
    const AddSource source =
        DocumentAddFlow::fromScan({{photo(600, 900), u"a.jpg"_s, u"image/jpeg"_s},
                                   {photo(900, 600), u"b.jpg"_s, u"image/jpeg"_s}},
                                  QDate(2025, 3, 5));
    EXPECT_EQ(source.heading, T()->dsDocumentulScanat());
    EXPECT_EQ(source.title,
              T()->dsScanareData(LocaleFormat::current().date(QDate(2025, 3, 5), u"d MMM yyyy"_s)));

    answer("POST", u"/media/upload"_s, R"({"id":78})", 201);
    answer("POST", u"/history/documents"_s, R"({"id":502,"title":"Rețetă"})", 201);
    ASSERT_TRUE(save(
        source,
        {u"Rețetă"_s, DocKind::prescription, QDate(2025, 3, 5), u"de la control"_s, {1020, 1024}},
        12));

    const std::vector<standin::FormPart> parts = standin::formParts(server.requests()[0]);
    const standin::FormPart& file = part(parts, "file");
    EXPECT_EQ(file.fileName, u"scanare-20250305-0907.pdf"_s) << "named by the application's clock";
    EXPECT_EQ(file.contentType, "application/pdf");
    EXPECT_TRUE(file.data.startsWith("%PDF"));
    EXPECT_TRUE(renderFirstPageNow(file.data)) << "the upload is a PDF QtPdf reads";
    // With everything set, each field appears in the body, and the event id comes from the flow's
    // place.
    expectSent(
        server.requests()[1], "POST", "/history/documents", "",
        R"({"title":"Rețetă","document_type":"prescription","document_date":"2025-03-05",)"
        R"("note":"de la control","attachments":[78],"condition_ids":[1020,1024],"event_id":12})");
    // Several pages start with the text about preparing the PDF, in place of the general one a
    // single file starts with.
    EXPECT_EQ(busy,
              (QStringList{T()->dsSePregatestePdfUl(), T()->dsSeIncarcaFisierul(), QString()}));
}

// A scan becomes a PDF even with one page, unlike a single photo from the gallery, which is
// uploaded unchanged.
TEST_F(DocumentAddFlowTest, OneScannedPageIsStillAPdf) {
    const AddSource source = DocumentAddFlow::fromScan(
        {{photo(300, 400), u"poza.jpg"_s, u"image/jpeg"_s}}, QDate(2025, 3, 5));
    answer("POST", u"/media/upload"_s, R"({"id":79})", 201);
    answer("POST", u"/history/documents"_s, R"({"id":503,"title":"Poză"})", 201);
    ASSERT_TRUE(save(source, {u"Poză"_s, DocKind::other, std::nullopt, std::nullopt, {}}));
    const std::vector<standin::FormPart> parts = standin::formParts(server.requests()[0]);
    const standin::FormPart& file = part(parts, "file");
    EXPECT_EQ(file.contentType, "application/pdf");
    EXPECT_TRUE(file.data.startsWith("%PDF"));
    EXPECT_EQ(busy.first(), T()->dsSeIncarca()) << "one page is no PDF to prepare";
}

// The name travels inside a quoted header value, where a quote or a line break would end it early.
// Each such character becomes one underscore: the slash and quote give two, the closing quote,
// carriage return and line feed give three. Letters such as ț and ă are kept.
TEST_F(DocumentAddFlowTest, AFileNameWithQuotesBreaksOrSeparatorsIsSentAsOneSafeName) {
    const AddSource source = DocumentAddFlow::fromFile(
        {QByteArray("%PDF-1.4"), u"../\"rețetă\"\r\nmai.pdf"_s, u"application/pdf"_s});
    answer("POST", u"/media/upload"_s, R"({"id":80})", 201);
    answer("POST", u"/history/documents"_s, R"({"id":504,"title":"r"})", 201);
    ASSERT_TRUE(save(source, {u"r"_s, DocKind::prescription, std::nullopt, std::nullopt, {}}));
    EXPECT_EQ(part(standin::formParts(server.requests()[0]), "file").fileName,
              u"..__rețetă___mai.pdf"_s);
}

// The refusal is scripted, so 64 bytes are enough. The 413 answer gets its own message, the
// progress text is still cleared, and there is one request because nothing is created without an
// uploaded file.
TEST_F(DocumentAddFlowTest, ATooLargeFileSaysSoAndCreatesNothing) {
    answer("POST", u"/media/upload"_s, R"({"detail":"file_too_large"})", 413);
    const std::optional<MedicalDocumentEntry> created =
        save(DocumentAddFlow::fromFile({QByteArray(64, 'x'), u"mare.pdf"_s, u"application/pdf"_s}),
             {u"Mare"_s, DocKind::other, std::nullopt, std::nullopt, {}});
    EXPECT_FALSE(created);
    EXPECT_EQ(messages, QStringList{T()->dsFisierulEPreaMareMax()});
    EXPECT_EQ(busy.last(), QString());
    EXPECT_EQ(server.requests().size(), 1u);
}

// Two different failures end in the same message: the server refusing the document after a good
// upload, and a page that cannot be decoded, which stops the save before the upload.
TEST_F(DocumentAddFlowTest, AFailedCreationOrAnUndecodablePageFailsTheSave) {
    answer("POST", u"/media/upload"_s, R"({"id":81})", 201);
    answer("POST", u"/history/documents"_s, R"({"detail":"boom"})", 500);
    EXPECT_FALSE(save(DocumentAddFlow::fromFile({"%PDF", u"a.pdf"_s, u"application/pdf"_s}),
                      {u"A"_s, DocKind::other, std::nullopt, std::nullopt, {}}));
    EXPECT_EQ(messages.last(), T()->dsNuAmPututSalvaDocumentul());

    // Clears the requests recorded so far, so that the check for none at the end concerns the
    // second save alone.
    server.reset();
    EXPECT_FALSE(save(DocumentAddFlow::fromScan({{photo(10, 10), u"a.jpg"_s, u"image/jpeg"_s},
                                                 {"broken", u"b.jpg"_s, u"image/jpeg"_s}},
                                                QDate(2025, 3, 5)),
                      {u"B"_s, DocKind::other, std::nullopt, std::nullopt, {}}));
    EXPECT_EQ(messages.last(), T()->dsNuAmPututSalvaDocumentul());
    EXPECT_EQ(busy.last(), QString());
    EXPECT_TRUE(server.requests().empty()) << "nothing is uploaded";
}

PickedPayload jpeg(QSize size, const QString& name) {
    return {phonePhoto(size, 10, quint32(size.width())), name, u"image/jpeg"_s};
}

class AddSessionTest : public StandinRoundTrip {
protected:
    // The session with `photos` or `file` as what the user picks.
    std::unique_ptr<DocumentAddSession> session(QList<PickedPayload> photos,
                                                std::optional<PickedPayload> file = {}) {
        // The pickers capture their payloads by value and return the same pick each time. The
        // callback writes to `added` through `this`, so the session must not outlive the fixture.
        DocumentAddSession::Services services = DocumentAddSession::server();
        services.pickPhotos = [photos]() -> QCoro::Task<QList<PickedPayload>> { co_return photos; };
        services.pickFile = [file]() -> QCoro::Task<std::optional<PickedPayload>> {
            co_return file;
        };
        return std::make_unique<DocumentAddSession>(
            services, [this](MedicalDocumentEntry entry) { added.push_back(std::move(entry)); });
    }

    // The form the pick asked for.
    QVariantMap picked(DocumentAddSession& adding, bool gallery) {
        // The spy has to exist before the pick starts. The replaced picker finishes at once, so
        // the signal may already have come when the call returns; `wait` looks for a new signal,
        // hence the check for an empty spy first.
        QSignalSpy asked(&adding, &DocumentAddSession::formRequested);
        gallery ? adding.fromGallery() : adding.fromFile();
        if (asked.isEmpty() && !asked.wait())
            ADD_FAILURE() << "no form was asked for";
        return asked.isEmpty() ? QVariantMap() : asked[0][0].toMap();
    }

    // The stored file of the one document added.
    UploadedMedia addedFile() {
        // Fetches the media by the id in the document's attachments, so the type compared is the
        // one the server stored. With anything but one document holding one attachment it returns
        // an empty result.
        EXPECT_EQ(added.size(), 1u);
        if (added.size() != 1 || added[0].attachments.size() != 1)
            return {};
        return syncWait(MediaApi::getMedia(added[0].attachments[0]));
    }

    std::vector<MedicalDocumentEntry> added;
};

TEST_F(AddSessionTest, OnePhotoGoesUpAsItIsAndSeveralAsOnePdf) {
    const struct {
        QList<PickedPayload> photos;
        QString heading;
        QString mime;
    } cases[] = {
        {{jpeg({1200, 900}, u"poza.jpg"_s)}, T()->dsPozaAleasa(), u"image/jpeg"_s},
        {{jpeg({1200, 900}, u"1.jpg"_s), jpeg({600, 900}, u"2.jpg"_s),
          jpeg({900, 300}, u"3.jpg"_s)},
         T()->plPhotosChosen(3),
         u"application/pdf"_s},
    };
    for (const auto& c : cases) {
        // Both cases share the fixture's list, and `addedFile` expects exactly one document in it.
        added.clear();
        const auto adding = session(c.photos);
        QSignalSpy saved(adding.get(), &DocumentAddSession::formSaved);
        const QVariantMap form = picked(*adding, true);
        EXPECT_EQ(form.value(u"heading"_s).toString(), c.heading);
        // Unlike a picked file, a photo does not lend its name to the title.
        EXPECT_EQ(form.value(u"title"_s).toString(), QString()) << "the user names it";
        adding->submit(u"Analize"_s, int(DocKind::lab), {}, {}, {});
        ASSERT_TRUE(saved.wait(30000)) << c.heading.toStdString();
        EXPECT_EQ(addedFile().mime, c.mime);
    }
}

// A file over the server's 10 MB: the form stays with what was typed and
// the server's reason, and a second try sends the same file again.
TEST_F(AddSessionTest, ARefusedUploadKeepsTheFormWithTheReason) {
    // 11 × 1024 × 1024 is 11,534,336 bytes, beyond the limit whether a megabyte is counted in
    // thousands or in 1024s.
    const auto adding = session(
        {}, PickedPayload{QByteArray(11 * 1024 * 1024, 'x'), u"mare.pdf"_s, u"application/pdf"_s});
    QSignalSpy saved(adding.get(), &DocumentAddSession::formSaved);
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    picked(*adding, false);
    adding->submit(u"Tomografie"_s, int(DocKind::imaging), {}, {}, {});
    // The progress text is set before `submit` returns, so it can be checked without running the
    // event loop.
    EXPECT_EQ(adding->busyText(), T()->dsSeIncarcaFisierul());
    // An empty progress text marks the end of a try whether it succeeded or not, so the outcome is
    // read after it.
    QTRY_COMPARE_WITH_TIMEOUT(adding->busyText(), QString(), 30000);
    EXPECT_EQ(adding->message(), T()->dsFisierulEPreaMareMax());
    EXPECT_EQ(saved.count(), 0) << "the form stays open";
    // The reason reaches the user twice, as the form's message and as an application-wide notice.
    ASSERT_FALSE(notices.isEmpty());
    EXPECT_EQ(notices.last()[0].toString(), T()->dsFisierulEPreaMareMax());

    // No second pick takes place: the session still holds the file, and submitting again goes
    // straight to uploading.
    adding->submit(u"Tomografie"_s, int(DocKind::imaging), {}, {}, {});
    EXPECT_EQ(adding->busyText(), T()->dsSeIncarcaFisierul()) << "the file was kept for a retry";
    QTRY_COMPARE_WITH_TIMEOUT(adding->busyText(), QString(), 30000);
    EXPECT_TRUE(added.empty());
}

// Leaving while the pages are drawn: the worker stops and nothing is sent.
TEST_F(AddSessionTest, AScreenLeftWhileThePdfIsMadeUploadsNothing) {
    // Built from nothing instead of from `server()`, so the upload set here merely counts its
    // calls and no request leaves the test.
    DocumentAddSession::Services services;
    int uploads = 0;
    services.flow.upload = [&uploads](QByteArray, QString, QString,
                                      QString) -> QCoro::Task<UploadedMedia> {
        ++uploads;
        co_return UploadedMedia{};
    };
    QList<PickedPayload> photos;
    // Four pages of 12 million pixels each keep the worker busy long enough for the screen to be
    // left while it draws.
    for (int page = 0; page < 4; ++page)
        photos.append(jpeg({4000, 3000}, QString::number(page) + u".jpg"_s));
    services.pickPhotos = [photos]() -> QCoro::Task<QList<PickedPayload>> { co_return photos; };
    DocumentAddSession adding(services, [this](MedicalDocumentEntry e) { added.push_back(e); });
    picked(adding, true);
    adding.submit(u"Patru pagini"_s, int(DocKind::other), {}, {}, {});
    EXPECT_EQ(adding.busyText(), T()->dsSePregatestePdfUl());
    // Leaving clears the progress text at once, without waiting for the worker to stop.
    adding.leave();
    EXPECT_EQ(adding.busyText(), QString());
    // The worker has to be finished before uploads are counted, or zero would prove nothing. What
    // it hands back arrives as an event on this thread, so events are processed afterwards; the
    // second pass takes those posted during the first.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(uploads, 0);
    EXPECT_TRUE(added.empty());
}

} // namespace
