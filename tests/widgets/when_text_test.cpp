/*
 * Checks the words for moments told against a given now, and the blood pressure classes. The
 * functions take now as an argument but no language: they follow CurrentLocale, which is shared by
 * the whole process. Each test therefore sets the language before its first call, and the fixture
 * puts Romanian back afterwards so that later tests don't inherit English.
 */
#include "l10n/current_locale.h"
#include "widgets/when_text.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

class FmtWhen : public ::testing::Test {
protected:
    void TearDown() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }

    static QDateTime at(int day, int hour, int minute) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
    }
};

TEST_F(FmtWhen, WritesTodayAndYesterdayWithTheClockAndOlderTimesWithTheDate) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    const QDateTime now = at(15, 10, 0);
    EXPECT_EQ(fmtWhen(at(15, 8, 5), now), "today 08:05");
    EXPECT_EQ(fmtWhen(at(14, 21, 5), now), "yesterday 21:05");
    EXPECT_EQ(fmtWhen(at(13, 21, 5), now), "Dec 13, 21:05");
}

TEST_F(FmtWhen, FollowsTheCurrentLanguage) {
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    const QDateTime now = at(15, 10, 0);
    EXPECT_EQ(fmtWhen(at(15, 8, 5), now), "azi 08:05");
    EXPECT_EQ(fmtWhen(at(14, 21, 5), now), "ieri 21:05");
    EXPECT_EQ(fmtWhen(at(13, 21, 5), now), "13 dec., 21:05");
}

TEST_F(FmtWhen, RelativeTimesUseTheCatalogueWords) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    EXPECT_EQ(relativeRo(at(15, 8, 30), at(15, 10, 0)), "1 hour ago");
    // Forty minutes across midnight still count as minutes, so the change of day doesn't win here.
    EXPECT_EQ(relativeRo(at(14, 23, 30), at(15, 0, 10)), "40 min ago");
    // Only 23 and a half hours have passed, yet the text is a day word and not a count of hours.
    EXPECT_EQ(relativeRo(at(14, 1, 0), at(15, 0, 30)), "yesterday");
    EXPECT_EQ(relativeRo(at(7, 10, 0), at(15, 10, 0)), "Dec 7");
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
    EXPECT_EQ(relativeRo(at(15, 9, 55), at(15, 10, 0)), "acum 5 min");
}

TEST_F(FmtWhen, DayLabelsSayTodayTomorrowOrTheWeekday) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    const QDateTime now = at(15, 10, 0);
    EXPECT_EQ(dayLabelRo(at(15, 20, 0), now), "today");
    EXPECT_EQ(dayLabelRo(at(16, 8, 0), now), "tomorrow");
    // The 12th is three days back and still gets its weekday, while the 25th, ten days ahead, gets
    // a date.
    EXPECT_EQ(dayLabelRo(at(12, 8, 0), now), "Saturday");
    EXPECT_EQ(dayLabelRo(at(25, 8, 0), now), "Dec 25");
}

TEST_F(FmtWhen, BloodPressureClassesFollowTheFirstMatchingRule) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    // One value is enough for a class: 125 as the second decides this one, though 120 as the first
    // would not.
    EXPECT_EQ(bpClass(120, 125), "Hypertensive crisis");
    EXPECT_EQ(bpClass(130, 70), "High-normal");
    EXPECT_EQ(bpClass(85, 70), "Low blood pressure");
    EXPECT_NE(bpClass(129, 84), bpClass(130, 70));
}

} // namespace
