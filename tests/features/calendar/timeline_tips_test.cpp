/*
 * Compares the full text of the timeline's tips for symptom series, conditions, medications,
 * single intake days and appointments. Entries are first turned into spans against a fixed today,
 * and the tip functions then write the span's days, counts and state as one string. The wording
 * follows the current locale and the days follow the local time zone, so the fixture sets both
 * before a test builds its entries.
 */
#include "features/calendar/timeline_tips.h"

#include "l10n/current_locale.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Tuesday 15 December 2026.
const QDate kTipsToday(2026, 12, 15);

QDateTime tipAt(QDate day, int hour = 12) {
    return QDateTime(day, QTime(hour, 0), Qt::LocalTime);
}

class TimelineTips : public ::testing::Test {
protected:
    TimelineTips() { CurrentLocale::set(u"en"_s, u"US"_s); }
    ~TimelineTips() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    // Three notes over two days, one of them without a rating: the tips must count all three as
    // entries and take the worst, 7, from the rated ones.
    static SymptomSeriesEntry series(QString status, std::optional<QString> closedBy) {
        SymptomSeriesEntry s;
        s.name = u"Tuse"_s;
        s.status = std::move(status);
        s.closedBy = std::move(closedBy);
        s.startedAt = tipAt(QDate(2026, 12, 12), 9);
        s.lastAt = tipAt(QDate(2026, 12, 13), 20);
        s.notes = {{tipAt(QDate(2026, 12, 12)), 3},
                   {tipAt(QDate(2026, 12, 13)), 7},
                   {tipAt(QDate(2026, 12, 13), 21), std::nullopt}};
        return s;
    }

    // The active flag follows from the end date, so a condition with an end is never marked
    // active.
    static ConditionEntry condition(QString status, std::optional<QDate> end = std::nullopt) {
        ConditionEntry c;
        c.name = u"Migrenă"_s;
        c.status = std::move(status);
        c.onsetDate = tipAt(QDate(2012, 3, 1), 0);
        c.isActive = !end;
        if (end)
            c.endDate = tipAt(*end, 0);
        return c;
    }

    ScopedTimeZone zone{"Europe/Bucharest"};
};

} // namespace

TEST_F(TimelineTips, ASeriesTellsItsDaysEntriesWorstAndWhoClosedIt) {
    const std::optional<ConditionEntry> migraine = condition(u"chronic"_s);
    EXPECT_EQ(seriesTip(SeriesSpan(series(u"open"_s, std::nullopt), kTipsToday), migraine),
              u"Tuse · Dec 12 – today (ongoing)\n3 entries · worst 7/10 · Migrenă"_s);
    // An open series reads "today (ongoing)" where a closed one names its last day. The closing
    // line appears for a series closed by the user, but not for the one closed by the system
    // below.
    EXPECT_EQ(seriesTip(SeriesSpan(series(u"closed"_s, u"user"_s), kTipsToday), std::nullopt),
              u"Tuse · Dec 12 – Dec 13\n3 entries · worst 7/10\nClosed by you"_s);
    SymptomSeriesEntry unrated = series(u"closed"_s, u"system"_s);
    // With no rating at all the "worst" part is left out, and a single note is written as "1
    // entry".
    unrated.notes = {{tipAt(QDate(2026, 12, 13)), std::nullopt}};
    EXPECT_EQ(seriesTip(SeriesSpan(unrated, kTipsToday), std::nullopt),
              u"Tuse · Dec 12 – Dec 13\n1 entry"_s);
}

TEST_F(TimelineTips, ConditionsTellTheirPeriod) {
    // A chronic condition gives only the month and year of its onset, an active one the full date.
    // A finished one names both days and its status.
    EXPECT_EQ(conditionTip(condition(u"chronic"_s), kTipsToday),
              u"Migrenă · chronic since Mar 2012"_s);
    EXPECT_EQ(conditionTip(condition(u"active"_s), kTipsToday),
              u"Migrenă · since Mar 1, 2012 · ongoing"_s);
    ConditionEntry ended = condition(u"resolved"_s, QDate(2026, 11, 20));
    ended.onsetDate = tipAt(QDate(2026, 11, 3), 0);
    EXPECT_EQ(conditionTip(ended, kTipsToday), u"Migrenă · Nov 3 – Nov 20 · Resolved"_s);
}

TEST_F(TimelineTips, MedicationsTellTheirPeriodAndDoses) {
    MedicationEntry paracetamol;
    paracetamol.id = 5;
    paracetamol.name = u"Paracetamol"_s;
    paracetamol.strength = u"500 mg"_s;
    std::vector<MedicationIntakeEntry> intakes(3);
    for (MedicationIntakeEntry& intake : intakes)
        intake.medicationId = 5;
    // 06:00 and 16:00 UTC are 08:00 and 18:00 in Bucharest, so both doses fall on 10 December and
    // the third is alone on the 12th.
    intakes[0].takenAt = QDateTime(QDate(2026, 12, 10), QTime(6, 0), Qt::UTC);
    intakes[1].takenAt = QDateTime(QDate(2026, 12, 10), QTime(16, 0), Qt::UTC);
    intakes[2].takenAt = QDateTime(QDate(2026, 12, 12), QTime(6, 0), Qt::UTC);
    const MedicationSpan asNeeded(paracetamol, intakes, kTipsToday);
    EXPECT_EQ(medicationTip(asNeeded), u"Paracetamol 500 mg · taken as needed · 3 doses logged"_s);
    // The tip of a day repeats the medication's own and adds a line for that day. The line gives a
    // dose count for two doses but only the date for one.
    EXPECT_EQ(capsuleTip(asNeeded, QDate(2026, 12, 10)),
              u"Paracetamol 500 mg · taken as needed · 3 doses logged\nDec 10 · 2 doses logged"_s);
    EXPECT_EQ(capsuleTip(asNeeded, QDate(2026, 12, 12)),
              u"Paracetamol 500 mg · taken as needed · 3 doses logged\nDec 12"_s);

    MedicationEntry levothyroxine;
    levothyroxine.name = u"Levotiroxină"_s;
    levothyroxine.status = u"active"_s;
    levothyroxine.startDate = tipAt(QDate(2021, 5, 20), 0);
    // No intakes are passed, so the tip has no dose part. The span is built anew after the status
    // and end date change below.
    EXPECT_EQ(medicationTip(MedicationSpan(levothyroxine, {}, kTipsToday)),
              u"Levotiroxină · since May 20 · ongoing"_s);
    levothyroxine.status = u"stopped"_s;
    levothyroxine.endDate = tipAt(QDate(2026, 6, 1), 0);
    EXPECT_EQ(medicationTip(MedicationSpan(levothyroxine, {}, kTipsToday)),
              u"Levotiroxină · May 20 – Jun 1"_s);
}

TEST_F(TimelineTips, AnAppointmentIsComingUpUntilItsStart) {
    CalendarScheduledEvent visit;
    visit.title = u"Control"_s;
    visit.startTime = QDateTime(kTipsToday, QTime(17, 0), Qt::LocalTime);
    // The start itself already counts as past: 16:59 is still coming up, 17:00 took place.
    EXPECT_EQ(appointmentTip(visit, QDateTime(kTipsToday, QTime(16, 59), Qt::LocalTime)),
              u"Control · Dec 15 · coming up"_s);
    EXPECT_EQ(appointmentTip(visit, QDateTime(kTipsToday, QTime(17, 0), Qt::LocalTime)),
              u"Control · Dec 15 · took place"_s);
}
