// A document file's picture is given to its Image only once it is known to
// exist, so that a file without one shows its placeholder and nothing warns.
#include "features/documents/doc_picture.h"
#include "features/documents/pdf_first_page_cache.h"
#include "features/documents/pdf_first_page_images.h"
#include "state/shared_completion.h"
#include "support/drawn_pictures.h"
#include "widgets/stored_photo_source.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Only the address and the type are filled in, so two calls with one address give equal sources
// and can stand for the same file.
QString pdfSource(const QString& url) {
    return pdfFirstPageSource(
        {url, u"application/pdf"_s, std::nullopt, std::nullopt, std::nullopt});
}

// Downloads of the shared cache that finish when the test says so.
class DocPictureFirstPages : public ::testing::Test {
protected:
    // One pending download, held by both the map and the waiting fetch. The body has to be set
    // before done completes, because the fetch reads it as soon as it resumes.
    struct Download {
        SharedCompletion done;
        QByteArray body;
    };

    DocPictureFirstPages() {
        PdfFirstPageCache::setForTesting(
            [this](QUrl url) -> QCoro::Task<std::optional<QByteArray>> {
                // The first request for an address adds its entry here, before the fetch suspends,
                // and that is how finish() can tell the page was asked for. A repeated request
                // would find the same Download.
                std::shared_ptr<Download>& download = downloads[url.toString()];
                if (!download)
                    download = std::make_shared<Download>();
                // The copy lives in the coroutine's frame, so the Download outlasts the wait even
                // if the map drops its entry.
                const std::shared_ptr<Download> held = download;
                co_await held->done.wait();
                co_return held->body;
            },
            [](QByteArray pdf) -> QCoro::Task<std::optional<QByteArray>> {
                co_return pdf.startsWith("%PDF") ? std::optional(textPicture(u"page"_s))
                                                 : std::nullopt;
            },
            [] { return QString(); });
    }
    // The fetch function captures this fixture, so the shared cache must let go of it before the
    // fixture is destroyed.
    ~DocPictureFirstPages() override { PdfFirstPageCache::setForTesting({}, {}, {}); }

    // Waits up to five seconds for the request, since the cache may ask later than setSource()
    // returns. A failed ASSERT_TRUE leaves only this function, and the calling test goes on.
    void finish(const QString& url, QByteArray body) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return downloads.contains(url); }, 5000));
        downloads[url]->body = std::move(body);
        downloads[url]->done.complete();
    }

    // Runs the event loop until the picture has decided either way, and gives false after five
    // seconds. An empty source is neither shown nor missing, so waiting on one would time out.
    [[nodiscard]] static bool known(const DocPicture& picture) {
        return QTest::qWaitFor([&] { return !picture.shown().isEmpty() || picture.missing(); },
                               5000);
    }

    std::map<QString, std::shared_ptr<Download>> downloads;
};

TEST(DocPictureSources, PhotosAndOtherSourcesAreKnownAtOnce) {
    struct Case {
        QString source;
        QString shown;
        bool missing;
    };
    const QString photo = storedPhotoSource(u"https://media.example.org/letter.jpg"_s);
    const Case cases[] = {
        {photo, photo, false},
        {storedPhotoSource(u"/media/12/letter.jpg"_s), {}, true},
        {storedPhotoSource(u"file:///home/ana/letter.jpg"_s), {}, true},
        {storedPhotoSource(u"http://media.example.org/letter.jpg"_s), {}, true},
        {u"qrc:/Zivazivu/Features/Documents/assets/report/documents.png"_s,
         u"qrc:/Zivazivu/Features/Documents/assets/report/documents.png"_s, false},
        {QString(), QString(), false},
    };
    // Nothing is awaited between setSource() and the checks, so these answers must be there at
    // once. Of the stored photos only the https address is shown; a bare path, a file address and
    // plain http count as missing.
    for (const Case& c : cases) {
        DocPicture picture;
        picture.setSource(c.source);
        EXPECT_EQ(picture.shown(), c.shown) << c.source.toStdString();
        EXPECT_EQ(picture.missing(), c.missing) << c.source.toStdString();
    }
}

TEST_F(DocPictureFirstPages, AFirstPageIsShownOnlyOnceItWasDrawn) {
    const QString source = pdfSource(u"https://docs.example.org/results.pdf"_s);
    DocPicture picture;
    picture.setSource(source);
    EXPECT_TRUE(picture.shown().isEmpty()) << "nothing asked of the Image before the page is had";
    EXPECT_FALSE(picture.missing());

    finish(u"https://docs.example.org/results.pdf"_s, "%PDF-1.7 results");
    ASSERT_TRUE(known(picture));
    EXPECT_EQ(picture.shown(), source);
    EXPECT_FALSE(picture.missing());
}

TEST_F(DocPictureFirstPages, APdfWithoutADrawablePageIsMissing) {
    struct Case {
        const char* url;
        QByteArray body;
    };
    // Neither body starts with %PDF, which the fake drawing step requires, so no page comes out of
    // either.
    const Case cases[] = {
        {"https://docs.example.org/broken.pdf", "not a PDF"},
        {"https://docs.example.org/failed.pdf", QByteArray()},
    };
    for (const Case& c : cases) {
        DocPicture picture;
        picture.setSource(pdfSource(QString::fromLatin1(c.url)));
        finish(QString::fromLatin1(c.url), c.body);
        ASSERT_TRUE(known(picture)) << c.url;
        EXPECT_TRUE(picture.shown().isEmpty()) << c.url;
        EXPECT_TRUE(picture.missing()) << c.url;
    }
}

TEST_F(DocPictureFirstPages, ASourceChangedWhileAPageLoadsKeepsTheNewOne) {
    DocPicture picture;
    picture.setSource(pdfSource(u"https://docs.example.org/old.pdf"_s));
    const QString photo = storedPhotoSource(u"https://media.example.org/new.jpg"_s);
    picture.setSource(photo);
    EXPECT_EQ(picture.shown(), photo);

    // A second picture of the same file shares the load and learns after it.
    DocPicture witness;
    witness.setSource(pdfSource(u"https://docs.example.org/old.pdf"_s));
    finish(u"https://docs.example.org/old.pdf"_s, "%PDF-1.7 old");
    ASSERT_TRUE(known(witness));
    // Checked again now that the old page is drawn: a late answer that ignored the change of
    // source would replace the photo here.
    EXPECT_EQ(picture.shown(), photo);
    EXPECT_FALSE(picture.missing());
}

} // namespace
