/*
 * Checks how numbers, spans of days and dates are written in the interface language. The
 * formatters follow the process-wide CurrentLocale, so the fixture sets English before each test
 * and a test may switch the language in its loop. Expected texts for spans come from T(), while
 * those for numbers and dates are written out in the tables.
 */
#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/record_dates.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zivazivu::testing {
namespace {

class ClinicalTheme : public ::testing::Test {
protected:
    ClinicalTheme() { CurrentLocale::set(QStringLiteral("en"), QString()); }
    // Runs after a failed test too, so a language left over from a loop does not reach the next
    // test.
    ~ClinicalTheme() override { CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO")); }
};

TEST_F(ClinicalTheme, NumbersAreWrittenAsTheInterfaceLanguageWritesThem) {
    // A whole value drops its decimals while -0.3 keeps both; a negative count of decimals acts as
    // 0. fmtSigned() takes the sign from the value, not from the rounded text, so 0.04 gives +0.0,
    // and it writes U+2212 where fmtNum() writes a hyphen. 1.2345 is stored slightly below the
    // half, so rounding the binary value would give 1.234.
    struct Case {
        double x;
        int decimals;
        const char* num;
        const char* signedText;
    } cases[] = {
        {72.0, 1, "72", "+72"},
        {72.46, 1, "72.5", "+72.5"},
        {72.46, 0, "72", "+72"},
        {-1.5, 1, "-1.5", "\u22121.5"},
        {0, 1, "0", "0"},
        {0.04, 1, "0.0", "+0.0"},
        // A written half rounds away from zero, as a reader rounds it.
        {1.2345, 3, "1.235", "+1.235"},
        {-0.3, 2, "-0.30", "\u22120.30"},
        {1e6 + 0.5, 1, "1,000,000.5", "+1,000,000.5"},
        {2.7, -4, "3", "+3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(fmtNum(c.x, c.decimals), QString::fromUtf8(c.num));
        EXPECT_EQ(fmtSigned(c.x, c.decimals), QString::fromUtf8(c.signedText));
    }
    // Not a number carries no sign and does not crash.
    EXPECT_FALSE(fmtSigned(std::numeric_limits<double>::quiet_NaN()).startsWith(u'+'));
    for (const char* language : {"ro", "de", "fr"}) {
        CurrentLocale::set(QString::fromLatin1(language), QString());
        EXPECT_EQ(fmtNum(3.14159, 2), QStringLiteral("3,14")) << language;
        EXPECT_EQ(fmtSigned(-1.5), QStringLiteral("\u22121,5")) << language;
    }
}

TEST_F(ClinicalTheme, AgoCountsCalendarDays) {
    const QDateTime now(QDate(2026, 6, 15), QTime(10, 0));
    const auto t = T();
    // The cases sit on the edges of the spans: a day ahead reads as today, days run to 29, one
    // month to 44, one year from 365 to 729. The months fit days / 30 rounded, with 45 / 30 = 1.5
    // giving 2 and 364 / 30 = 12.1 giving 12.
    struct Case {
        int daysBack;
        QString text;
    } cases[] = {
        {-1, t->dtAzi()},          {0, t->dtAzi()},          {1, t->dtIeri()},
        {2, t->dtAcumNZile(2)},    {29, t->dtAcumNZile(29)}, {30, t->dtAcumOLuna()},
        {44, t->dtAcumOLuna()},    {45, t->dtAcumNLuni(2)},  {364, t->dtAcumNLuni(12)},
        {365, t->dtAcumUnAn()},    {729, t->dtAcumUnAn()},   {730, t->dtAcumNAni(2)},
        {3650, t->dtAcumNAni(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysBack);
        EXPECT_EQ(fmtAgo(now.date().addDays(-c.daysBack), now), c.text);
    }
    EXPECT_EQ(t->dtAcumNZile(29), QStringLiteral("29 days ago"));
}

TEST_F(ClinicalTheme, AgoAcrossTheSpringForwardNightIsYesterday) {
    // 29 March 2026 in Bucharest lasts 23 hours: 03:00 became 04:00.
    const QDateTime now(QDate(2026, 3, 30), QTime(0, 30));
    // In Bucharest the time from midnight on the 29th to this now is 23.5 hours, less than a day,
    // so counting hours would give today. There, 22:00 UTC on the 29th is already 01:00 on the
    // 30th.
    EXPECT_EQ(fmtAgo(QDate(2026, 3, 29), now), T()->dtIeri());
    EXPECT_EQ(fmtAgo(QDate(2026, 3, 30), now), T()->dtAzi());
    EXPECT_EQ(fmtAgo(QDate(2026, 3, 28), now), T()->dtAcumNZile(2));
    // A UTC now counts by its local date.
    EXPECT_EQ(fmtAgo(QDate(2026, 3, 29), QDateTime(QDate(2026, 3, 29), QTime(22, 0), Qt::UTC)),
              T()->dtIeri());
}

// Each language writes the day, the month and the year in its own order
// and with its own marks; the editors' days are written as the cards' are.
TEST_F(ClinicalTheme, DatesFollowTheInterfaceLanguage) {
    const QDateTime day(QDate(2026, 3, 7), QTime(10, 0));
    // The year alone has its own column because Hungarian and Japanese put a mark on it as well.
    const struct {
        const char* language;
        const char* country;
        const char* shortDay;
        const char* fullDay;
        const char* monthYear;
        const char* year;
    } cases[] = {
        {"en", "", "Mar 7", "Mar 7, 2026", "Mar 2026", "2026"},
        {"ro", "RO", "7 mar.", "7 mar. 2026", "mar. 2026", "2026"},
        {"de", "", "7. März", "7. März 2026", "März 2026", "2026"},
        {"hu", "", "márc. 7.", "2026. márc. 7.", "2026. márc.", "2026."},
        {"ja", "", "3月7日", "2026年3月7日", "2026年3月", "2026年"},
        {"ar", "", "7 مارس", "7 مارس 2026", "مارس 2026", "2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        EXPECT_EQ(fmtShort(day), QString::fromUtf8(c.shortDay));
        EXPECT_EQ(fmtDay(day), QString::fromUtf8(c.fullDay));
        EXPECT_EQ(fmtMonthYear(day), QString::fromUtf8(c.monthYear));
        // Month precision gives the same text as the default; Year leaves the month out.
        EXPECT_EQ(fmtMonthYear(day, DatePrecision::Month), QString::fromUtf8(c.monthYear));
        EXPECT_EQ(fmtMonthYear(day, DatePrecision::Year), QString::fromUtf8(c.year));
        EXPECT_EQ(RecordDates::label(QStringLiteral("2026-03-07"), RecordDates::daySkeleton()),
                  QString::fromUtf8(c.fullDay));
    }
    CurrentLocale::set(QStringLiteral("en"), QString());
    EXPECT_EQ(fmtMonth(day), QStringLiteral("Mar"));
    // An empty date has to give an empty label, not a made-up day.
    EXPECT_EQ(RecordDates::label(QString(), RecordDates::daySkeleton()), QString());
}

} // namespace
} // namespace zivazivu::testing
