/*
 * Checks the calendar's rules as plain functions: windows of time, the month grid, the lists of
 * entries, and the texts and colours of cards and badges. No server or page takes part; dates go
 * in as arguments, and so does the present moment where a rule needs it. Local times depend on the
 * process's time zone, which the fixture holds at Bucharest during a test. Tests that compare
 * translated texts set the language before they ask for them.
 */
#include "features/calendar/calendar_dates.h"
#include "features/calendar/calendar_entries.h"
#include "features/calendar/category_colors.h"
#include "features/calendar/event_views.h"

#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ScopedTimeZone;

namespace {

// Read in the process's time zone, so it gives a fixed moment only while the fixture's zone is in
// force.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

// Fields not set here keep their defaults, such as an own entry without an end. Without mirror it
// is an event of the server, keyed ev-1 for id 1; with the mirror "symptom" the same id is keyed
// symptom-1.
CalendarScheduledEvent entry(qint64 id, EventCategory category, QDateTime start,
                             std::optional<QString> mirror = std::nullopt) {
    CalendarScheduledEvent e;
    e.id = id;
    e.category = category;
    e.startTime = start;
    e.mirrorSource = mirror;
    return e;
}

QStringList keysOf(const Entries& entries) {
    QStringList keys;
    for (const auto& e : entries)
        keys << identityKey(e);
    return keys;
}

class CalendarRules : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Europe/Bucharest"};
};

} // namespace

// A Monday maps to itself and a Sunday goes back six days. 30 March and 26 October are the Sundays
// on which the clocks change, and 1 January 2026 reaches back into the old year.
TEST_F(CalendarRules, AWeekStartsOnItsMondayAtMidnightAcrossClockChanges) {
    struct Case {
        QDate day;
        QDate monday;
    } cases[] = {
        {{2025, 10, 1}, {2025, 9, 29}},   {{2025, 10, 5}, {2025, 9, 29}},
        {{2025, 10, 6}, {2025, 10, 6}},   {{2025, 3, 30}, {2025, 3, 24}},
        {{2025, 10, 26}, {2025, 10, 20}}, {{2026, 1, 1}, {2025, 12, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(weekStartOf(c.day), c.monday);
        EXPECT_EQ(weekWindow(weekStartOf(c.day)).start.time(), QTime(0, 0));
    }
}

TEST_F(CalendarRules, TheWeekWindowEndsAtTheNextMondayWhichBelongsToTheNextWeek) {
    // The start is included and the end is not: 23:59 on Sunday is held, midnight on Monday is
    // not, so an entry cannot fall into two weeks.
    const TimeWindow week = weekWindow(QDate(2025, 9, 29));
    EXPECT_EQ(week.start, at(2025, 9, 29));
    EXPECT_EQ(week.end, at(2025, 10, 6));
    EXPECT_TRUE(week.holds(at(2025, 10, 5, 23, 59)));
    EXPECT_FALSE(week.holds(at(2025, 10, 6)));
    // The autumn week has 169 hours and still ends at a Monday midnight.
    const TimeWindow autumn = weekWindow(QDate(2025, 10, 20));
    EXPECT_EQ(autumn.end, at(2025, 10, 27));
    // Seven days of 24 hours plus the repeated one. An end found by adding 168 hours would fall at
    // 23:00 on Sunday.
    EXPECT_EQ(autumn.start.secsTo(autumn.end), 169 * 3600);
}

// The end is the midnight that begins that last day, so entries of the next month fall inside the
// window too. December runs into the next year, and January 2026 ends on 28 February.
TEST_F(CalendarRules, TheMonthWindowRunsToTheLastDayOfTheNextMonth) {
    const TimeWindow march = monthWindow(QDate(2025, 3, 17));
    EXPECT_EQ(march.start, at(2025, 3, 1));
    EXPECT_EQ(march.end, at(2025, 4, 30));
    EXPECT_EQ(monthWindow(QDate(2025, 12, 1)).end, at(2026, 1, 31));
    EXPECT_EQ(monthWindow(QDate(2026, 1, 1)).end, at(2026, 2, 28));
}

// Empty cells pad the first and last rows to seven. March 2026 begins on a Sunday: 6 empty cells
// and 31 days make 37, rounded up to 42. February's 6 and 28 make 34, so 35.
TEST_F(CalendarRules, MonthGridsStartOnMondayAndFillTheirLastRow) {
    struct Case {
        QDate month;
        int leading;
        std::size_t cells;
    } cases[] = {
        {{2025, 9, 1}, 0, 35},
        {{2026, 3, 1}, 6, 42},
        {{2026, 2, 1}, 6, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
        const auto grid = monthGrid(c.month);
        ASSERT_EQ(grid.size(), c.cells);
        for (int i = 0; i < c.leading; ++i)
            EXPECT_FALSE(grid[std::size_t(i)]);
        EXPECT_EQ(grid[std::size_t(c.leading)], QDate(c.month.year(), c.month.month(), 1));
    }
    const auto september = monthGrid(QDate(2025, 9, 1));
    // September 2025 begins on a Monday, so cell i holds day i + 1, and cells 30 to 34 stay empty.
    EXPECT_EQ(september[28], QDate(2025, 9, 29));
    EXPECT_EQ(september[29], QDate(2025, 9, 30));
    for (std::size_t i = 30; i < 35; ++i)
        EXPECT_FALSE(september[i]);
}

TEST_F(CalendarRules, TheAddButtonProposesNineOrTheNextFullHourToday) {
    const QDateTime now = at(2025, 10, 1, 14, 20);
    EXPECT_EQ(proposedStart(QDate(2025, 10, 1), now), at(2025, 10, 1, 15));
    EXPECT_EQ(proposedStart(QDate(2025, 10, 3), now), at(2025, 10, 3, 9));
    // From 23:40 the next full hour is midnight, so the proposal moves to the day after the one
    // chosen.
    EXPECT_EQ(proposedStart(QDate(2025, 10, 1), at(2025, 10, 1, 23, 40)), at(2025, 10, 2));
}

TEST_F(CalendarRules, TheDayListShowsEachEntryOnceAndLeavesOutDeletedOnes) {
    const QDateTime morning = at(2025, 10, 1, 9);
    CalendarScheduledEvent deleted = entry(3, EventCategory::appointment, morning.addSecs(60));
    deleted.deletedAt = morning;
    // The medication and the symptom share id 1 but differ in source, so both stay, while the
    // repeated medication is dropped. The symptom comes out first because it starts an hour
    // earlier.
    const Entries given{entry(1, EventCategory::medication, morning.addSecs(3600)),
                        entry(1, EventCategory::symptom, morning, u"symptom"_s), deleted,
                        entry(2, EventCategory::analysis, at(2025, 10, 2, 9)),
                        entry(1, EventCategory::medication, morning.addSecs(3600))};
    EXPECT_EQ(keysOf(eventsOfDay(QDate(2025, 10, 1), given)),
              (QStringList{u"symptom-1"_s, u"ev-1"_s}));
}

TEST_F(CalendarRules, UpcomingHoldsServerVisitsTestsAndMedicationFromToday) {
    // The limit is the start of today and not the present moment: entry 1 at 08:00 stays although
    // it is noon, and entry 8 of yesterday goes.
    const QDateTime now = at(2025, 10, 1, 12);
    CalendarScheduledEvent platform = entry(5, EventCategory::appointment, at(2025, 10, 9, 9));
    platform.fromPlatform = true;
    // The category alone does not decide: entry 7 is an appointment but a mirror, so it is left
    // out, while entry 5 from the platform stays in.
    const Entries given{
        entry(1, EventCategory::appointment, at(2025, 10, 1, 8)),
        entry(2, EventCategory::medication, at(2025, 10, 2, 8)),
        entry(3, EventCategory::symptom, at(2025, 10, 2, 8)),
        entry(4, EventCategory::emergency, at(2025, 10, 2, 9)),
        entry(6, EventCategory::mood, at(2025, 10, 3, 9), u"mood"_s),
        entry(7, EventCategory::appointment, at(2025, 10, 3, 9), u"busy"_s),
        entry(8, EventCategory::analysis, at(2025, 9, 30, 9)),
        platform,
    };
    EXPECT_EQ(keysOf(upcomingOf(given, now)), (QStringList{u"ev-1"_s, u"ev-2"_s, u"ev-5"_s}));
}

TEST_F(CalendarRules, ADayShowsTheFirstThreeCategoriesItMeets) {
    const QDateTime day = at(2025, 10, 1, 8);
    // The two moods share one dot, symptom and analysis take the other two, and emergency is left
    // out as the fourth category.
    const Entries given{entry(1, EventCategory::mood, day),
                        entry(2, EventCategory::mood, day.addSecs(60)),
                        entry(3, EventCategory::symptom, day.addSecs(120)),
                        entry(4, EventCategory::analysis, day.addSecs(180)),
                        entry(5, EventCategory::emergency, day.addSecs(240)),
                        entry(6, EventCategory::weight, at(2025, 11, 1, 8))};
    const std::vector<QColor> dots = dotColorsForDay(QDate(2025, 10, 1), given);
    EXPECT_EQ(dots,
              (std::vector<QColor>{CalendarCategoryColors::of(EventCategory::mood).accent,
                                   CalendarCategoryColors::of(EventCategory::symptom).accent,
                                   CalendarCategoryColors::of(EventCategory::analysis).accent}));
    // Entries are counted here, not categories, so both moods count; the weight entry of 1
    // November does not.
    EXPECT_EQ(countInMonth(QDate(2025, 10, 1), given), 5);
    EXPECT_TRUE(dotColorsForDay(QDate(2025, 10, 2), given).empty());
}

TEST_F(CalendarRules, TheDaysLeftCountCalendarDaysAlsoOverAClockChange) {
    CurrentLocale::set(QLocale(u"en"_s));
    const auto t = T();
    // The night of 25 to 26 October 2025 has 25 hours.
    const QDate today(2025, 10, 25);
    // The difference is between dates, not hours: 00:30 on the 26th is tomorrow, though only an
    // hour after 23:30. The colours are checked at their edges: 3 days has the same colour as
    // tomorrow, 7 days another, and 8 days the category's accent.
    struct Case {
        QDateTime start;
        QString text;
        QColor color;
    } cases[] = {
        {at(2025, 10, 25, 23, 30), t->today(), kCalendarBlue},
        {at(2025, 10, 26, 0, 30), t->eccMaine(), QColor(0xF59E0B)},
        {at(2025, 10, 24, 23, 59), t->eccTrecut(), QColor(0xEF4444)},
        {at(2025, 10, 28, 9), u"3 days"_s, QColor(0xF59E0B)},
        {at(2025, 11, 1, 9), u"7 days"_s, QColor(0x06B6D4)},
        {at(2025, 11, 2, 9), u"8 days"_s,
         CalendarCategoryColors::of(EventCategory::analysis).accent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        const DaysBadge badge =
            daysRemainingBadge(entry(1, EventCategory::analysis, c.start), today, *t);
        EXPECT_EQ(badge.text, c.text);
        EXPECT_EQ(badge.color, c.color);
    }
}

TEST_F(CalendarRules, CardsWriteTimesRemindersAndOwners) {
    CurrentLocale::set(QLocale(u"en"_s));
    const auto t = T();
    CalendarScheduledEvent e = entry(1, EventCategory::appointment, at(2025, 10, 1, 9, 30));
    // Without an end, neither the separator nor a second time is written.
    EXPECT_EQ(timeRange(e, u" - "_s), u"09:30"_s);
    e.endTime = at(2025, 10, 1, 10, 15);
    EXPECT_EQ(timeRange(e, u" - "_s), u"09:30 - 10:15"_s);
    EXPECT_EQ(timeRange(e, u" → "_s), u"09:30 → 10:15"_s);
    EXPECT_EQ(ownerName(e), QString());
    e.isOwn = false;
    // Another person's entry without a name gives an empty text.
    EXPECT_EQ(ownerName(e), QString());
    e.profileName = u"Ioana Popescu"_s;
    EXPECT_EQ(ownerName(e), u"Ioana Popescu"_s);
}

// An upcoming card's day and month are written as each language writes them.
TEST_F(CalendarRules, CardsWriteTheirDayAsTheLanguageDoes) {
    const CalendarScheduledEvent e = entry(1, EventCategory::appointment, at(2026, 12, 31, 9));
    struct Case {
        const char* language;
        const char* day;
    };
    for (const Case& c : {Case{"ro", "31 dec."}, Case{"de", "31. Dez."}, Case{"en", "Dec 31"}}) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QLocale(QString::fromLatin1(c.language)));
        // Texts and formats both come from the current locale, so it has to be set before this
        // line. The entry's own date is passed as today, and the label is still a written date.
        const QVariantMap view = entryView(e, *T(), LocaleFormat::current(), e.startTime.date());
        EXPECT_EQ(view.value(u"dateLabel"_s).toString(), QString::fromUtf8(c.day));
    }
}

TEST_F(CalendarRules, EveryCategoryHasItsOwnGlyphAndTheDarkCardsKeepTheirAccent) {
    QSet<QString> glyphs;
    // The loop counts on the categories being numbered from 0 with busy as the last; one added
    // after busy would not be reached.
    for (int i = 0; i <= static_cast<int>(EventCategory::busy); ++i) {
        const auto category = static_cast<EventCategory>(i);
        EXPECT_FALSE(categoryGlyph(category).isEmpty()) << i;
        glyphs.insert(categoryGlyph(category));
        EXPECT_EQ(EventCardColors::of(category, true).accent,
                  EventCardColors::of(category, false).accent);
        EXPECT_NE(EventCardColors::of(category, true).background,
                  EventCardColors::of(category, false).background);
    }
    // A glyph used by two categories would leave fewer than eight in the set.
    EXPECT_EQ(glyphs.size(), 8);
    EXPECT_EQ(EventCardColors::of(EventCategory::mood, true).background, QColor(0x4F4328));
}
