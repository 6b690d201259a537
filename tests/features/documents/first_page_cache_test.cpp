// The first-page cache: its keys, its two download slots, its disk files in
// the account's own folder, and what gives no picture.
#include "core/account_cache_dir.h"
#include "core/auth/firebase_auth_service.h"
#include "features/documents/pdf_first_page_cache.h"
#include "support/fake_deployment.h"
#include "support/fake_http_server.h"
#include "support/held_downloads.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Checks how the first page of a PDF is fetched, drawn and kept, and where an account's pictures
// lie on disk. Most tests build a cache from held downloads and a counting renderer, start
// requests with ask(), then finish the downloads one by one and look at each Outcome. A cache
// given no folder works from memory alone, and its effects can be checked straight after each
// call. One given a folder reads and writes it in the background, so those tests wait with
// qWaitFor. The last tests call the real download and the account folders directly, without a
// cache.
QString sha1(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The list fills DocFile by position, so a field added or moved there shifts these values. What
// the tests vary is the address and the media id, the two things a key is made from.
DocFile pdfAt(const QString& url, std::optional<qint64> mediaId = std::nullopt) {
    return {url, u"application/pdf"_s, std::nullopt, mediaId, std::nullopt};
}

// The colour tells pictures apart: the renderer draws red, so a green one can only have come from
// a file the test wrote itself.
QByteArray pngOf(QColor color) {
    QImage image(4, 6, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Downloads that finish when the test says so, and renders that draw any
// body beginning as a PDF does.
struct Downloads : HeldDownloads {
    // Counts every call, also those that give no picture, so a test can tell a body that was
    // refused before rendering from one the renderer turned down.
    int renders = 0;

    // The function keeps a pointer to this object, so each test declares its Downloads before the
    // cache and the cache goes first. The coroutine has no co_await: it runs to its end within the
    // call.
    PdfFirstPageCache::Render render() {
        return [this](QByteArray pdf) -> QCoro::Task<std::optional<QByteArray>> {
            ++renders;
            co_return pdf.startsWith("%PDF") ? std::optional(pngOf(Qt::red)) : std::nullopt;
        };
    }
};

// An empty png means both "not answered yet" and "no picture"; done tells the two apart.
struct Outcome {
    bool done = false;
    std::optional<QByteArray> png;
};

// The Task is dropped by the callers: a QCoro task starts at once and runs on without its handle.
// The file and the outcome are therefore taken by value, to live in the coroutine's frame, while
// the cache must outlive the request. The png is set before done, so once done is true the answer
// is final.
QCoro::Task<void> ask(PdfFirstPageCache& cache, DocFile file, std::shared_ptr<Outcome> out) {
    out->png = co_await cache.of(std::move(file));
    out->done = true;
}

TEST(PdfFirstPageKeys, AMediaIdNamesTheKeyAndAQueryDoesNot) {
    // With a media id the address plays no part, so a file that has moved or been signed again
    // keeps its picture.
    EXPECT_EQ(PdfFirstPageCache::keyOf(pdfAt(u"https://a.test/x.pdf?sig=1"_s, 42)),
              sha1(u"media:42"_s));
    EXPECT_EQ(PdfFirstPageCache::keyOf(pdfAt(u"https://b.test/other.pdf"_s, 42)),
              PdfFirstPageCache::keyOf(pdfAt(u"https://a.test/x.pdf?sig=1"_s, 42)));
    // The query is emptied, not removed: the "?" stays in the hashed text even where the address
    // had none, so signed and unsigned forms share a key. Dropping it would change the keys and
    // orphan the pictures already on disk.
    EXPECT_EQ(PdfFirstPageCache::keyOf(pdfAt(u"https://a.test/x.pdf"_s)),
              sha1(u"https://a.test/x.pdf?"_s));
    // The fragment survives the cut, so the same address with another fragment has a key of its
    // own.
    EXPECT_EQ(PdfFirstPageCache::keyOf(pdfAt(u"https://a.test/x.pdf?sig=1&exp=2#p2"_s)),
              sha1(u"https://a.test/x.pdf?#p2"_s));
    EXPECT_EQ(PdfFirstPageCache::keyOf(pdfAt(u"https://a.test/x.pdf?sig=9"_s)),
              PdfFirstPageCache::keyOf(pdfAt(u"https://a.test/x.pdf?sig=1"_s)));
    // SHA-1 gives 20 bytes, so 40 hex digits, which also serve as the file's name on disk.
    EXPECT_EQ(PdfFirstPageCache::keyOf(pdfAt(u"https://a.test/x.pdf"_s)).size(), 40);
}

TEST(PdfFirstPageCache, FiveFilesStartTwoDownloadsAndTheRestInTheOrderAsked) {
    Downloads downloads;
    PdfFirstPageCache cache(downloads.fetch(), downloads.render(), [] { return QString(); });
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int n = 1; n <= 5; ++n) {
        outcomes.push_back(std::make_shared<Outcome>());
        ask(cache, pdfAt(u"https://docs.test/%1.pdf"_s.arg(n)), outcomes.back());
    }
    ASSERT_EQ(downloads.started.size(), 2u);
    EXPECT_EQ(cache.running(), 2);
    EXPECT_EQ(cache.waiting(), 3);

    // The number is the position in the order started, which here is also the order asked. The
    // second download ends first, to show that a freed slot goes to the longest waiting file,
    // whichever slot it was.
    downloads.finish(1, QByteArray());
    ASSERT_EQ(downloads.started.size(), 3u) << "a failed download frees its slot too";
    EXPECT_EQ(downloads.started[2]->url, QUrl(u"https://docs.test/3.pdf"_s));
    EXPECT_TRUE(outcomes[1]->done);
    EXPECT_EQ(outcomes[1]->png, std::nullopt) << "an empty body gives the placeholder";

    downloads.finish(0, QByteArray("%PDF-1.7 one"));
    ASSERT_EQ(downloads.started.size(), 4u);
    EXPECT_EQ(downloads.started[3]->url, QUrl(u"https://docs.test/4.pdf"_s));
    ASSERT_TRUE(outcomes[0]->png);
    EXPECT_FALSE(QImage::fromData(*outcomes[0]->png).isNull());

    downloads.finish(2, QByteArray("%PDF-1.7 three"));
    ASSERT_EQ(downloads.started.size(), 5u);
    EXPECT_EQ(downloads.started[4]->url, QUrl(u"https://docs.test/5.pdf"_s));
    // One byte over the limit of 26,214,400 (25 × 1024 × 1024).
    downloads.finish(3, QByteArray(PdfFirstPageCache::kMaxPdfBytes + 1, '%'));
    downloads.finish(4, QByteArray("%PDF-1.7 five"));
    EXPECT_EQ(outcomes[3]->png, std::nullopt) << "26,214,401 bytes are not rendered";
    // Files 1, 3 and 5 were rendered. The second had an empty body and the fourth was too large;
    // the count is what proves the latter, as its body of "%" signs would have given no picture
    // from the renderer either.
    EXPECT_EQ(downloads.renders, 3);
    EXPECT_EQ(cache.running(), 0);
    EXPECT_EQ(cache.waiting(), 0);
}

TEST(PdfFirstPageCache, OneKeyIsLoadedOnceForEveryoneAskingAndKeptForTheProcess) {
    Downloads downloads;
    PdfFirstPageCache cache(downloads.fetch(), downloads.render(), [] { return QString(); });
    auto first = std::make_shared<Outcome>();
    auto second = std::make_shared<Outcome>();
    ask(cache, pdfAt(u"https://docs.test/a.pdf?t=1"_s, 7), first);
    ask(cache, pdfAt(u"https://cdn.test/moved.pdf?t=2"_s, 7), second);
    // The second request has the same media id at another address, so it joins the load under way.
    ASSERT_EQ(downloads.started.size(), 1u);
    downloads.finish(0, QByteArray("%PDF-1.7"));
    ASSERT_TRUE(first->png);
    EXPECT_EQ(first->png, second->png);
    // Asked after the load has ended, at a third address: with no folder, the answer can only come
    // from memory.
    EXPECT_EQ(syncWait(cache.of(pdfAt(u"https://elsewhere.test/x.pdf"_s, 7))), first->png);
    EXPECT_EQ(downloads.started.size(), 1u);
}

// The pictures held in memory are the account's: after a sign-out the next
// account's request loads its own.
TEST(PdfFirstPageCache, ASignOutForgetsThePicturesHeldInMemory) {
    Downloads downloads;
    PdfFirstPageCache cache(downloads.fetch(), downloads.render(), [] { return QString(); });
    auto first = std::make_shared<Outcome>();
    ask(cache, pdfAt(u"https://docs.test/a.pdf"_s, 7), first);
    downloads.finish(0, QByteArray("%PDF-1.7"));
    ASSERT_TRUE(first->png);

    // The signal is emitted by hand on the shared service, which the cache listens to, so no real
    // sign-in is needed.
    Q_EMIT FirebaseAuthService::instance().signedOut();
    auto second = std::make_shared<Outcome>();
    ask(cache, pdfAt(u"https://docs.test/a.pdf"_s, 7), second);
    ASSERT_EQ(downloads.started.size(), 2u);
    // The second load fails on purpose: a picture in its outcome could only be the one from before
    // the sign-out.
    downloads.finish(1, std::nullopt);
    EXPECT_TRUE(second->done);
    EXPECT_FALSE(second->png);
}

// A load the sign-out overtook writes its picture to nobody's folder; one
// begun after it writes as ever. A clear waits for the writes under way.
TEST(PdfFirstPageCache, ALoadASignOutOvertookWritesNothing) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(u"pages"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    Downloads downloads;
    PdfFirstPageCache cache(downloads.fetch(), downloads.render(), [folder] { return folder; });
    const DocFile before = pdfAt(u"https://docs.test/before.pdf"_s);
    const DocFile after = pdfAt(u"https://docs.test/after.pdf"_s);

    auto overtaken = std::make_shared<Outcome>();
    ask(cache, before, overtaken);
    // The disk is looked at before the download starts, so the sign-out must wait until the load
    // is really under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return downloads.started.size() == 1; }));
    Q_EMIT FirebaseAuthService::instance().signedOut();
    downloads.finish(0, QByteArray("%PDF-1.7"));
    // The overtaken request is still answered, so nobody awaiting it hangs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return overtaken->done; }));

    auto next = std::make_shared<Outcome>();
    ask(cache, after, next);
    ASSERT_TRUE(QTest::qWaitFor([&] { return downloads.started.size() == 2; }));
    downloads.finish(1, QByteArray("%PDF-1.7"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->done; }));
    // Must come before the two checks: without it a late write could slip past the first, and the
    // second could look too early. The second also shows that clearing leaves the files on disk.
    cache.clear();
    EXPECT_FALSE(QFile::exists(folder + u'/' + PdfFirstPageCache::keyOf(before) + u".png"_s));
    EXPECT_TRUE(QFile::exists(folder + u'/' + PdfFirstPageCache::keyOf(after) + u".png"_s));
}

TEST(PdfFirstPageCache, APictureOnDiskTakesNoSlotAndABrokenOneIsRenderedAnew) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(u"pages"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const DocFile kept = pdfAt(u"https://docs.test/kept.pdf"_s);
    const DocFile broken = pdfAt(u"https://docs.test/broken.pdf"_s);
    const QByteArray keptPng = pngOf(Qt::green);
    {
        // The inner block closes both files, and so flushes them, before the cache looks for them.
        QFile file(folder + u'/' + PdfFirstPageCache::keyOf(kept) + u".png"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(keptPng);
        QFile half(folder + u'/' + PdfFirstPageCache::keyOf(broken) + u".png"_s);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        // Only the beginning of a PNG: the file exists but cannot be decoded.
        half.write("\x89PNG\r\n");
    }
    Downloads downloads;
    PdfFirstPageCache cache(downloads.fetch(), downloads.render(), [folder] { return folder; });
    auto busy1 = std::make_shared<Outcome>();
    auto busy2 = std::make_shared<Outcome>();
    ask(cache, pdfAt(u"https://docs.test/1.pdf"_s), busy1);
    ask(cache, pdfAt(u"https://docs.test/2.pdf"_s), busy2);
    // Each looks on disk first, off the UI thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.running() == 2; }));

    // The held downloads never finish here, so a request that needed a slot would wait for ever.
    EXPECT_EQ(syncWait(cache.of(kept)), keptPng) << "shown while both slots are busy";
    EXPECT_EQ(downloads.started.size(), 2u);

    auto anew = std::make_shared<Outcome>();
    ask(cache, broken, anew);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.waiting() == 1; }))
        << "the undecodable file counts as none";
    // The broken file is deleted before the new download begins, so it is not tried again should
    // that one fail.
    EXPECT_FALSE(QFile::exists(folder + u'/' + PdfFirstPageCache::keyOf(broken) + u".png"_s));
    // The order matters: the third download exists only once the first has given up its slot.
    downloads.finish(0, QByteArray("%PDF-1.7"));
    downloads.finish(1, QByteArray("%PDF-1.7"));
    downloads.finish(2, QByteArray("%PDF-1.7"));
    ASSERT_TRUE(anew->png);

    const QString written = folder + u'/' + PdfFirstPageCache::keyOf(broken) + u".png"_s;
    // The three pictures are written after they are handed out.
    const auto allWritten = [&] {
        return std::ranges::all_of(
            std::array{pdfAt(u"https://docs.test/1.pdf"_s), pdfAt(u"https://docs.test/2.pdf"_s),
                       broken},
            [&](const DocFile& file) {
                return QFile::exists(folder + u'/' + PdfFirstPageCache::keyOf(file) + u".png"_s);
            });
    };
    ASSERT_TRUE(QTest::qWaitFor(allWritten));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read as soon as the file is seen, so a picture has to appear under its name already whole.
    EXPECT_EQ(file.readAll(), *anew->png);
    EXPECT_EQ(QFileInfo(written).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // The kept picture, the two that held the slots and the one rendered anew. Hidden files are
    // counted too, since a temporary file may have a dotted name.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4)
        << "no temporary file is left beside the pictures";
}

// A server that trickles bytes never lets a time-out between two of them
// fire; the limit is on the whole download, so the slot comes back.
TEST(PdfFirstPageDownload, ATricklingServerIsCutOffAfterTwentyFiveSecondsInAll) {
    // Installed before the download starts, so that its limit is set on this clock.
    ManualClock clock;
    clock.install();
    // The documents' files come from the app server, which the fake plays.
    FakeDeployment deployment;
    FakeHttpServer& server = deployment.server;
    FakeReply trickle;
    trickle.headers = {{"Content-Type", "application/pdf"}};
    trickle.chunks.push_back({std::chrono::milliseconds(0), QByteArray("%PDF-1.7\n")});
    // 600 chunks at 100 ms each add up to 60 seconds, well beyond the limit.
    for (int i = 0; i < 600; ++i)
        trickle.chunks.push_back({std::chrono::milliseconds(100), QByteArray("%\n")});
    server.setReply("GET", u"/slow.pdf"_s, trickle);

    bool done = false;
    // Starts with a value, so the empty result at the end must have been put there by the
    // download.
    std::optional<QByteArray> body = QByteArray("unset");
    // The lambda captures nothing, as it is gone once the call returns while the coroutine goes
    // on; parameters live in the coroutine's frame.
    [](QUrl url, bool& done, std::optional<QByteArray>& body) -> QCoro::Task<void> {
        body = co_await fetchPdf(std::move(url));
        done = true;
    }(server.url(u"/slow.pdf"_s), done, body);
    ASSERT_TRUE(server.waitForRequests(1));
    // The clock may move only once the limit is pending, or the step would pass before there was
    // anything to fire.
    ASSERT_TRUE(clock.waitForCallIn(PdfFirstPageCache::kDownloadLimit));
    EXPECT_FALSE(done);
    clock.advance(PdfFirstPageCache::kDownloadLimit);
    // Five real seconds are far less than the trickle lasts, so only the limit can have ended the
    // download.
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, 5000))
        << "the download outlived its limit";
    EXPECT_EQ(body, std::nullopt);
}

TEST(AccountCacheFolder, EachAccountHasAnOwnerOnlyFolderGoneAtSignOut) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString kind = QString::fromLatin1(AccountCacheDir::kDocumentPages);
    const QString ana = AccountCacheDir::folder(root.path(), kind, u"uid-ana"_s);
    const QString mihai = AccountCacheDir::folder(root.path(), kind, u"uid-mihai"_s);
    ASSERT_FALSE(ana.isEmpty());
    ASSERT_FALSE(mihai.isEmpty());
    EXPECT_NE(ana, mihai);
    EXPECT_TRUE(ana.startsWith(root.path() + u"/pdf_first_page/"_s));
    // The account's id must not be readable from the folder's name.
    EXPECT_FALSE(ana.contains(u"uid-ana"_s));
    // Qt reports the owner's rights twice, as Owner and as User, for a file of the current user;
    // an exact comparison needs both.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFileInfo(ana).permissions(), ownerOnly);
    EXPECT_EQ(QFileInfo(root.path() + u"/pdf_first_page"_s).permissions(), ownerOnly);
    // Without an account there is no folder, rather than one shared by everybody.
    EXPECT_EQ(AccountCacheDir::folder(root.path(), kind, QString()), QString());

    AccountCacheDir::remove(root.path(), kind, u"uid-ana"_s);
    EXPECT_FALSE(QFileInfo::exists(ana));
    EXPECT_TRUE(QFileInfo::exists(mihai)) << "another account keeps its pictures";
}

TEST(AccountCacheFolder, ALinkOnTheWayIsNotFollowed) {
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(root.isValid() && elsewhere.isValid());
    // The link stands where the folder for this kind of picture would be made, so following it
    // would create the account's folder in the other directory.
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.filePath(u"pdf_first_page"_s)));
    EXPECT_EQ(AccountCacheDir::folder(root.path(), u"pdf_first_page"_s, u"uid-ana"_s), QString());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

} // namespace
