/*
 * Checks the functions behind the streak card without painting anything: how a JournalStreak
 * becomes seven marked days, a headline and a message, and which sizes and outlines the seal and
 * the sunflower get. streakOn() builds the input, weekOf() lays out the week and marks() turns it
 * into a short string to compare. The expected texts depend on the current locale, which the tests
 * share, so a test sets the one it needs before asking for a text.
 */
#include "features/wellbeing/seal_painter.h"
#include "features/wellbeing/streak_week.h"
#include "features/wellbeing/sunflower_painter.h"

#include "l10n/current_locale_guard.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// The count and loggedToday are taken as given and not worked out from the days, so a test can
// claim a streak of 6 with a single date in the set.
JournalStreak streakOn(QDate today, std::initializer_list<QDate> days, qint64 current = 0,
                       bool loggedToday = false) {
    JournalStreak streak;
    streak.today = today;
    streak.current = current;
    streak.loggedToday = loggedToday;
    for (const QDate& day : days)
        streak.days.insert(day);
    return streak;
}

// Uses the mark's numeric value as an index into DMOF, so the enum has to keep the order done,
// missed, open, future, starting at 0.
QString marks(const std::vector<WeekDay>& week) {
    QString text;
    for (const WeekDay& day : week)
        text += QStringLiteral("DMOF").at(static_cast<int>(day.mark));
    return text;
}

TEST(StreakWeek, RunsFromMondayAndMarksEachDay) {
    struct Case {
        const char* name;
        JournalStreak streak;
        QDate monday;
        const char* marks; // D done, M missed, O open, F future
    };
    const QDate sunday(2026, 3, 29);
    const QDate firstOfApril(2026, 4, 1); // a Wednesday
    // In the first case the week starts on the 23rd, before the first logged day, and gets F as a
    // future day would. The 24th, 25th and 27th are logged, the 26th and 28th are missed, and
    // today, the 29th, is still open: FDDMDMO.
    const Case cases[] = {
        {"a Sunday shows the six days before it",
         streakOn(sunday, {QDate(2026, 3, 24), QDate(2026, 3, 25), QDate(2026, 3, 27)}),
         QDate(2026, 3, 23), "FDDMDMO"},
        {"the first days of a month start in the previous one",
         streakOn(firstOfApril, {QDate(2026, 3, 30), firstOfApril}, 1, true), QDate(2026, 3, 30),
         "DMDFFFF"},
        {"no logged day is never missed", streakOn(firstOfApril, {}), QDate(2026, 3, 30),
         "FFOFFFF"},
        {"a day before the first logged one is not missed", streakOn(sunday, {QDate(2026, 3, 26)}),
         QDate(2026, 3, 23), "FFFDMMO"},
    };
    for (const Case& c : cases) {
        const std::vector<WeekDay> week = weekOf(c.streak);
        // An ASSERT, because front() below needs a week that is not empty.
        ASSERT_EQ(week.size(), 7u) << c.name;
        EXPECT_EQ(week.front().date, c.monday) << c.name;
        EXPECT_EQ(marks(week), QString::fromLatin1(c.marks)) << c.name;
        for (const WeekDay& day : week)
            EXPECT_EQ(day.isToday, day.date == c.streak.today) << c.name;
    }
}

using StreakTexts = zivazivu::testing::CurrentLocaleTest;

TEST_F(StreakTexts, HeadlineAndMessageFollowTheStreakAndTheNote) {
    CurrentLocale::set(u"en"_qs, u"GB"_qs);
    const QDate today(2026, 3, 29);
    struct Case {
        JournalStreak streak;
        bool hasNote;
        const char* headline;
        const char* message;
    };
    // The second and third cases hold the same streak and differ only in the note, which changes
    // the headline from the count to the first-day wording.
    const Case cases[] = {
        {streakOn(today, {}, 0), false, "Start a streak",
         "Note a symptom, a mood or a measurement to start a streak."},
        {streakOn(today, {today}, 1, true), true, "First day of the streak", nullptr},
        {streakOn(today, {today}, 1, true), false, "1 day in a row",
         "First day of the streak. Come back tomorrow too!"},
        {streakOn(today, {today}, 6, true), false, "6 days in a row",
         "You've noted 6 days in a row. Keep it up!"},
        {streakOn(today, {}, 5, false), false, "5 days in a row",
         "Your streak: 5 days. Note something today so you don't lose it."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(streakHeadline(c.streak, c.hasNote), QString::fromUtf8(c.headline));
        // A null message skips the check: streakMessage() does not take the note, so the case
        // after it covers the same streak.
        if (c.message) {
            EXPECT_EQ(streakMessage(c.streak), QString::fromUtf8(c.message));
        }
    }
    // The spaces around the label are trimmed, and a label of nothing but spaces, as in the next
    // line, drops the separator too.
    EXPECT_EQ(noteMessage({StreakNote::mood, u"  Anxious "_qs, {}}), u"Mood noted · Anxious"_qs);
    EXPECT_EQ(noteMessage({StreakNote::dose, u"   "_qs, {}}), u"Dose ticked"_qs);
}

TEST_F(StreakTexts, TheDaysTextUsesTheLanguagesPluralsBeyondOne) {
    // Romanian goes by the last two digits: 19 takes plain "zile", 20 needs "de" before it, and
    // 101 ends in 01 and so goes without "de" again.
    const std::pair<qint64, const char*> cases[] = {
        {1, "1 zi"}, {2, "2 zile"}, {19, "19 zile"}, {20, "20 de zile"}, {101, "101 zile"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(zileLabel(n), QString::fromUtf8(text)) << n;
    EXPECT_EQ(dayLetters().size(), 7);
    CurrentLocale::set(u"en"_qs, u"GB"_qs);
    EXPECT_EQ(zileLabel(1), u"1 day"_qs);
    EXPECT_EQ(dayNames().front(), u"Mon"_qs);
    EXPECT_EQ(dayLetters().back(), u"S"_qs);
    // Every Chinese short day name starts with "周": the letters are the days' own.
    CurrentLocale::set(u"zh"_qs, u"CN"_qs);
    EXPECT_EQ(dayLetters().front(), u"一"_qs);
    EXPECT_EQ(dayLetters().back(), u"日"_qs);
}

TEST(StreakSeal, DrawsItsOptionalStepsOnlyWhereTheyShow) {
    EXPECT_EQ(sealSteps(24), (SealSteps{false, false, false}));
    EXPECT_EQ(sealSteps(30), (SealSteps{false, false, true}));
    EXPECT_EQ(sealSteps(36), (SealSteps{true, false, true}));
    EXPECT_EQ(sealSteps(56), (SealSteps{true, true, true}));
    // As shares of the 56 px seal these are 0.4, 0.34 and 0.26; a fourth digit shrinks the number
    // no further.
    const std::pair<int, double> sizes[] = {{1, 22.4}, {2, 19.04}, {3, 14.56}, {4, 14.56}};
    for (const auto& [digits, size] : sizes)
        EXPECT_DOUBLE_EQ(sealNumberSize(56, digits), size) << digits;
}

TEST(StreakSeal, OutlinesFourteenLobesBetween91And97PerCentOfTheRadius) {
    const QPainterPath outline = sealOutline({28, 28}, 28);
    // One starting point and 336 more, which is 24 for each of the fourteen lobes.
    ASSERT_EQ(outline.elementCount(), 337);
    // Both start outside the expected band, on the far side, so the first point already replaces
    // them.
    double nearest = 1;
    double farthest = 0;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPointF point(outline.elementAt(i).x - 28, outline.elementAt(i).y - 28);
        const double r = std::hypot(point.x(), point.y()) / 28;
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
    }
    EXPECT_NEAR(nearest, 0.91, 1e-9);
    EXPECT_NEAR(farthest, 0.97, 1e-9);
}

TEST(Sunflower, BreathesBetweenItsPetalRadiiAndStandsStillUnderReducedMotion) {
    EXPECT_DOUBLE_EQ(petalOuterRadius(20, 0), 0.93 * 20);
    // The radius swings 3.5 per cent about 0.93: 0.93 × 1.035 is 0.96255 and 0.93 × 0.965 is
    // 0.89745. A peak at 1/16 and a trough at 3/16 fit a sine with four periods per unit of
    // progress.
    EXPECT_NEAR(petalOuterRadius(20, 1.0 / 16), 0.96255 * 20, 1e-9);
    EXPECT_NEAR(petalOuterRadius(20, 3.0 / 16), 0.89745 * 20, 1e-9);
    // Under reduced motion the given 0.6 is ignored for a fixed 0.08.
    EXPECT_DOUBLE_EQ(sunflowerProgress(true, 0.6), 0.08);
    EXPECT_DOUBLE_EQ(sunflowerProgress(false, 0.6), 0.6);
}

} // namespace
