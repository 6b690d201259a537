// The documents screen's state over fake services: which load's answer
// stands, what an edit sends, the kind chips and the filters' empty cards,
// and what a read with AI asks for and says once it is saved.
#include "ai/services/ai_scan_api.h"
#include "core/network/http_failure.h"
#include "features/documents/document_scan_sheet_state.h"
#include "features/documents/documents_screen_state.h"
#include "l10n/t.h"
#include "state/app_notice.h"
#include "state/shared_completion.h"
#include "support/sync_wait.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <utility>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// The type goes through fromLatin1, so it must be plain ASCII. A null QDate still leaves
// documentDate holding an invalid value, so a test that wants no date has to reset the field
// itself.
MedicalDocumentEntry doc(qint64 id, const QString& title, const char* type, QDate date,
                         std::vector<qint64> attachments = {}) {
    MedicalDocumentEntry entry;
    entry.id = id;
    entry.title = title;
    entry.documentType = QString::fromLatin1(type);
    entry.documentDate = QDateTime(date, QTime(0, 0));
    entry.attachments = std::move(attachments);
    return entry;
}

// Lists that answer when the test says so, and what the other calls got.
struct Fakes {
    // One call of the list service. The answer or the failure must be stored before done
    // completes, and a stored failure is thrown in place of the answer.
    struct Load {
        SharedCompletion done;
        std::vector<MedicalDocumentEntry> answer;
        std::exception_ptr failure;
    };
    // Kept in the order the calls were made, so answer(1, ...) settles the second load whether or
    // not the first has been settled.
    std::deque<std::shared_ptr<Load>> loads;
    std::vector<std::pair<qint64, DocumentChanges>> updates;
    std::vector<qint64> removed;
    std::vector<std::vector<qint64>> scanned;
    MedicalDocumentEntry updated;
    std::vector<LabResult> labs;

    // Most of these functions capture this object, so a test must declare its Fakes before the
    // screen and let it live longer. Apart from list, each answers without suspending, so its
    // effects can be checked on the next line.
    DocumentsScreenState::Services services() {
        DocumentsScreenState::Services s;
        s.list = [this]() -> QCoro::Task<std::vector<MedicalDocumentEntry>> {
            auto load = std::make_shared<Load>();
            loads.push_back(load);
            co_await load->done.wait();
            if (load->failure)
                std::rethrow_exception(load->failure);
            co_return load->answer;
        };
        // Condition 1020 appears in no listed document, so a form that shows it must have read the
        // document through this call.
        s.get = [](qint64 id) -> QCoro::Task<MedicalDocumentEntry> {
            MedicalDocumentEntry entry;
            entry.id = id;
            entry.conditionIds = {1020};
            co_return entry;
        };
        s.update = [this](qint64 id, DocumentChanges c) -> QCoro::Task<MedicalDocumentEntry> {
            updates.emplace_back(id, c);
            co_return updated;
        };
        s.remove = [this](qint64 id) -> QCoro::Task<void> {
            removed.push_back(id);
            co_return;
        };
        s.conditions = []() -> QCoro::Task<std::vector<ConditionEntry>> { co_return {}; };
        // The labs are read at the moment of the call, so a test has to fill them before it loads
        // the screen.
        s.labs = [this]() -> QCoro::Task<std::vector<LabResult>> { co_return labs; };
        s.scan = [this](std::vector<qint64> ids,
                        std::optional<qint64>) -> QCoro::Task<ScanExtraction> {
            scanned.push_back(ids);
            ScanExtraction extraction;
            extraction.id = 40;
            co_return extraction;
        };
        s.media = [](qint64) -> QCoro::Task<std::optional<UploadedMedia>> {
            co_return std::nullopt;
        };
        return s;
    }
    void answer(std::size_t index, std::vector<MedicalDocumentEntry> documents) {
        loads.at(index)->answer = std::move(documents);
        loads.at(index)->done.complete();
    }
    // Settles a load with an HTTP error. The status in the response is what differs between calls,
    // and the screen's error text depends on it. An index with no load throws from at().
    void fail(std::size_t index, int status) {
        HttpResponse response;
        response.status = status;
        loads.at(index)->failure = std::make_exception_ptr(
            HttpFailure(HttpFailure::Kind::BadResponse, u"failed"_s, response));
        loads.at(index)->done.complete();
    }
};

// Keeps the list's order, so comparing the ids checks the sorting as well as the contents.
std::vector<qint64> idsOf(const std::vector<MedicalDocumentEntry>& list) {
    std::vector<qint64> ids;
    for (const MedicalDocumentEntry& e : list)
        ids.push_back(e.id);
    return ids;
}

// Taken once, so that every call of shown() in these tests filters against the same moment.
const QDateTime kNow = QDateTime::currentDateTime();

TEST(DocumentsScreenState, OnlyTheLatestLoadStandsAndKeepsWhatWasDeletedMeanwhile) {
    Fakes fakes;
    DocumentsScreenState screen(fakes.services());
    screen.load();
    screen.load();
    ASSERT_EQ(fakes.loads.size(), 2u);
    // The later load answers first and the earlier one after it. Document 9 comes only with the
    // earlier load, so its absence shows that the late answer was dropped.
    fakes.answer(1, {doc(1, u"Analize"_s, "lab_report", QDate(2025, 5, 1)),
                     doc(2, u"Rețetă"_s, "prescription", QDate(2025, 6, 1))});
    fakes.answer(0, {doc(9, u"Vechi"_s, "other", QDate(2020, 1, 1))});
    EXPECT_EQ(idsOf(screen.shown(kNow)), (std::vector<qint64>{2, 1})) << "newest first";

    screen.load();
    // confirmDelete() takes no id and acts on the document opened last, so this call has to come
    // first. The load above is still waiting when the delete goes out.
    screen.openDocument(1);
    screen.confirmDelete();
    EXPECT_EQ(fakes.removed, std::vector<qint64>{1});
    EXPECT_EQ(idsOf(screen.shown(kNow)), std::vector<qint64>{2});
    // The answer was read before the delete reached the server.
    fakes.answer(2, {doc(1, u"Analize"_s, "lab_report", QDate(2025, 5, 1)),
                     doc(2, u"Rețetă"_s, "prescription", QDate(2025, 6, 1))});
    EXPECT_EQ(idsOf(screen.shown(kNow)), std::vector<qint64>{2});

    screen.load();
    // This load began after the delete, so the deleted id must no longer be filtered out. Document
    // 1 is shown again because the server still lists it.
    fakes.answer(3, {doc(1, u"Analize"_s, "lab_report", QDate(2025, 5, 1)),
                     doc(2, u"Rețetă"_s, "prescription", QDate(2025, 6, 1))});
    EXPECT_EQ(idsOf(screen.shown(kNow)), (std::vector<qint64>{2, 1}))
        << "a load sent after the delete is the server's word";
}

TEST(DocumentsScreenState, AnEditDuringALoadKeepsItsChangeAndAClearedDateIsSentAsNull) {
    Fakes fakes;
    DocumentsScreenState screen(fakes.services());
    screen.load();
    fakes.answer(0, {doc(5, u"Ecografie"_s, "imaging", QDate(2025, 3, 5))});
    // The spy must exist before act(), since the form is asked for during that call.
    QSignalSpy form(&screen, &DocumentsScreenState::formRequested);
    screen.openDocument(5);
    screen.act(u"edit"_s);
    ASSERT_EQ(form.size(), 1);
    const QVariantMap opened = form.at(0).at(0).toMap();
    EXPECT_EQ(opened.value(u"date"_s), u"2025-03-05"_s);
    EXPECT_EQ(opened.value(u"kind"_s), int(DocKind::imaging));
    EXPECT_EQ(opened.value(u"conditionIds"_s).toList(), QVariantList{1020})
        << "the document's own links, as the server has them";

    // Started before the edit and answered after it, so its answer will carry the old title and
    // date.
    screen.load();
    // What the server sends back for the edit. The date is reset because doc() would otherwise
    // leave an invalid date in the field rather than none.
    fakes.updated = doc(5, u"Ecografie abdominală"_s, "imaging", QDate());
    fakes.updated.documentDate.reset();
    // The title goes out trimmed, the empty date means it was cleared, and a note of spaces only
    // is sent as empty.
    EXPECT_TRUE(screen.submitEdit(u"  Ecografie abdominală "_s, int(DocKind::imaging), QString(),
                                  u"   "_s, {}));
    ASSERT_EQ(fakes.updates.size(), 1u);
    const DocumentChanges& sent = fakes.updates[0].second;
    EXPECT_EQ(sent.title, u"Ecografie abdominală"_s);
    EXPECT_EQ(sent.documentType, u"imaging"_s);
    // Two optionals are nested here: the outer one says whether the date is part of the change,
    // the inner one whether it has a value. Set outside and empty inside means clear it, which
    // differs from leaving the date alone.
    ASSERT_TRUE(sent.documentDate.has_value()) << "the date is sent";
    EXPECT_FALSE(sent.documentDate->has_value()) << "as null";
    EXPECT_EQ(sent.note, QString());

    fakes.answer(1, {doc(5, u"Ecografie"_s, "imaging", QDate(2025, 3, 5))});
    // The older answer must not bring back "Ecografie" or 5 March 2025; the edit stands over it.
    const std::vector<MedicalDocumentEntry> shown = screen.shown(kNow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, u"Ecografie abdominală"_s);
    EXPECT_FALSE(shown[0].documentDate);
}

TEST(DocumentsScreenState, ABlankTitleKeepsTheFormOpen) {
    Fakes fakes;
    DocumentsScreenState screen(fakes.services());
    // A title of spaces is empty once trimmed, so submitEdit() returns false and sends nothing.
    // False is what tells the form to stay open.
    EXPECT_FALSE(screen.submitEdit(u"   "_s, 0, QString(), QString(), {}));
    EXPECT_TRUE(fakes.updates.empty());
}

TEST(DocumentsScreenState, AFailedLoadSaysWhyAndKeepsTheList) {
    Fakes fakes;
    DocumentsScreenState screen(fakes.services());
    // Before the first load the body is already "loading", so an empty list is not mistaken for
    // having no documents.
    EXPECT_EQ(screen.body(), u"loading"_s);
    screen.load();
    // A 401 has a text of its own, while the 500 further down gets the general one.
    fakes.fail(0, 401);
    EXPECT_EQ(screen.body(), u"error"_s);
    EXPECT_EQ(screen.errorText(), T()->dsAutentificareNecesara());
    screen.load();
    fakes.answer(1, {doc(1, u"A"_s, "lab", QDate(2025, 1, 1))});
    screen.load();
    fakes.fail(2, 500);
    EXPECT_EQ(screen.errorText(), T()->dsNuAmPututIncarcaDocumentele());
    // The failure after a good load changes the error text only; the document from the second load
    // is still held.
    ASSERT_TRUE(screen.documents());
    EXPECT_EQ(screen.documents()->size(), 1u);
}

TEST(DocumentsScreenState, KindChipsCountAllDocumentsAndTheFiltersPickTheirEmptyCard) {
    Fakes fakes;
    DocumentsScreenState screen(fakes.services());
    // The chips exist before anything is loaded. The one for all kinds is selected and shows no
    // count yet.
    const QVariantList before = screen.kindChips();
    EXPECT_EQ(before.at(0).toMap().value(u"text"_s), T()->chToate());
    EXPECT_TRUE(before.at(0).toMap().value(u"selected"_s).toBool());
    screen.load();
    // Three different type texts that all read as lab, so the chip must count by kind and not by
    // the stored text.
    fakes.answer(0, {doc(1, u"A"_s, "lab_report", QDate(2025, 1, 1)),
                     doc(2, u"B"_s, "analize", QDate(2024, 1, 1)),
                     doc(3, u"C"_s, "Lab", QDate(2023, 1, 1))});
    const QVariantList chips = screen.kindChips();
    // One chip for all documents and one for each of the five kinds.
    ASSERT_EQ(chips.size(), 6);
    EXPECT_EQ(chips.at(0).toMap().value(u"text"_s), T()->chToate() + u" · 3"_s);
    EXPECT_EQ(chips.at(1).toMap().value(u"text"_s), T()->rsAnalize() + u" · 3"_s);
    // A kind with no documents keeps its chip, but the label leaves the number out instead of
    // ending in " · 0".
    EXPECT_EQ(chips.at(2).toMap().value(u"count"_s), 0);
    EXPECT_EQ(chips.at(2).toMap().value(u"text"_s), T()->dkRetete());

    // No letter exists at all, so the card is about the kind. When documents of the kind exist and
    // the period leaves them out, as with 2019 below, the body is "noMatch" instead.
    screen.chooseKind(int(DocKind::letter));
    EXPECT_EQ(screen.body(), u"kindEmpty"_s);
    EXPECT_EQ(screen.kindFilterLabel(), T()->dkScrisori());
    screen.chooseKind(int(DocKind::letter));
    EXPECT_EQ(screen.kindFilterKind(), -1) << "the chosen kind again shows all";

    screen.chooseKind(int(DocKind::lab));
    // Both filters apply together: all three documents are lab, and only document 2 is from 2024.
    screen.choose(u"period"_s, DocPeriod::ofYear(2024).key());
    EXPECT_EQ(idsOf(screen.shown(kNow)), std::vector<qint64>{2});
    screen.choose(u"period"_s, DocPeriod::ofYear(2019).key());
    EXPECT_EQ(screen.body(), u"noMatch"_s);
    // Clears the kind and the period at once, so all three documents return.
    screen.clearFilters();
    EXPECT_EQ(screen.body(), u"list"_s);
    EXPECT_EQ(screen.shown(kNow).size(), 3u);

    const QVariantList periods = screen.pickerOptions(u"period"_s);
    QStringList offered;
    for (const QVariant& option : periods)
        offered.append(option.toMap().value(u"value"_s).toString());
    // Only the tail is compared, so the month periods and whatever else stands before the years
    // don't matter here.
    EXPECT_EQ(offered.mid(offered.size() - 3), (QStringList{u"y2025"_s, u"y2024"_s, u"y2023"_s}));
}

TEST(DocumentsScreenState, ReadingWithAiSendsTheFirstFiveAttachments) {
    Fakes fakes;
    DocumentsScreenState screen(fakes.services());
    screen.load();
    // Seven attachments, two more than one read takes. 16 and 17 are left out and the order of the
    // rest is kept.
    fakes.answer(0,
                 {doc(1, u"A"_s, "lab_report", QDate(2025, 1, 1), {11, 12, 13, 14, 15, 16, 17})});
    QSignalSpy review(&screen, &DocumentsScreenState::reviewRequested);
    screen.openDocument(1);
    screen.act(u"readAi"_s);
    ASSERT_EQ(fakes.scanned.size(), 1u);
    EXPECT_EQ(fakes.scanned[0], (std::vector<qint64>{11, 12, 13, 14, 15}));
    ASSERT_EQ(review.size(), 1);
    EXPECT_EQ(review[0][0].value<ScanExtraction>().id, 40);
    // The busy text must be cleared once the read has finished, or the screen would go on looking
    // occupied.
    EXPECT_EQ(screen.busyText(), QString());

    // Closed without saving, nothing follows; saved, the screen says so and
    // loads what the review put in the history.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    screen.reviewed(false);
    EXPECT_TRUE(notices.isEmpty());
    // Still only the load made at the start of the test: closing the review without saving must
    // not fetch the list again.
    EXPECT_EQ(fakes.loads.size(), 1u);
    screen.reviewed(true);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][0].toString(), T()->dsCeACititAiUl());
    EXPECT_EQ(fakes.loads.size(), 2u);
}

TEST(DocumentsScreenState, APendingAddOpensTheMenuOnceAfterTheFirstLoad) {
    Fakes fakes;
    DocumentsScreenState screen(fakes.services());
    QSignalSpy menu(&screen, &DocumentsScreenState::addMenuRequested);
    // Asked for before any document is loaded, so the request has to be remembered. The menu stays
    // closed while the load is still waiting.
    screen.requestAdd();
    screen.load();
    EXPECT_EQ(menu.size(), 0);
    fakes.fail(0, 500);
    EXPECT_EQ(menu.size(), 1) << "after a failed load too";
    screen.load();
    // The first load used up the request, so a later successful load must not open the menu a
    // second time.
    fakes.answer(1, {});
    EXPECT_EQ(menu.size(), 1);
}

// The lab value is tied to document 1 by its documentId, and that link decides which signal
// openDocument() sends. The report opens in place of the detail, never along with it, and document
// 2 has no values and goes to its detail.
TEST(DocumentsScreenState, ADocumentWithLabValuesOpensItsLabReport) {
    Fakes fakes;
    LabResult tsh;
    tsh.id = 1;
    tsh.marker = u"TSH"_s;
    tsh.value = 5.2;
    tsh.unit = u"mUI/L"_s;
    tsh.refLow = 0.4;
    tsh.refHigh = 4;
    tsh.measuredAt = QDateTime(QDate(2025, 9, 18), QTime(8, 0));
    tsh.documentId = 1;
    fakes.labs = {tsh};
    DocumentsScreenState screen(fakes.services());
    screen.load();
    fakes.answer(0, {doc(1, u"Analize"_s, "lab_report", QDate(2025, 9, 18), {41}),
                     doc(2, u"Rețetă"_s, "prescription", QDate(2025, 9, 19))});
    QSignalSpy report(&screen, &DocumentsScreenState::labReportRequested);
    QSignalSpy detail(&screen, &DocumentsScreenState::detailRequested);
    screen.openDocument(1);
    EXPECT_EQ(report.size(), 1);
    EXPECT_EQ(detail.size(), 0);
    const QVariantList values = screen.labValues();
    ASSERT_EQ(values.size(), 1);
    EXPECT_EQ(values.at(0).toMap().value(u"marker"_s), u"TSH"_s);
    // 5.2 lies above the upper reference of 4, so the value is marked as outside.
    EXPECT_TRUE(values.at(0).toMap().value(u"outside"_s).toBool());
    screen.openDocument(2);
    EXPECT_EQ(detail.size(), 1) << "a document without values opens its detail";
    // labValues() follows the open document, so the values of document 1 must be gone once
    // document 2 is opened.
    EXPECT_TRUE(screen.labValues().isEmpty());
}

// Makes a real PNG in memory, since the pages are built from decoded pictures. The size is what
// identifies each picture later, so each call should use a different one.
PickedPayload png(int w, int h, const QString& name) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes, name, u"image/png"_s};
}

// The width and height of each page's one image, read back by poppler.
std::vector<std::pair<int, int>> pdfPageImages(const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"scan.pdf"_s);
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // Closed before the tool starts, so that the whole PDF is on disk when it is read.
    file.close();
    QProcess process;
    process.start(u"pdfimages"_s, {u"-list"_s, path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    std::vector<std::pair<int, int>> pages;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // The first two lines of the listing are the column names and the rule under them.
    for (const QString& line : lines.mid(2)) {
        const QStringList cells = line.simplified().split(u' ');
        // The columns are page, number, type, width and height. A row counts only if its page is
        // the next one expected, so a second image on a page is skipped, as are masks, whose type
        // is not "image". A page without an image ends the list, since no later row can match.
        if (cells.size() > 5 && cells[2] == u"image" && cells[0].toInt() == int(pages.size()) + 1)
            pages.emplace_back(cells[3].toInt(), cells[4].toInt());
    }
    return pages;
}

// The photos arranged in the scan sheet become one PDF whose pages come in
// the sheet's order, each turned as it was shown.
TEST(DocumentsScreenState, AScannedDocumentsPdfKeepsTheSheetsPageOrder) {
    Fakes fakes;
    DocumentsScreenState::Services services = fakes.services();
    QByteArray uploaded;
    // Keeps the bytes that would be sent, so the finished PDF can be inspected. The function
    // refers to the local variable, which is why that is declared before the screen.
    services.add.flow.upload = [&uploaded](QByteArray bytes, QString, QString,
                                           QString) -> QCoro::Task<UploadedMedia> {
        uploaded = std::move(bytes);
        UploadedMedia media;
        media.id = 90;
        co_return media;
    };
    services.add.flow.create = [](DocumentInput input) -> QCoro::Task<MedicalDocumentEntry> {
        co_return doc(700, input.title, "other", QDate(2025, 3, 5), input.mediaIds);
    };
    DocumentsScreenState screen(services);
    // The picker hands over three pictures with sizes that differ from one another even when
    // turned, so a wrong order and a missed turn both show in the result.
    DocumentScanSheetState sheet([]() -> QCoro::Task<QList<PickedPayload>> {
        co_return QList<PickedPayload>{png(120, 240, u"a.png"_s), png(300, 100, u"b.png"_s),
                                       png(200, 210, u"c.png"_s)};
    });
    sheet.start();
    ASSERT_EQ(sheet.count(), 3);
    // c, a, b; a turned a quarter.
    sheet.move(2, -1);
    // The moves go step by step: a, b, c becomes a, c, b with the first and c, a, b with this one.
    // That puts a at index 1, where rotate(1) turns it from 120 by 240 to 240 by 120.
    sheet.move(1, -1);
    sheet.rotate(1);
    QSignalSpy form(screen.adding(), &DocumentAddSession::formRequested);
    // The scan has to be handed over before submit(), because the form it asks for is the one
    // being submitted.
    screen.adding()->fromScan(&sheet);
    ASSERT_EQ(form.size(), 1);
    screen.adding()->submit(u"Scrisoare medicală"_s, int(DocKind::other), QString(), QString(), {});
    // The PDF may be made and uploaded after submit() returns, so this runs the event loop until
    // the bytes arrive.
    QTRY_VERIFY(!uploaded.isEmpty());
    ASSERT_TRUE(uploaded.startsWith("%PDF"));
    EXPECT_EQ(pdfPageImages(uploaded),
              (std::vector<std::pair<int, int>>{{200, 210}, {240, 120}, {300, 100}}));
}

TEST(DocumentMerge, AnEditKeepsTheIdFilesAndWhatTheAnswerLeavesOut) {
    MedicalDocumentEntry old = doc(3, u"Vechi"_s, "other", QDate(2024, 1, 1), {7});
    old.issuer = u"Clinica"_s;
    old.files.push_back({u"d"_s, u"https://p.test/f.pdf"_s, std::nullopt, std::nullopt, 10});
    // The answer has another id and no attachments, issuer or files, so whatever the merge takes
    // from it by mistake shows up below.
    MedicalDocumentEntry answer = doc(99, u"Nou"_s, "lab_report", QDate(2025, 2, 2));
    // The id stays that of the old entry, 3 and not 99. Title, type and date are there in the
    // answer and may replace the old ones, while an empty list or a missing issuer must not wipe
    // what was known.
    const MedicalDocumentEntry merged = mergeDocument(old, answer);
    EXPECT_EQ(merged.id, 3);
    EXPECT_EQ(merged.title, u"Nou"_s);
    EXPECT_EQ(merged.documentType, u"lab_report"_s);
    EXPECT_EQ(merged.attachments, std::vector<qint64>{7});
    EXPECT_EQ(merged.issuer, u"Clinica"_s);
    EXPECT_EQ(merged.files.size(), 1u);
}

// The fixed day gives an undated document a definite place in the newest-first list, behind
// anything dated after it. When there is no document date but a creation time exists, that time is
// used.
TEST(DocumentWhen, ADocumentWithoutDatesSortsAsTheFirstDayOf2000) {
    MedicalDocumentEntry bare;
    EXPECT_EQ(documentWhen(bare), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    bare.createdAt = QDateTime(QDate(2024, 4, 4), QTime(8, 0));
    EXPECT_EQ(documentWhen(bare), *bare.createdAt);
}

} // namespace
