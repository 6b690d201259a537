#include "features/medical_history/instant_compare.h"

#include "support/scoped_time_zone.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

int sign(qint64 x) {
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

struct BoundCase {
    const char* zone;
    QDateTime bound; // in UTC
};

class CompareToInstant : public ::testing::TestWithParam<BoundCase> {};

// Every half hour for three days either side of the bound, and the bound's
// own minute, gives the sign the full conversion gives.
TEST_P(CompareToInstant, AgreesWithTheConversionAroundTheBound) {
    const ScopedTimeZone zone(GetParam().zone);
    const qint64 bound = GetParam().bound.toMSecsSinceEpoch();
    const QDateTime local = GetParam().bound.toLocalTime();
    for (qint64 step = -3 * 48; step <= 3 * 48; ++step) {
        for (const qint64 extra : {qint64(0), qint64(60'000), qint64(-1)}) {
            const QDateTime at = local.addMSecs(step * 30 * 60'000 + extra);
            ASSERT_EQ(at.timeSpec(), Qt::LocalTime);
            EXPECT_EQ(compareToInstant(at, bound), sign(at.toMSecsSinceEpoch() - bound))
                << GetParam().zone << " " << at.toString(Qt::ISODateWithMs).toStdString();
        }
    }
}

// A wall-clock time written across a change of the clocks, which the zone's
// rules move or read twice, still compares as its conversion.
TEST_P(CompareToInstant, AgreesForWallClockTimesAcrossAChangeOfTheClocks) {
    const ScopedTimeZone zone(GetParam().zone);
    const qint64 bound = GetParam().bound.toMSecsSinceEpoch();
    const QDate day = GetParam().bound.toLocalTime().date();
    for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
        const QDateTime at(day, QTime(0, 0).addSecs(minutes * 60));
        EXPECT_EQ(compareToInstant(at, bound), sign(at.toMSecsSinceEpoch() - bound))
            << GetParam().zone << " " << at.toString(Qt::ISODate).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CompareToInstant,
    ::testing::Values(
        // Spring forward and fall back in Bucharest.
        BoundCase{"Europe/Bucharest", QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC)},
        BoundCase{"Europe/Bucharest", QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC)},
        // The widest offsets from UTC, a half-hour zone and a skipped day.
        BoundCase{"Pacific/Kiritimati", QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)},
        BoundCase{"Pacific/Pago_Pago", QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)},
        BoundCase{"America/St_Johns", QDateTime(QDate(2026, 11, 1), QTime(3, 30), Qt::UTC)},
        BoundCase{"Pacific/Apia", QDateTime(QDate(2011, 12, 30), QTime(10, 0), Qt::UTC)},
        BoundCase{"UTC", QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC)}));

TEST(CompareToInstantOf, DateTimesFarFromTheBoundNeedNoZoneToCompare) {
    const ScopedTimeZone zone("Europe/Bucharest");
    const qint64 bound = QDateTime(QDate(2026, 4, 15), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(compareToInstant(QDateTime(QDate(2021, 4, 15), QTime(10, 0)), bound), -1);
    EXPECT_EQ(compareToInstant(QDateTime(QDate(2031, 4, 15), QTime(10, 0)), bound), 1);
}

TEST(CompareToInstantOf, OtherSpecsAndTheInvalidDateTimeCompareAsTheirInstants) {
    const ScopedTimeZone zone("Europe/Bucharest");
    const QDateTime utc(QDate(2026, 4, 15), QTime(10, 0), Qt::UTC);
    const qint64 bound = utc.toMSecsSinceEpoch();
    EXPECT_EQ(compareToInstant(utc, bound), 0);
    EXPECT_EQ(compareToInstant(utc.addMSecs(-1), bound), -1);
    const QDateTime east(QDate(2026, 4, 15), QTime(13, 0), Qt::OffsetFromUTC, 3 * 3600);
    EXPECT_EQ(compareToInstant(east, bound), 0);
    EXPECT_EQ(compareToInstant(QDateTime(QDate(2026, 4, 15), QTime(12, 0),
                                         QTimeZone(QByteArrayLiteral("Asia/Tokyo"))),
                               bound),
              -1);
    // The invalid date-time stands where toMSecsSinceEpoch puts it.
    const qint64 invalid = QDateTime().toMSecsSinceEpoch();
    EXPECT_EQ(compareToInstant(QDateTime(), invalid), 0);
    EXPECT_EQ(compareToInstant(QDateTime(), invalid + 1), -1);
    EXPECT_EQ(compareToInstant(QDateTime(), invalid - 1), 1);
    EXPECT_EQ(compareToInstant(QDateTime(), bound), -1);
}

} // namespace
} // namespace zivazivu::testing
