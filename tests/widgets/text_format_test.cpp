/*
 * Pins the exact text that the number, minute, day and pattern formatters give. Numbers run as a
 * table of cases through one parameterised test, while the other tests call their formatter
 * directly. Apart from fmtMinutes, each formatter takes its language as a tag argument, so no test
 * here sets or restores a current locale.
 */
#include "widgets/text_format.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

struct NumCase {
    double value;
    int digits;
    const char* tag;
    const char* expected;
};

class FmtNum : public ::testing::TestWithParam<NumCase> {};

TEST_P(FmtNum, UsesTheLocalePatternWithAtMostTheGivenFractionDigits) {
    const NumCase& c = GetParam();
    EXPECT_EQ(fmtNum(c.value, c.digits, QString::fromLatin1(c.tag)), QString::fromUtf8(c.expected));
}

// The exact halves fix the rounding as away from zero: 0.5 with no digits gives 1 and -2.25 with
// one gives -2.3, where rounding to even would give 0 and -2.2. 36.6 with two digits stays 36.6,
// so no zeros are padded on.
INSTANTIATE_TEST_SUITE_P(
    Cases, FmtNum,
    ::testing::Values(NumCase{72.0, 0, "en", "72"}, NumCase{36.65, 1, "en", "36.7"},
                      NumCase{36.6, 2, "en", "36.6"}, NumCase{12345.678, 1, "en", "12,345.7"},
                      NumCase{12345.678, 1, "ro", "12.345,7"}, NumCase{0.5, 0, "en", "1"},
                      NumCase{-2.25, 1, "en", "-2.3"},
                      // Arabic writes ASCII digits, in every region.
                      NumCase{12345.678, 1, "ar", "12,345.7"}, NumCase{36.65, 1, "ar_EG", "36.7"},
                      NumCase{2000, 0, "ar_SA", "2,000"}));

TEST(FmtMinutes, WritesMinutesUnderAnHourAndHoursWithTwoDigitMinutesAbove) {
    EXPECT_EQ(fmtMinutes(45), "45 min");
    EXPECT_EQ(fmtMinutes(0), "0 min");
    EXPECT_EQ(fmtMinutes(60), "1 h 00");
    EXPECT_EQ(fmtMinutes(95), "1 h 35");
    // A negative count takes the branch for under an hour and keeps its sign.
    EXPECT_EQ(fmtMinutes(-5), "-5 min");
}

TEST(FmtDayShort, GivesTheAbbreviatedWeekdayAndDay) {
    EXPECT_EQ(fmtDayShort(QDate(2026, 12, 14), QStringLiteral("en")), "Mon 14");
    EXPECT_EQ(fmtDayShort(QDate(2026, 12, 14), QStringLiteral("ro")), "lun. 14");
}

TEST(FormatPattern, ShowsTheLocalWallClockOnBothSidesOfADaylightSavingChange) {
    // These times carry no zone, so Qt reads them in the machine's local one. Where the clock
    // jumps from 03:00 to 04:00 that night, both exist and are only one real hour apart.
    const QDateTime beforeChange(QDate(2026, 3, 29), QTime(2, 30));
    const QDateTime afterChange(QDate(2026, 3, 29), QTime(4, 30));
    EXPECT_EQ(formatPattern(beforeChange, QStringLiteral("d MMM, HH:mm"), QStringLiteral("en")),
              "29 Mar, 02:30");
    EXPECT_EQ(formatPattern(afterChange, QStringLiteral("d MMM, HH:mm"), QStringLiteral("en")),
              "29 Mar, 04:30");
}

// Saudi Arabia counts by the Hijri calendar by default; the Arabic texts date
// by the Gregorian one, with ASCII digits.
TEST(FormatPattern, WritesArabicDatesInTheGregorianCalendarWithAsciiDigits) {
    const QDateTime time(QDate(2026, 12, 15), QTime(9, 5));
    for (const char* tag : {"ar", "ar_EG", "ar_SA"}) {
        EXPECT_EQ(formatPattern(time, QStringLiteral("d MMMM y HH:mm"), QString::fromLatin1(tag)),
                  QStringLiteral("15 ديسمبر 2026 09:05"))
            << tag;
        EXPECT_EQ(fmtDayShort(time.date(), QString::fromLatin1(tag)), QStringLiteral("الثلاثاء 15"))
            << tag;
    }
}

} // namespace
