/*
 * Checks how dates, spans of days, numbers and lists are written for each locale, by comparing
 * exact text. The short weekday and month names take their language from the shared CurrentLocale,
 * so their test sets it before each pair of reads. The LocaleFormat tests instead build a
 * formatter from an explicit tag and leave that shared state alone. The expected strings hold
 * locale wording and special spaces such as U+202F and U+2009, so new ICU locale data can change a
 * result while the calling code stays the same.
 */
#include "current_locale_guard.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::CurrentLocaleTest;

namespace {

// Dots go wherever they stand, not just at the end: "a.b.c" loses both and becomes "Abc", and "."
// becomes empty. The Greek and accented rows need Unicode capitalising, since ASCII rules would
// leave "ιαν" small.
TEST(CapNoDot, DropsDotsAndCapitalisesTheFirstLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"sept.", "Sept"}, {"ian.", "Ian"}, {".", ""},
        {"a.b.c", "Abc"}, {"Mar", "Mar"},    {"ιαν.", "Ιαν"}, {"é.", "É"}};
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(capNoDot(QString::fromUtf8(given)).toStdString(), expected) << given;
}

struct NameCase {
    const char* language;
    const char* country;
    const char* weekday;
    const char* month;
};

using ShortNames = CurrentLocaleTest;

TEST_F(ShortNames, AreAbbreviatedUnderTheAppLocaleTag) {
    // A Tuesday in January.
    const QDate date(2026, 1, 13);
    // In the Romanian and French rows "Mar" is the weekday (marți, mardi), not the month of March.
    // An empty country stands for a language without a region.
    const NameCase cases[] = {{"ro", "RO", "Mar", "Ian"},
                              {"en", "US", "Tue", "Jan"},
                              {"de", "", "Di", "Jan"},
                              {"fr", "FR", "Mar", "Janv"},
                              {"cs", "CZ", "Út", "Led"}};
    for (const NameCase& c : cases) {
        // Both name functions take just the date, so the locale has to be in place before they are
        // called.
        CurrentLocale::set(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        EXPECT_EQ(shortWeekdayName(date).toStdString(), c.weekday) << c.language;
        EXPECT_EQ(shortMonthName(date).toStdString(), c.month) << c.language;
    }
}

struct DateCase {
    const char* tag;
    const char* pattern;
    // When true, the pattern merely names the wanted fields and the language picks order and
    // punctuation: "yMMMd" gives "Dec 15, 2026" for en_US but "15. Dez. 2026" for de. When false,
    // the pattern's own order and literals are kept.
    bool skeleton;
    const char* expected;
};

TEST(LocaleFormat, WritesDatesByPatternAndBySkeleton) {
    const QDateTime time(QDate(2026, 12, 15), QTime(9, 5));
    const DateCase cases[] = {
        {"ro_RO", "d MMM yyyy", false, "15 dec. 2026"},
        {"ro_RO", "EEEE, d MMMM", false, "marți, 15 decembrie"},
        {"en_US", "HH:mm", false, "09:05"},
        {"en_US", "yMMMd", true, "Dec 15, 2026"},
        {"de", "yMMMd", true, "15. Dez. 2026"},
        {"ro_RO", "yMMMd", true, "15 dec. 2026"},
        {"en_US", "jm", true, "9:05\u202FAM"},
    };
    for (const DateCase& c : cases) {
        const LocaleFormat format(QString::fromLatin1(c.tag));
        const QString pattern = QString::fromLatin1(c.pattern);
        const QString text =
            c.skeleton ? format.skeleton(time, pattern) : format.date(time, pattern);
        EXPECT_EQ(text.toStdString(), c.expected) << c.tag << " " << c.pattern;
    }
}

// A span names once what its two ends share, in the language's own order:
// the month and year of days in one month, the year of days in one year.
TEST(LocaleFormat, WritesASpanOfDaysAsTheLanguageDoes) {
    // The start stays fixed while each row's end moves into the same month, a later month or the
    // next year, which decides how much of the start date is written out.
    const QDate from(2026, 2, 16);
    const struct {
        const char* tag;
        QDate to;
        const char16_t* span;
    } cases[] = {
        {"ro_RO", QDate(2026, 2, 18), u"16–18 feb. 2026"},
        {"ro_RO", QDate(2026, 3, 15), u"16 feb.\u2009–\u200915 mar. 2026"},
        {"ro_RO", QDate(2027, 1, 12), u"16 feb. 2026\u2009–\u200912 ian. 2027"},
        {"de", QDate(2026, 3, 15), u"16. Feb.\u2009–\u200915. März 2026"},
        {"en", QDate(2027, 1, 12), u"Feb 16, 2026\u2009–\u2009Jan 12, 2027"},
        {"hu", QDate(2026, 3, 15), u"2026. febr. 16. – márc. 15."},
        {"ja", QDate(2026, 3, 15), u"2026年2月16日～3月15日"},
        {"ar", QDate(2026, 3, 15), u"16 فبراير – 15 مارس، 2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleFormat(QString::fromLatin1(c.tag)).interval(from, c.to, u"yMMMd"_qs),
                  QString::fromUtf16(c.span))
            << c.tag << " " << c.to.toString(Qt::ISODate).toStdString();
    // Equal ends collapse to a single date, with no dash.
    EXPECT_EQ(LocaleFormat(u"ro_RO"_qs).interval(from, from, u"yMMMd"_qs), u"16 feb. 2026");
}

TEST(LocaleFormat, WritesADateAtLocalMidnight) {
    // The hour and minute in the pattern expose the time given to a bare date. This day is the
    // last Sunday of March, when European clocks go forward, so a wrong offset could show as
    // another hour.
    EXPECT_EQ(LocaleFormat(u"ro_RO"_qs).date(QDate(2026, 3, 29), u"d.MM.yyyy HH:mm"_qs),
              u"29.03.2026 00:00");
}

TEST(LocaleFormat, WritesNumbersWithTheLocalesSeparators) {
    // The last two arguments are the fewest and the most fraction digits: 0 and 2 round .678 to
    // 68, while 1 and 1 make 72 read "72.0".
    EXPECT_EQ(LocaleFormat(u"ro_RO"_qs).number(12345.678, 0, 2), u"12.345,68");
    EXPECT_EQ(LocaleFormat(u"en_US"_qs).number(12345.678, 0, 2), u"12,345.68");
    EXPECT_EQ(LocaleFormat(u"de"_qs).number(36.6, 1, 1), u"36,6");
    EXPECT_EQ(LocaleFormat(u"en_US"_qs).number(72, 1, 1), u"72.0");
    EXPECT_EQ(LocaleFormat(u"fr_FR"_qs).number(-1500), u"-1\u202F500");
    // Halves round away from zero, as the weights and their changes are read.
    EXPECT_EQ(LocaleFormat(u"en_US"_qs).number(0.05, 1, 1), u"0.1");
    // Rounding halves to the even digit would give -72,4 here, and 0.0 for the 0.05 above.
    EXPECT_EQ(LocaleFormat(u"ro_RO"_qs).number(-72.45, 1, 1), u"-72,5");
}

// The Arabic texts hold ASCII digits and Gregorian dates; ICU would write
// Arabic-Indic digits for these tags, and Hijri dates for Saudi Arabia.
// Each language's own separators and last joint; one item stands alone.
TEST(LocaleFormat, ListsItemsAsTheLanguageDoes) {
    const QStringList three{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const struct {
        const char* tag;
        const char16_t* listed;
    } cases[] = {
        {"en", u"A, B, and C"},
        {"ro_RO", u"A, B și C"},
        {"zh", u"A、B和C"},
        {"ja", u"A、B、C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleFormat(QString::fromLatin1(c.tag)).list(three),
                  QString::fromUtf16(c.listed))
            << c.tag;
    EXPECT_EQ(LocaleFormat(QStringLiteral("de")).list({QStringLiteral("A")}), QStringLiteral("A"));
}

TEST(LocaleFormat, WritesArabicTagsInAsciiDigitsAndTheGregorianCalendar) {
    const QDateTime time(QDate(2026, 12, 15), QTime(9, 5));
    for (const char* tag : {"ar", "ar_EG", "ar_SA"}) {
        SCOPED_TRACE(tag);
        const LocaleFormat format(QString::fromLatin1(tag));
        EXPECT_EQ(format.date(time, u"d MMMM y"_qs), u"15 ديسمبر 2026");
        EXPECT_EQ(format.skeleton(time, u"yMMMd"_qs), u"15 ديسمبر 2026");
        EXPECT_EQ(format.skeleton(time, u"jm"_qs), u"9:05 ص");
        EXPECT_EQ(format.number(12345.678, 0, 2), u"12,345.68");
    }
}

} // namespace
