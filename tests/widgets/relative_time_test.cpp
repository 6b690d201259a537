// Run with TZ=Europe/Bucharest: summer time starts on 29 March 2026 (a day of
// 23 hours) and ends on 25 October 2026 (25 hours).
#include "widgets/health_period.h"
#include "widgets/relative_time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zivazivu;

namespace {

// Builds a local time, which is why the results around the clock changes depend on the TZ the test
// runs with.
QDateTime at(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// The language is passed in, so the expected words do not depend on the machine's locale.
const QString kEn = QStringLiteral("en");

// Both the time and the present moment are given, so no case reads the real clock. The whole label
// is compared, so fields a case leaves out must keep their defaults.
struct RelativeCase {
    const char* name;
    QDateTime time;
    QDateTime now;
    RelativeLabel expected;
};

class Relative : public ::testing::TestWithParam<RelativeCase> {};

TEST_P(Relative, PicksTheWords) {
    const RelativeCase& c = GetParam();
    EXPECT_EQ(relativeLabel(c.time, c.now, kEn), c.expected) << c.name;
}

using RK = RelativeLabel::Kind;
// Elapsed time and calendar day both count. From 23:30 to 00:10 is 40 minutes and stays in minutes
// although the day changed; from 01:00 to 00:30 the next day is 23.5 hours, yet reads as
// yesterday. Units are cut down to whole ones: ninety minutes give 1 hour.
INSTANTIATE_TEST_SUITE_P(
    Cases, Relative,
    ::testing::Values(
        RelativeCase{"future", at(12, 15, 10, 5), at(12, 15, 10), {RK::JustNow}},
        RelativeCase{"seconds", at(12, 15, 9, 59), at(12, 15, 10), {RK::Minutes, 1}},
        RelativeCase{"ninety minutes", at(12, 15, 8, 30), at(12, 15, 10), {RK::Hours, 1}},
        RelativeCase{"late yesterday", at(12, 14, 23, 30), at(12, 15, 0, 10), {RK::Minutes, 40}},
        RelativeCase{"early yesterday", at(12, 14, 1), at(12, 15, 0, 30), {RK::Yesterday}},
        RelativeCase{"three days", at(12, 12, 9), at(12, 15, 10), {RK::Weekday, 0, "Saturday"}},
        RelativeCase{"eight days", at(12, 7, 9), at(12, 15, 10), {RK::Date, 0, "Dec 7"}},
        // 6 days 22.5 hours of clock time, but seven calendar days.
        RelativeCase{
            "week across spring change", at(3, 23, 12), at(3, 30, 11, 30), {RK::Date, 0, "Mar 23"}},
        // 7 days 0.5 hours of clock time, but six calendar days.
        RelativeCase{"six days across autumn change",
                     at(10, 20, 0, 30),
                     at(10, 26, 23, 30),
                     {RK::Weekday, 0, "Tuesday"}},
        RelativeCase{
            "yesterday across spring change", at(3, 29, 0, 30), at(3, 30, 0, 15), {RK::Yesterday}}),
    [](const auto& info) {
        // GoogleTest allows no spaces in a test name, so they become underscores; the case names
        // must stay distinct.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(DayLabel, NamesTodayTomorrowWeekdaysAndLaterDates) {
    using K = DayLabel::Kind;
    // 15 December 2026 is a Tuesday.
    const QDateTime now = at(12, 15, 10);
    EXPECT_EQ(dayLabel(at(12, 15, 23), now, kEn), (DayLabel{K::Today}));
    EXPECT_EQ(dayLabel(at(12, 16, 1), now, kEn), (DayLabel{K::Tomorrow}));
    // Weekday names reach both ways: Saturday lies three days back, and Monday six days ahead. Ten
    // days ahead, 25 December is written as a date.
    EXPECT_EQ(dayLabel(at(12, 12, 9), now, kEn), (DayLabel{K::Weekday, "Saturday"}));
    EXPECT_EQ(dayLabel(at(12, 21, 9), now, kEn), (DayLabel{K::Weekday, "Monday"}));
    EXPECT_EQ(dayLabel(at(12, 25, 9), now, kEn), (DayLabel{K::Date, "Dec 25"}));
}

TEST(DayLabel, CountsCalendarDaysAcrossTheSpringChange) {
    // From midnight of 23 March to 00:30 on 30 March is 6 days 23.5 hours of
    // clock time, yet seven calendar days ahead.
    EXPECT_EQ(dayLabel(at(3, 30, 0, 30), at(3, 23, 12), kEn),
              (DayLabel{DayLabel::Kind::Date, "Mar 30"}));
    // One day earlier than the case above, the 29th is six calendar days ahead and still gets its
    // weekday, even late on the short day itself.
    EXPECT_EQ(dayLabel(at(3, 29, 23), at(3, 23, 12), kEn),
              (DayLabel{DayLabel::Kind::Weekday, "Sunday"}));
}

TEST(WhenStamp, SaysTodayYesterdayOrTheDate) {
    using K = WhenStamp::Kind;
    const QDateTime now = at(12, 15, 10);
    EXPECT_EQ(whenStamp(at(12, 15, 8, 5), now, kEn), (WhenStamp{K::Today, "08:05"}));
    // Only about 13 hours have passed, but the calendar day decides, not the elapsed time.
    EXPECT_EQ(whenStamp(at(12, 14, 21, 5), now, kEn), (WhenStamp{K::Yesterday, "21:05"}));
    // Two days back already gives the date; unlike the labels above, a stamp names no weekday.
    EXPECT_EQ(whenStamp(at(12, 13, 21, 5), now, kEn), (WhenStamp{K::Other, "Dec 13, 21:05"}));
}

// Each language writes the day, the month and the clock in its own order
// and form; the parts stand in the text in the order given.
TEST(WhenStamp, WritesAnOlderDayInTheLanguagesOwnPattern) {
    struct Case {
        const char* tag;
        std::vector<const char*> parts;
    };
    // The parts leave out separators and joining words, so only their order and form are fixed.
    // The clock reads 21:05 in each of these languages, English included, and the Arabic day is in
    // Western digits.
    const Case cases[] = {
        {"ro_RO", {"13", "dec.", "21:05"}}, {"en", {"Dec", "13", "21:05"}},
        {"en_GB", {"13", "Dec", "21:05"}},  {"de", {"13.", "Dez.", "21:05"}},
        {"hu", {"dec.", "13.", "21:05"}},   {"ja", {"12月", "13日", "21:05"}},
        {"ko", {"12월", "13일", "21:05"}},  {"zh", {"12月", "13日", "21:05"}},
        {"ar", {"13", "ديسمبر", "21:05"}},
    };
    for (const Case& c : cases) {
        const WhenStamp stamp =
            whenStamp(at(12, 13, 21, 5), at(12, 15, 10), QString::fromLatin1(c.tag));
        EXPECT_EQ(stamp.kind, WhenStamp::Kind::Other) << c.tag;
        // Each search starts after the beginning of the part found before, so a part that stands
        // too early in the text is not found and fails. After a miss the start stays put, and the
        // remaining parts are still checked.
        qsizetype from = 0;
        for (const char* part : c.parts) {
            const qsizetype found = stamp.text.indexOf(QString::fromUtf8(part), from);
            EXPECT_GE(found, from) << c.tag << ": " << part << " in " << stamp.text.toStdString();
            from = found < 0 ? from : found + 1;
        }
    }
}

TEST(WhenStamp, YesterdayIsTheCalendarDayBeforeAcrossBothChanges) {
    using K = WhenStamp::Kind;
    // Midnight of 30 March minus 24 hours is 23:00 on 28 March.
    EXPECT_EQ(whenStamp(at(3, 29, 0, 30), at(3, 30, 9), kEn), (WhenStamp{K::Yesterday, "00:30"}));
    // This moment lies after that 23:00, so subtracting 24 hours would wrongly take it for
    // yesterday; by the calendar it is two days back.
    EXPECT_EQ(whenStamp(at(3, 28, 23, 30), at(3, 30, 9), kEn),
              (WhenStamp{K::Other, "Mar 28, 23:30"}));
    EXPECT_EQ(whenStamp(at(10, 25, 23, 30), at(10, 26, 9), kEn),
              (WhenStamp{K::Yesterday, "23:30"}));
}

TEST(HealthPeriodRange, StartsAtLocalMidnightOfTheFirstCalendarDay) {
    // The day of now counts as the first: a week reaches back 6 days, from 15 to 9 December, and a
    // month 29 days, to 16 November, which makes 7 and 30 calendar days.
    const QDateTime now = at(12, 15, 9);
    EXPECT_EQ(healthPeriodRange(HealthPeriod::Today, now).from, at(12, 15, 0));
    // The range ends at the present moment, not at the end of the day.
    EXPECT_EQ(healthPeriodRange(HealthPeriod::Today, now).to, now);
    EXPECT_EQ(healthPeriodRange(HealthPeriod::Week, now).from, at(12, 9, 0));
    EXPECT_EQ(healthPeriodRange(HealthPeriod::Month, now).from, at(11, 16, 0));
}

TEST(HealthPeriodRange, KeepsMidnightAcrossBothChanges) {
    // Six times 24 hours before midnight of 31 March would be 23:00 on 24 March, and before
    // midnight of 27 October 01:00 on 21 October. Stepping by calendar days keeps the start at
    // midnight in both cases.
    EXPECT_EQ(healthPeriodRange(HealthPeriod::Week, at(3, 31, 9)).from, at(3, 25, 0));
    EXPECT_EQ(healthPeriodRange(HealthPeriod::Week, at(10, 27, 9)).from, at(10, 21, 0));
    EXPECT_EQ(healthPeriodRange(HealthPeriod::Month, at(4, 10, 9)).from, at(3, 12, 0));
}

} // namespace
