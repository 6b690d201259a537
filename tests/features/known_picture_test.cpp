// A picture is given to its Image only once it is known to exist, so that a
// file or photo without one shows its placeholder and nothing warns.
#include "widgets/known_picture.h"

#include "features/documents/pdf_first_page_cache.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/symptoms/stored_photo_cache.h"
#include "features/symptoms/symptom_photo_images.h"
#include "state/shared_completion.h"
#include "support/drawn_pictures.h"
#include "support/sync_wait.h"
#include "widgets/stored_photo_source.h"

#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

// Builds the address the way the application does, from a document's URL and type. The three
// remaining details are optional and left empty.
QString pdfSource(const QString& url) {
    return pdfFirstPageSource(
        {url, u"application/pdf"_s, std::nullopt, std::nullopt, std::nullopt});
}

// Downloads of both caches that finish when the test says so, and each
// provider registered as the application registers it.
class KnownPictures : public ::testing::Test {
protected:
    // One held download. The body has to be set before done completes, because the waiting side
    // reads it as soon as it resumes. No body means that the download failed, and asked counts how
    // many times a cache requested it.
    struct Download {
        SharedCompletion done;
        std::optional<QByteArray> body;
        int asked = 0;
    };

    // Both caches get held() as their download. The PDF drawing is replaced too: bytes that begin
    // with %PDF yield a picture and others yield none, so no real PDF is needed.
    KnownPictures() {
        PdfFirstPageCache::setForTesting(
            [this](QUrl url) { return held(std::move(url)); },
            [](QByteArray pdf) -> QCoro::Task<std::optional<QByteArray>> {
                co_return pdf.startsWith("%PDF") ? std::optional(textPicture(u"page"_s))
                                                 : std::nullopt;
            },
            [] { return QString(); });
        StoredPhotoCache::setForTesting([this](QUrl url) { return held(std::move(url)); });
        installDocumentImages(engine);
        installSymptomPhotoImages(engine);
    }
    // The functions given to the caches capture this fixture, and the caches outlive it, so they
    // are replaced before it goes.
    ~KnownPictures() override {
        PdfFirstPageCache::setForTesting({}, {}, {});
        StoredPhotoCache::setForTesting({});
    }

    // The URL is taken by value because the coroutine outlives the call that started it. The
    // shared pointer is copied for the same reason: a test may erase the map's entry while the
    // download waits, and the reference into the map would then dangle.
    QCoro::Task<std::optional<QByteArray>> held(QUrl url) {
        std::shared_ptr<Download>& download = downloads[url.toString()];
        if (!download)
            download = std::make_shared<Download>();
        const std::shared_ptr<Download> kept = download;
        ++kept->asked;
        co_await kept->done.wait();
        co_return kept->body;
    }

    // A source may take a moment to reach the download, so this waits for the request first.
    // Creating the entry here instead would hide a picture that never asked.
    void finish(const QString& url, std::optional<QByteArray> body) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return downloads.contains(url); }, 5000))
            << url.toStdString();
        downloads[url]->body = std::move(body);
        downloads[url]->done.complete();
    }

    // Waits for either outcome, shown or missing, and leaves it to the caller to check which.
    // False means that neither came in time.
    [[nodiscard]] static bool known(const KnownPicture& picture) {
        return QTest::qWaitFor([&] { return !picture.shown().isEmpty() || picture.missing(); },
                               5000);
    }

    QQmlEngine engine;
    // Filled by held(), keyed by the full URL, so an empty map proves that nothing was downloaded.
    std::map<QString, std::shared_ptr<Download>> downloads;
};

// These sources need no check and so no wait: the answer is there right after setSource(). An
// empty source is simply empty, not missing. The picture has no engine here, so the unknown
// provider in the second address is not looked up.
TEST_F(KnownPictures, AnySourceOfAProviderWithoutFailuresIsShownAtOnce) {
    const QString cases[] = {
        u"qrc:/Zivazivu/Features/Documents/assets/report/documents.png"_s,
        u"image://elsewhere/7"_s,
        QString(),
    };
    for (const QString& source : cases) {
        KnownPicture picture;
        picture.setSource(source);
        EXPECT_EQ(picture.shown(), source) << source.toStdString();
        EXPECT_FALSE(picture.missing()) << source.toStdString();
    }
}

// In an engine without the provider the address names, the placeholder
// shows rather than the Image's error.
TEST_F(KnownPictures, AProviderTheEngineLacksShowsThePlaceholder) {
    KnownPicture picture;
    // The context ties the picture to an engine, which is where the provider is looked up. The
    // same address is shown at once when there is no engine.
    QQmlEngine::setContextForObject(&picture, engine.rootContext());
    picture.setSource(u"image://elsewhere/7"_s);
    EXPECT_TRUE(picture.shown().isEmpty());
    EXPECT_TRUE(picture.missing());
    // Missing belongs to the current source, so a new one that can be shown clears it.
    picture.setSource(u"qrc:/Zivazivu/Features/Documents/assets/report/documents.png"_s);
    EXPECT_FALSE(picture.missing());
}

TEST_F(KnownPictures, APictureIsShownOnlyOnceItIsHad) {
    struct Case {
        QString source;
        QString url;
        QByteArray body;
    };
    // The PDF's body just needs the right beginning for the replaced drawing, while the two photos
    // must be real pictures, since they are decoded.
    const Case cases[] = {
        {pdfSource(u"https://docs.example.org/results.pdf"_s),
         u"https://docs.example.org/results.pdf"_s, "%PDF-1.7 results"},
        {storedPhotoSource(u"https://media.example.org/meal.png"_s),
         u"https://media.example.org/meal.png"_s, textPicture(u"soup"_s)},
        {storedPhotoSource(u"https://media.example.org/letter.jpg"_s),
         u"https://media.example.org/letter.jpg"_s, drawnPlate()},
    };
    for (const Case& c : cases) {
        KnownPicture picture;
        picture.setSource(c.source);
        EXPECT_TRUE(picture.shown().isEmpty()) << "nothing asked of the Image before it is had";
        EXPECT_FALSE(picture.missing());
        finish(c.url, c.body);
        ASSERT_TRUE(known(picture)) << c.url.toStdString();
        EXPECT_EQ(picture.shown(), c.source) << c.url.toStdString();
        EXPECT_FALSE(picture.missing()) << c.url.toStdString();
    }
}

TEST_F(KnownPictures, APictureThatCannotBeHadIsMissing) {
    struct Case {
        QString source;
        QString url;
        std::optional<QByteArray> body;
    };
    // A picture can fail in two ways: the download brings nothing, or it brings bytes that do not
    // decode. One photo starts as a JPEG does and another is a picture cut to its first 40 bytes,
    // so a look at the opening bytes would not be enough.
    const Case cases[] = {
        {pdfSource(u"https://docs.example.org/broken.pdf"_s),
         u"https://docs.example.org/broken.pdf"_s, "not a PDF"},
        {pdfSource(u"https://docs.example.org/failed.pdf"_s),
         u"https://docs.example.org/failed.pdf"_s, std::nullopt},
        {storedPhotoSource(u"https://media.example.org/broken.jpg"_s),
         u"https://media.example.org/broken.jpg"_s, "\xff\xd8\xff\xe0 not a JPEG"},
        {storedPhotoSource(u"https://media.example.org/cut.png"_s),
         u"https://media.example.org/cut.png"_s, textPicture(u"cut"_s).left(40)},
        {storedPhotoSource(u"https://media.example.org/failed.jpg"_s),
         u"https://media.example.org/failed.jpg"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        KnownPicture picture;
        picture.setSource(c.source);
        finish(c.url, c.body);
        ASSERT_TRUE(known(picture)) << c.url.toStdString();
        EXPECT_TRUE(picture.shown().isEmpty()) << c.url.toStdString();
        EXPECT_TRUE(picture.missing()) << c.url.toStdString();
    }
}

// A stored photo needs a full https address. These have no host, a file scheme, or plain http on a
// host that is accepted elsewhere in these tests over https. The refusal comes before the
// download, as the empty map shows.
TEST_F(KnownPictures, AStoredPhotoAtAnAddressNotAllowedIsMissingUnasked) {
    const QString cases[] = {
        u"/media/12/letter.jpg"_s,
        u"file:///home/ana/letter.jpg"_s,
        u"http://media.example.org/letter.jpg"_s,
    };
    for (const QString& url : cases) {
        KnownPicture picture;
        picture.setSource(storedPhotoSource(url));
        ASSERT_TRUE(known(picture)) << url.toStdString();
        EXPECT_TRUE(picture.missing()) << url.toStdString();
    }
    EXPECT_TRUE(downloads.empty());
}

// A picked photo is held in memory, so no download takes part and finish() is not called. What
// decides is whether its bytes decode.
TEST_F(KnownPictures, APickedPhotoIsShownOnlyWhereItDecodes) {
    const QString good = PendingPhotoImages::source(PendingPhotoImages::put(drawnPlate()));
    const QString bad = PendingPhotoImages::source(PendingPhotoImages::put("not a photo"));
    KnownPicture shown;
    shown.setSource(good);
    KnownPicture missing;
    missing.setSource(bad);
    ASSERT_TRUE(known(shown));
    ASSERT_TRUE(known(missing));
    EXPECT_EQ(shown.shown(), good);
    EXPECT_TRUE(missing.missing());
}

TEST_F(KnownPictures, ASourceChangedWhileAPictureLoadsKeepsTheNewOne) {
    KnownPicture picture;
    picture.setSource(pdfSource(u"https://docs.example.org/old.pdf"_s));
    const QString resource = u"qrc:/Zivazivu/Features/Documents/assets/report/documents.png"_s;
    picture.setSource(resource);
    EXPECT_EQ(picture.shown(), resource);

    // A second picture of the same file shares the load and learns after it.
    KnownPicture witness;
    witness.setSource(pdfSource(u"https://docs.example.org/old.pdf"_s));
    // The old file now loads well, the harder case: its late success must not replace the newer
    // source. Waiting for the witness makes sure that the result has arrived before the checks.
    finish(u"https://docs.example.org/old.pdf"_s, "%PDF-1.7 old");
    ASSERT_TRUE(known(witness));
    EXPECT_EQ(picture.shown(), resource);
    EXPECT_FALSE(picture.missing());
}

// Both pictures ask before the download ends, so they share it and both learn of its failure. A
// failure is not remembered, unlike a success.
TEST_F(KnownPictures, AStoredPhotoIsFetchedOnceForEveryoneAndAFailureIsTriedAgain) {
    const QUrl url(u"https://media.example.org/meal.jpg"_s);
    KnownPicture first;
    first.setSource(storedPhotoSource(url.toString()));
    KnownPicture second;
    second.setSource(storedPhotoSource(url.toString()));
    finish(url.toString(), std::nullopt);
    ASSERT_TRUE(known(first));
    ASSERT_TRUE(known(second));
    EXPECT_TRUE(second.missing());
    EXPECT_EQ(downloads[url.toString()]->asked, 1) << "the two pictures share one download";

    // The next ask, after the failure, downloads again.
    downloads.erase(url.toString());
    KnownPicture again;
    again.setSource(storedPhotoSource(url.toString()));
    finish(url.toString(), drawnPlate());
    ASSERT_TRUE(known(again));
    EXPECT_FALSE(again.missing());
    // Its Image is served from what was had.
    EXPECT_TRUE(syncWait(StoredPhotoCache::instance().of(url)).has_value());
    // Still one after asking the cache directly: the success was kept, and no further download was
    // made.
    EXPECT_EQ(downloads[url.toString()]->asked, 1);
}

} // namespace
