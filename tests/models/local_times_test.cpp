#include "models/local_times.h"

#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::ScopedTimeZone;

namespace {

QDateTime utc(int y, int m, int d, int h, int min, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, 0, ms), Qt::UTC);
}

void expectSameAsQt(const QDateTime& instant) {
    const QDateTime local = localTimeOf(instant);
    const QDateTime expected = instant.toLocalTime();
    EXPECT_EQ(local, expected) << instant.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(local.date(), expected.date());
    EXPECT_EQ(local.time(), expected.time());
    EXPECT_EQ(local.offsetFromUtc(), expected.offsetFromUtc());
}

TEST(LocalTimes, KeptConversionsEqualQtsAcrossADaylightSavingChange) {
    const ScopedTimeZone zone("Europe/Bucharest");
    const LocalTimeReuse reuse;
    // Every ten minutes around the spring change (00:00 UTC on 30 March),
    // twice over, and far more instants than the table keeps, so that both
    // kept and replaced slots are read.
    for (int round = 0; round < 2; ++round) {
        for (int step = 0; step < 1000; ++step)
            expectSameAsQt(utc(2025, 3, 29, 20, 0).addSecs(step * 600));
    }
    // Instants a millisecond apart are told apart.
    expectSameAsQt(utc(2025, 3, 30, 0, 59, 999));
    expectSameAsQt(utc(2025, 3, 30, 1, 0));
}

TEST(LocalTimes, InstantsOfAnyTimeSpecAndInvalidTimesConvertAsQtDoes) {
    const ScopedTimeZone zone("Europe/Bucharest");
    const LocalTimeReuse reuse;
    const QDateTime instant = utc(2025, 10, 26, 0, 30);
    for (const QDateTime& time :
         {instant, instant.toOffsetFromUtc(-5 * 3600), instant.toLocalTime(), QDateTime()})
        expectSameAsQt(time);
}

TEST(LocalTimes, WithoutAReuseEveryConversionSeesTheCurrentZone) {
    const QDateTime instant = utc(2025, 7, 1, 12, 0);
    const ScopedTimeZone bucharest("Europe/Bucharest");
    EXPECT_EQ(localTimeOf(instant).time(), QTime(15, 0));
    const ScopedTimeZone newYork("America/New_York");
    EXPECT_EQ(localTimeOf(instant).time(), QTime(8, 0));
}

// One list read assumes one zone: the outermost reuse keeps its conversions
// until it ends, also across a nested one; after it, the current zone holds.
TEST(LocalTimes, TheOutermostReuseKeepsItsConversionsUntilItEnds) {
    const QDateTime instant = utc(2025, 7, 1, 12, 0);
    std::optional<ScopedTimeZone> zone;
    zone.emplace("Europe/Bucharest");
    {
        const LocalTimeReuse list;
        EXPECT_EQ(localTimeOf(instant).time(), QTime(15, 0));
        {
            const LocalTimeReuse nested;
            EXPECT_EQ(localTimeOf(instant).time(), QTime(15, 0));
        }
        zone.reset();
        zone.emplace("America/New_York");
        EXPECT_EQ(localTimeOf(instant).time(), QTime(15, 0));
    }
    EXPECT_EQ(localTimeOf(instant).time(), QTime(8, 0));
}

} // namespace
