/*
 * Runs a font fetcher against a scripted local HTTP server and a temporary cache directory, and
 * checks both the bytes handed out and what is left on disk. A fetch consults the cached file
 * first and goes to the server when that file is missing, too small or of the wrong digest; what
 * arrives is checked before it is kept. Failures come out as one exception type whose text is
 * compared. Most tests share a fixture that knows the digest of a single path, while the silent
 * server is timed with a hand-driven clock.
 */
#include "core/theme/font_files.h"

#include "support/fake_http_server.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zivazivu::FontFileError;
using zivazivu::FontFiles;
using zivazivu::testing::FakeHttpServer;
using zivazivu::testing::FakeReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

const QString kPath = QStringLiteral("cjk/NotoSansJP-Regular.otf");
const QString kServedPath = QStringLiteral("/fonts/cjk/NotoSansJP-Regular.otf");

// The value depends only on the index, so a shorter result is a prefix of a longer one:
// fontLike(61'000) begins with all 60'000 bytes of fontLike(60'000). Files of different sizes
// therefore differ in length and digest, not in their common part.
QByteArray fontLike(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 31 % 251);
    return bytes;
}

// A file that cannot be opened reads as empty, just like an empty one, so the tests that need
// absence ask QFile::exists instead.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The directory has to exist already, since QFile creates none. A failed ASSERT_TRUE leaves only
// this helper; the calling test runs on, marked as failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The failure text of a fetch, or "" when it succeeded.
std::string failureOf(FontFiles& files, const QString& path = kPath) {
    // Only FontFileError is turned into text; another exception type escapes and fails the test.
    try {
        syncWait(files.fontBytes(path));
        return {};
    } catch (const FontFileError& error) {
        return error.what();
    }
}

QByteArray sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Members are built in the order declared, and files is made from the server's address, the cache
// directory and the digest of font, so it has to stay last. Each test gets a fixture of its own
// and so starts with an empty cache.
class FontFilesTest : public ::testing::Test {
protected:
    // The one file the application knows in these tests.
    const QByteArray font = fontLike(60'000);
    QTemporaryDir cache;
    FakeHttpServer server;
    FontFiles files{
        server.baseUrl(), cache.filePath(QStringLiteral("fonts")), 30s, {{kPath, sha256(font)}}};
};

TEST_F(FontFilesTest, DownloadsOnceAndThenReadsTheCache) {
    server.setReply("GET", kServedPath, FakeReply{.body = font});

    const FontFiles::Bytes first = syncWait(files.fontBytes(kPath));
    EXPECT_TRUE(first.data == font);
    EXPECT_FALSE(first.fromCache);
    // The slash of the font path becomes an underscore, which keeps the cache one flat directory.
    const QString cached = cache.filePath(QStringLiteral("fonts/cjk_NotoSansJP-Regular.otf"));
    EXPECT_EQ(files.cachePath(kPath), cached);
    EXPECT_TRUE(readFile(cached) == font);
    // The listing must hold the final name alone, so a partly written file left beside it under an
    // ordinary name would fail here.
    EXPECT_EQ(QDir(cache.filePath(QStringLiteral("fonts"))).entryList(QDir::Files),
              QStringList{QStringLiteral("cjk_NotoSansJP-Regular.otf")});

    const FontFiles::Bytes second = syncWait(files.fontBytes(kPath));
    EXPECT_TRUE(second.data == font);
    EXPECT_TRUE(second.fromCache);
    // Still one request after two fetches: the second was answered from disk.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests().front().method, "GET");
}

TEST_F(FontFilesTest, ACachedFileOfAtMostTheMinimumIsFetchedAgain) {
    // The minimum itself is too small: 50'000 bytes are fetched again just as 49'999 and 0 are.
    for (const qsizetype size : {qsizetype(0), qsizetype(49'999), qsizetype(50'000)}) {
        SCOPED_TRACE(size);
        // The count of one request below is per size, so the server's record has to start over
        // each round; the reply is set anew after it.
        server.reset();
        server.setReply("GET", kServedPath, FakeReply{.body = font});
        QDir().mkpath(cache.filePath(QStringLiteral("fonts")));
        writeFile(files.cachePath(kPath), fontLike(size));

        const FontFiles::Bytes bytes = syncWait(files.fontBytes(kPath));
        EXPECT_FALSE(bytes.fromCache);
        EXPECT_TRUE(bytes.data == font);
        EXPECT_TRUE(readFile(files.cachePath(kPath)) == font);
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

TEST_F(FontFilesTest, RefusesWhatIsNoWholeFontAndCachesNothing) {
    struct Case {
        const char* name;
        FakeReply reply;
        std::string failure;
    };
    const std::string prefix = "font " + kPath.toStdString() + ": ";
    // Two bodies carry exactly the known bytes, so something other than the digest must refuse
    // them. The 503 sends fontLike(60'000), which is font itself, and the truncated reply stops
    // after 60'000 of 80'000 bytes, a prefix equal to font. An empty failure means that only the
    // prefix of the message is compared.
    const Case cases[] = {
        {"not found", FakeReply{.status = 404, .body = "missing"}, prefix + "HTTP 404"},
        {"server error", FakeReply{.status = 503, .body = fontLike(60'000)}, prefix + "HTTP 503"},
        {"too short", FakeReply{.body = fontLike(49'999)}, prefix + "HTTP 200"},
        {"truncated",
         FakeReply{.body = fontLike(80'000),
                   .ending = FakeReply::Ending::CloseAfterBodyBytes,
                   .closeAfterBodyBytes = 60'000},
         ""},
        {"closed", FakeReply{.ending = FakeReply::Ending::CloseBeforeAnswer}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        server.setReply("GET", kServedPath, c.reply);

        const std::string failure = failureOf(files);
        if (c.failure.empty())
            EXPECT_EQ(failure.rfind(prefix, 0), 0u) << failure;
        else
            EXPECT_EQ(failure, c.failure);
        // The cases share one cache, so a file kept by one would also answer the next.
        EXPECT_FALSE(QFile::exists(files.cachePath(kPath)));
    }
}

// Only the bytes the application knows are used: another file is refused
// and not kept, a cached file changed since is fetched again, a file without
// a digest is never fetched into use, and a download is cut off at the cap.
TEST_F(FontFilesTest, OnlyTheFileOfItsDigestIsUsedAndADownloadIsCapped) {
    const std::string prefix = "font " + kPath.toStdString() + ": ";
    // 61'000 bytes pass the minimum size, which leaves the digest to refuse them.
    server.setReply("GET", kServedPath, FakeReply{.body = fontLike(61'000)});
    EXPECT_EQ(failureOf(files), prefix + "not the file the application knows");
    EXPECT_FALSE(QFile::exists(files.cachePath(kPath)));

    server.setReply("GET", kServedPath, FakeReply{.body = font});
    QDir().mkpath(cache.filePath(QStringLiteral("fonts")));
    // The cached file is large enough but has the wrong digest, so it must be replaced by the
    // download.
    writeFile(files.cachePath(kPath), fontLike(61'000));
    const FontFiles::Bytes bytes = syncWait(files.fontBytes(kPath));
    EXPECT_FALSE(bytes.fromCache);
    EXPECT_TRUE(bytes.data == font);
    EXPECT_TRUE(readFile(files.cachePath(kPath)) == font);

    const QString unknown = QStringLiteral("cjk/NotoSansKR-Regular.otf");
    // The served bytes are those of the known font, yet this path has no digest to hold them
    // against.
    server.setReply("GET", "/fonts/" + unknown, FakeReply{.body = font});
    EXPECT_EQ(failureOf(files, unknown),
              "font " + unknown.toStdString() + ": not the file the application knows");

    // One byte over the cap of 32 * 1024 * 1024 = 33554432 bytes.
    server.setReply("GET", kServedPath, FakeReply{.body = fontLike(FontFiles::kMaximumSize + 1)});
    // The fetch above left a good file in the cache; with it in place the server would not be
    // asked.
    QFile::remove(files.cachePath(kPath));
    EXPECT_EQ(failureOf(files), prefix + "larger than 33554432 bytes");
    EXPECT_FALSE(QFile::exists(files.cachePath(kPath)));
}

TEST_F(FontFilesTest, GivesUpOnAServerThatNeverAnswers) {
    ManualClock clock;
    // The clock has to be in place before the fetch starts, or the time-out would not be set on
    // it.
    clock.install();
    server.setReply("GET", kServedPath, FakeReply{.ending = FakeReply::Ending::NeverAnswer});

    auto fetch = files.fontBytes(kPath);
    // Time moves only once the request has reached the server, so what runs out is the wait for an
    // answer.
    ASSERT_TRUE(server.waitForRequests(1));
    clock.advance(29s);
    // After 29 of 30 seconds the time-out is still pending; the next second brings it due.
    EXPECT_EQ(clock.pendingCalls(), 1u);
    clock.advance(1s);
    try {
        syncWait(std::move(fetch));
        // ADD_FAILURE does not leave the test, so the cache is still checked below.
        ADD_FAILURE() << "a silent server was taken for an answer";
    } catch (const FontFileError& error) {
        EXPECT_STREQ(error.what(), "font cjk/NotoSansJP-Regular.otf: no answer within 30000 ms");
    }
    EXPECT_FALSE(QFile::exists(files.cachePath(kPath)));
}

TEST(FontFilesSite, FetchesOnlyOverHttpsOrFromThisMachine) {
    QTemporaryDir cache;
    struct Case {
        const char* site;
        bool refused;
    };
    // The scheme counts even on this machine: ftp to the loopback address is refused, while plain
    // http to it is let through.
    const Case cases[] = {
        {"http://fonts.example.test", true}, {"http://192.0.2.10:8080", true},
        {"ftp://127.0.0.1", true},           {"file:///usr/share/fonts", true},
        {"http://127.0.0.1:9", false},       {"http://localhost:9", false},
        {"http://[::1]:9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        // No digests are given, so an accepted site cannot yield a font either. Its fetch must
        // fail too, only with a text other than the refusal.
        FontFiles files(QUrl(QString::fromLatin1(c.site)), cache.path(), 5s);
        const std::string failure = failureOf(files);
        const std::string refusal =
            "font cjk/NotoSansJP-Regular.otf: the web site is not served over https";
        if (c.refused)
            EXPECT_EQ(failure, refusal);
        else
            EXPECT_NE(failure, refusal);
        EXPECT_FALSE(failure.empty());
    }
}

} // namespace
