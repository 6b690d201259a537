/*
 * Checks the dates and week numbers offered when a pregnancy is entered by its last period or by
 * its due date, against a fixed today of 15 June 2025. Each test gets a fresh state under a manual
 * clock, switches the mode or picks a date, and reads back the picked date, its limits and the
 * preview.
 */
#include "features/pregnancy/pregnancy_start_state.h"

#include "support/manual_clock.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2025, 6, 15);

class PregnancyStartTest : public ::testing::Test {
protected:
    PregnancyStartTest() {
        clock.install();
        // Built after the clock is installed, so that its defaults are counted from the fixed noon
        // and not from the real day.
        start = std::make_unique<PregnancyStartState>();
    }

    int previewed(const char* key) const {
        return start->preview().toMap().value(QLatin1String(key)).toInt();
    }

    zivazivu::testing::ManualClock clock{QDateTime(kToday, QTime(12, 0))};
    std::unique_ptr<PregnancyStartState> start;
};

} // namespace

TEST_F(PregnancyStartTest, TheLastPeriodStartsEightWeeksBack) {
    EXPECT_FALSE(start->fromDue());
    EXPECT_EQ(start->picked(), kToday.addDays(-56));
    // 56 days are 8 full weeks and the count starts at 1, hence week 9.
    EXPECT_EQ(previewed("weekNumber"), 9);
    EXPECT_EQ(previewed("trimesterNumber"), 1);
    EXPECT_EQ(start->earliest(), kToday.addDays(-294));
    EXPECT_EQ(start->latest(), kToday);
}

TEST_F(PregnancyStartTest, TheDueDateStartsTwoHundredDaysAhead) {
    start->setFromDue(true);
    EXPECT_EQ(start->picked(), kToday.addDays(200));
    // Due in 200 of 280 days means 80 days have passed: 11 full weeks, so week 12.
    EXPECT_EQ(previewed("weekNumber"), 12);
    EXPECT_EQ(start->earliest(), kToday);
    EXPECT_EQ(start->latest(), kToday.addDays(280));
    start->setFromDue(false);
    EXPECT_EQ(start->picked(), kToday.addDays(-56)) << "switching back clears the date";
}

// A date outside the limits moves to the nearest limit. 294 days back would count as week 43 but
// shows 42; a due date of today gives 280 / 7 + 1 = 41.
TEST_F(PregnancyStartTest, ThePickedDateStaysInRange) {
    struct Case {
        bool fromDue;
        QDate asked;
        QDate kept;
        int week;
    } cases[] = {
        {false, kToday.addDays(-400), kToday.addDays(-294), 42},
        {false, kToday.addDays(5), kToday, 1},
        {true, kToday.addDays(-3), kToday, 41},
        {true, kToday.addDays(300), kToday.addDays(280), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toString(Qt::ISODate).toStdString());
        start->setFromDue(c.fromDue);
        start->pick(c.asked);
        EXPECT_EQ(start->picked(), c.kept);
        EXPECT_EQ(previewed("weekNumber"), c.week);
    }
}
