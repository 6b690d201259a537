// The stored photos held in memory: one download for everyone asking, the
// oldest let go past the bound, and nothing of an account kept past its
// sign-out.
#include "features/symptoms/stored_photo_cache.h"

#include "core/auth/firebase_auth_service.h"
#include "support/drawn_pictures.h"
#include "support/held_downloads.h"
#include "support/sync_wait.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// A photo of exactly `size` bytes: a small PNG, then bytes its readers pass
// over after its end.
QByteArray photoOf(qint64 size) {
    QByteArray bytes = textPicture(QString());
    bytes.resize(size, '\0');
    return bytes;
}

struct Asked {
    bool done = false;
    std::optional<QByteArray> bytes;
};

QCoro::Task<void> ask(StoredPhotoCache& cache, QUrl url, std::shared_ptr<Asked> out) {
    out->bytes = co_await cache.of(std::move(url));
    out->done = true;
}

std::shared_ptr<Asked> asked(StoredPhotoCache& cache, const QUrl& url) {
    auto out = std::make_shared<Asked>();
    ask(cache, url, out);
    return out;
}

// Each photo is decoded off the UI thread before it is handed out.
[[nodiscard]] bool answered(const std::shared_ptr<Asked>& out) {
    return QTest::qWaitFor([&] { return out->done; }, 5000);
}

const QUrl kBreakfast(u"https://media.example.org/breakfast.jpg"_s);
const QUrl kRash(u"https://media.example.org/rash.jpg"_s);
const QUrl kSwelling(u"https://media.example.org/swelling.jpg"_s);
const QUrl kPlate(u"https://media.example.org/plate.jpg"_s);

// The photos held are the account's: after a sign-out the next account's
// asks download their own, and a load the sign-out overtook neither keeps
// its photo nor, failing, lets go of the next account's load.
TEST(StoredPhotoCache, ASignOutForgetsThePhotosAndTheLoadsItOvertookKeepNothing) {
    HeldDownloads downloads;
    StoredPhotoCache cache(downloads.fetch());
    const auto breakfast = asked(cache, kBreakfast);
    downloads.finish(0, photoOf(10000));
    ASSERT_TRUE(answered(breakfast));
    ASSERT_TRUE(breakfast->bytes);
    EXPECT_EQ(cache.keptBytes(), 10000);

    const auto rashBefore = asked(cache, kRash);
    const auto swellingBefore = asked(cache, kSwelling);
    ASSERT_EQ(downloads.started.size(), 3u);
    Q_EMIT FirebaseAuthService::instance().signedOut();
    EXPECT_EQ(cache.keptBytes(), 0);

    const auto rashAfter = asked(cache, kRash);
    const auto swellingAfter = asked(cache, kSwelling);
    ASSERT_EQ(downloads.started.size(), 5u) << "the next account shares no load begun before";
    downloads.finish(1, photoOf(30000));
    downloads.finish(2, std::nullopt);
    ASSERT_TRUE(answered(rashBefore));
    ASSERT_TRUE(answered(swellingBefore));
    EXPECT_FALSE(swellingBefore->bytes);
    EXPECT_EQ(cache.keptBytes(), 0) << "the overtaken photo is not held";

    const auto swellingAgain = asked(cache, kSwelling);
    EXPECT_EQ(downloads.started.size(), 5u)
        << "the overtaken failure did not let go of the running load";
    downloads.finish(3, photoOf(30000));
    downloads.finish(4, photoOf(20000));
    ASSERT_TRUE(answered(rashAfter));
    ASSERT_TRUE(answered(swellingAfter));
    ASSERT_TRUE(answered(swellingAgain));
    EXPECT_EQ(swellingAgain->bytes, photoOf(20000));
    EXPECT_EQ(cache.keptBytes(), 50000);

    const auto breakfastAgain = asked(cache, kBreakfast);
    ASSERT_EQ(downloads.started.size(), 6u) << "the signed-out account's photo is downloaded anew";
    downloads.finish(5, std::nullopt);
    ASSERT_TRUE(answered(breakfastAgain));
    EXPECT_FALSE(breakfastAgain->bytes);
}

TEST(StoredPhotoCache, TheOldestPhotosGoOnceTheBytesHeldPassTheirBound) {
    constexpr qint64 kPhoto = 20 * 1024 * 1024;
    HeldDownloads downloads;
    StoredPhotoCache cache(downloads.fetch());
    const QUrl urls[] = {kBreakfast, kRash, kSwelling, kPlate};
    for (std::size_t n = 0; n < std::size(urls); ++n) {
        const auto out = asked(cache, urls[n]);
        downloads.finish(n, photoOf(kPhoto));
        ASSERT_TRUE(answered(out));
        ASSERT_TRUE(out->bytes) << n;
    }
    // Four are 80 MiB: the first goes, and three stay within the 64 MiB.
    EXPECT_EQ(cache.keptBytes(), 3 * kPhoto);
    for (const QUrl& url : {kRash, kSwelling, kPlate})
        EXPECT_EQ(syncWait(cache.of(url)), photoOf(kPhoto)) << url.toString().toStdString();
    ASSERT_EQ(downloads.started.size(), 4u) << "the three held are served without a download";

    // A failure holds nothing and lets none go.
    const auto failed = asked(cache, kBreakfast);
    ASSERT_EQ(downloads.started.size(), 5u);
    downloads.finish(4, photoOf(0));
    ASSERT_TRUE(answered(failed));
    EXPECT_FALSE(failed->bytes);
    EXPECT_EQ(cache.keptBytes(), 3 * kPhoto);
}

} // namespace
