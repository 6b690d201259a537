#include "features/medical_history/instant_keys.h"
#include "features/medical_history/instant_sort.h"

#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zivazivu::testing {
namespace {

struct ZoneCase {
    const char* zone;
    QDateTime around; // in UTC: a change of the clocks, or two
    int days;         // how far either side the readings reach
};

// Readings every 20 minutes (and a stray second) around the change, local
// times written on its days (some skipped by the clocks), and a few of other
// specs, shuffled: a list as a record mixes them.
std::vector<QDateTime> readingsAround(const ZoneCase& c) {
    std::vector<QDateTime> times;
    const QDateTime from = c.around.addDays(-c.days);
    for (qint64 step = 0; step <= qint64(c.days) * 2 * 72; ++step)
        times.push_back(from.addSecs(step * 20 * 60 + step % 7).toLocalTime());
    for (int day = -1; day <= 1; ++day) {
        const QDate date = c.around.toLocalTime().date().addDays(day);
        for (int minutes = 0; minutes < 24 * 60; minutes += 10)
            times.emplace_back(date, QTime(0, 0).addSecs(minutes * 60));
    }
    times.push_back(c.around);
    times.push_back(c.around.toOffsetFromUtc(5 * 3600 + 1800));
    times.push_back(QDateTime());
    std::mt19937 shuffle(7);
    std::shuffle(times.begin(), times.end(), shuffle);
    return times;
}

// Whether another instant up to two hours away reads the same on the clocks
// with the same daylight flag (a standard offset given back): such a reading
// names no single instant, and the C library picks one by its previous call.
bool readTwice(const QDateTime& at) {
    const qint64 ms = at.toMSecsSinceEpoch();
    for (const int minutes : {-120, -60, -30, 30, 60, 120}) {
        const QDateTime other = QDateTime::fromMSecsSinceEpoch(ms + minutes * 60'000);
        if (other.date() == at.date() && other.time() == at.time() &&
            other.isDaylightTime() == at.isDaylightTime())
            return true;
    }
    return false;
}

class InstantsOf : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(InstantsOf, AreTheConversionOfEachDateTime) {
    const ScopedTimeZone zone(GetParam().zone);
    const std::vector<QDateTime> times = readingsAround(GetParam());
    const std::vector<qint64> instants = instantsOf(times);
    ASSERT_EQ(instants.size(), times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        // A wall-clock time the clocks skip is invalid, and converts by the
        // previous conversion as one they read twice does: nothing to compare.
        if ((!times[i].isValid() && !times[i].isNull()) ||
            (times[i].timeSpec() == Qt::LocalTime && readTwice(times[i])))
            continue;
        EXPECT_EQ(instants[i], times[i].toMSecsSinceEpoch())
            << GetParam().zone << " " << times[i].toString(Qt::ISODateWithMs).toStdString()
            << (times[i].isDaylightTime() ? " daylight" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, InstantsOf,
    ::testing::Values(
        // Spring forward and fall back in Bucharest.
        ZoneCase{"Europe/Bucharest", QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC), 10},
        ZoneCase{"Europe/Bucharest", QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC), 10},
        // Double summer time: the clocks move while the daylight flag stays.
        ZoneCase{"Europe/London", QDateTime(QDate(1941, 5, 4), QTime(1, 0), Qt::UTC), 10},
        // The closest change and change back with one daylight flag.
        ZoneCase{"America/Argentina/Tucuman", QDateTime(QDate(2004, 6, 7), QTime(0, 0), Qt::UTC),
                 10},
        // A standard offset given up, then taken back, with no daylight time.
        ZoneCase{"Europe/Moscow", QDateTime(QDate(2014, 10, 25), QTime(22, 0), Qt::UTC), 10},
        // A skipped day, a half-hour change and a change at a quarter to.
        ZoneCase{"Pacific/Apia", QDateTime(QDate(2011, 12, 30), QTime(10, 0), Qt::UTC), 5},
        ZoneCase{"Australia/Lord_Howe", QDateTime(QDate(2026, 4, 4), QTime(15, 0), Qt::UTC), 5},
        ZoneCase{"Pacific/Chatham", QDateTime(QDate(2026, 9, 26), QTime(14, 0), Qt::UTC), 5},
        ZoneCase{"UTC", QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), 3}));

TEST(InstantsOfNothing, IsEmpty) {
    EXPECT_TRUE(instantsOf({}).empty());
}

TEST(SortByInstant, PutsTheRepeatedHourInTimeOrderAndKeepsEqualInstantsInTheirOrder) {
    const ScopedTimeZone zone("Europe/Bucharest");
    // 03:30 read on summer time comes before 03:10 read on winter time, and
    // one instant written in two specs keeps the order it was given in.
    const QDateTime summer = QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC).toLocalTime();
    const QDateTime winter = QDateTime(QDate(2026, 10, 25), QTime(1, 10), Qt::UTC).toLocalTime();
    ASSERT_EQ(summer.time(), QTime(3, 30));
    ASSERT_EQ(winter.time(), QTime(3, 10));
    const QDateTime later = winter.addDays(1);
    std::vector<std::pair<int, QDateTime>> items{
        {0, later}, {1, winter}, {2, summer.toUTC()}, {3, summer}, {4, later.toUTC()}};
    sortByInstant(items, [](const auto& item) { return item.second; });
    std::vector<int> order;
    for (const auto& item : items)
        order.push_back(item.first);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 0, 4}));

    sortByInstant(
        items, [](const auto& item) { return item.second; }, TimeOrder::newestFirst);
    order.clear();
    for (const auto& item : items)
        order.push_back(item.first);
    EXPECT_EQ(order, (std::vector<int>{0, 4, 1, 2, 3}));
}

} // namespace
} // namespace zivazivu::testing
