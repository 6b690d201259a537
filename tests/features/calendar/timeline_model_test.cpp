/*
 * Checks the timeline's data side: how series, medications and conditions become spans of whole
 * days, how a window filters them into sorted rows, and how the next symptom check and its last
 * note are found. Small builders make entries with days relative to a fixed today, which is then
 * passed on to the spans and to buildTimelineRows. The shape helper turns the resulting rows into
 * strings, so one comparison covers their kind, title, nesting and order. Which day a moment falls
 * on depends on the local time zone, so the fixture holds Bucharest's for each test.
 */
#include "features/calendar/timeline_model.h"

#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace Qt::StringLiterals;

namespace {

// Tuesday 15 December 2026.
const QDate kToday(2026, 12, 15);

// The time is local, so it must be called inside a test, once the fixture has set the zone. The
// default of noon keeps the moment well away from either midnight.
QDateTime at(QDate day, int hour = 12) {
    return QDateTime(day, QTime(hour, 0), Qt::LocalTime);
}

// An empty severity stands for a note that was written without a rating.
SeriesNote note(QDate day, std::optional<qint64> severity, int hour = 12) {
    return {at(day, hour), severity};
}

// The series runs from 09:00 on its first day to 18:00 on its last. It is open unless a status is
// given, and an open series reaches today whatever its last day is, so tests that need a fixed end
// pass "closed".
SymptomSeriesEntry series(qint64 id, const QString& name, QDate start, QDate last,
                          std::vector<SeriesNote> notes = {}, std::vector<qint64> conditions = {},
                          QString status = u"open"_s) {
    SymptomSeriesEntry s;
    s.id = id;
    s.name = name;
    s.status = status;
    s.startedAt = at(start, 9);
    s.lastAt = at(last, 18);
    s.notes = std::move(notes);
    s.conditionIds = std::move(conditions);
    return s;
}

// The status text and the active flag are set separately, so a caller that passes "resolved" has
// to pass false as well.
ConditionEntry timelineCondition(qint64 id, const QString& name, QDate onset,
                                 QString status = u"active"_s, bool active = true) {
    ConditionEntry c;
    c.id = id;
    c.name = name;
    c.status = status;
    c.onsetDate = at(onset, 0);
    c.isActive = active;
    return c;
}

// The hour is in UTC, unlike the local hours of the other builders. The default of 8 is 10:00 in
// Bucharest in winter and 11:00 in summer, so the day stays the same in both zones.
MedicationIntakeEntry intake(qint64 medication, QDate day, int utcHour = 8) {
    MedicationIntakeEntry i;
    i.medicationId = medication;
    i.takenAt = QDateTime(day, QTime(utcHour, 0), Qt::UTC);
    return i;
}

// A medication without a status is one taken as needed; any status used in these tests makes its
// span continuous.
MedicationEntry medication(qint64 id, const QString& name, std::optional<QString> status) {
    MedicationEntry m;
    m.id = id;
    m.name = name;
    m.status = std::move(status);
    return m;
}

// Regions are titled with their enum number, so the expected rows can be built from BodyRegion
// without any translated names.
const TimelineRowTexts kTexts{
    u"Medications"_s, u"Not linked to a timelineCondition"_s, u"Treatments"_s,
    [](BodyRegion region) { return QString::number(static_cast<int>(region)); }};

// Each row as kind letter and its title, so that a whole list reads at once.
QStringList shape(const std::vector<TimelineRow>& rows) {
    QStringList out;
    for (const TimelineRow& row : rows) {
        // The kind tells which fields of a row may be read: condition is dereferenced for
        // condition rows alone, and medication for medication rows alone.
        switch (row.kind) {
        case TimelineRowKind::appointments:
            out << u"A"_s;
            break;
        case TimelineRowKind::group:
            out << u"G:"_s + row.label;
            break;
        case TimelineRowKind::condition:
            out << u"C:"_s + row.condition->name;
            break;
        case TimelineRowKind::symptom:
            out << (row.nested ? u"  S:"_s : u"S:"_s) + row.name();
            // Two leading spaces mark a row nested under a condition, so the same symptom reads
            // differently inside and outside a condition.
            break;
        case TimelineRowKind::medication:
            out << (row.nested ? u"  M:"_s : u"M:"_s) + row.medication->medication.name;
            break;
        }
    }
    return out;
}

class TimelineModel : public ::testing::Test {
protected:
    // As a member it covers the whole life of each test, including the entries built in it.
    ScopedTimeZone zone{"Europe/Bucharest"};
};

} // namespace

// The window ends two days after today for each week of zoom, shifted by the offset, and starts 7
// * weeks - 1 days before its end. For 16 weeks at -56 the end is 32 - 56 = -24 and the start is
// -24 - 111 = -135.
TEST_F(TimelineModel, WindowsReachFromTheZoomAndOffset) {
    struct Case {
        int weeks;
        qint64 offset;
        QDate from;
        QDate to;
    };
    const Case cases[] = {
        {2, 0, kToday.addDays(-9), kToday.addDays(4)},
        {1, 0, kToday.addDays(-4), kToday.addDays(2)},
        {4, 0, kToday.addDays(-19), kToday.addDays(8)},
        {16, -56, kToday.addDays(-56 + 32 - 111), kToday.addDays(-24)},
        {2, 14, kToday.addDays(5), kToday.addDays(18)},
    };
    for (const Case& c : cases) {
        const TimelineWindow window = TimelineWindow::around(kToday, c.weeks, c.offset);
        EXPECT_EQ(window.days, 7 * c.weeks);
        EXPECT_EQ(window.from, c.from) << c.weeks << " weeks at " << c.offset;
        EXPECT_EQ(window.to(), c.to) << c.weeks << " weeks at " << c.offset;
    }
}

// One week has 7 days, and its half of 3.5 is rounded down to 3; from two weeks on the half is
// exact.
TEST_F(TimelineModel, StepsAreHalfTheWindowInWholeDays) {
    const std::pair<int, int> steps[] = {{1, 3}, {2, 7}, {4, 14}, {8, 28}, {16, 56}};
    for (const auto& [weeks, step] : steps)
        EXPECT_EQ(timelineStep(weeks), step) << weeks;
}

TEST_F(TimelineModel, DaysStayWholeAcrossBothDaylightSavingChanges) {
    // Bucharest moves to summer time on 29 March and back on 25 October 2026.
    const std::pair<QDate, QDate> changes[] = {{QDate(2026, 3, 28), QDate(2026, 3, 29)},
                                               {QDate(2026, 10, 24), QDate(2026, 10, 25)}};
    for (const auto& [before, after] : changes) {
        EXPECT_EQ(daysBetween(before, after), 1);
        EXPECT_EQ(addDays(before, 1), after);
        // On 25 October the day has 25 hours, so 23:30 comes 24.5 hours after its midnight.
        // Counting in steps of 24 hours would put it on the 26th.
        EXPECT_EQ(dayOf(QDateTime(after, QTime(23, 30), Qt::LocalTime)), after);
        // A one-week window starts four days before its today, so that day has index 4 and the day
        // before it index 3, even with the clock change between them.
        const TimelineWindow window = TimelineWindow::around(after, 1, 0);
        EXPECT_EQ(window.indexOf(after), 4);
        EXPECT_EQ(window.indexOf(before), 3);
    }
}

TEST_F(TimelineModel, SeriesSpansEndTodayWhileOpenAndKeepTheWorstOfADay) {
    const QDate noted = kToday.addDays(-3);
    // Two notes fall on the first day, rated 3 and 7, and the day keeps the 7. The series is open,
    // so it ends today although its last note is three days old.
    const SeriesSpan open(series(1, u"Tuse"_s, kToday.addDays(-6), noted,
                                 {note(kToday.addDays(-6), 3, 9), note(kToday.addDays(-6), 7, 20),
                                  note(noted, std::nullopt)}),
                          kToday);
    EXPECT_EQ(open.start, kToday.addDays(-6));
    EXPECT_EQ(open.lastNoted, noted);
    EXPECT_EQ(open.end, kToday);
    EXPECT_EQ(open.severityByDay.at(kToday.addDays(-6)), 7);
    // A day whose note has no rating is still in the map, with an empty value; at() would throw if
    // the day had been left out.
    EXPECT_EQ(open.severityByDay.at(noted), std::nullopt);
    EXPECT_EQ(open.maxSeverity(), 7);

    const SeriesSpan closed(series(2, u"Tuse"_s, kToday.addDays(-6), noted,
                                   {note(noted, std::nullopt)}, {}, u"closed"_s),
                            kToday);
    // Once closed, the series ends on its last noted day. Without any rating the maximum is 0, not
    // an empty value.
    EXPECT_EQ(closed.end, noted);
    EXPECT_EQ(closed.maxSeverity(), 0);

    // The last note before the start: the start day alone.
    const SeriesSpan backwards(
        series(3, u"Tuse"_s, kToday.addDays(-2), kToday.addDays(-5), {}, {}, u"closed"_s), kToday);
    EXPECT_EQ(backwards.start, kToday.addDays(-2));
    EXPECT_EQ(backwards.end, kToday.addDays(-2));
}

TEST_F(TimelineModel, MedicationSpansFollowStatusDatesAndIntakes) {
    const QDate march3(2026, 3, 3);
    const QDate march9(2026, 3, 9);
    // Medication 5 has one dose on 3 March and two on 9 March. The intake of medication 99 must
    // not count for it.
    const std::vector<MedicationIntakeEntry> intakes{intake(5, march3), intake(5, march9),
                                                     intake(5, march9, 18), intake(99, march3)};
    // It has no dates of its own, so its first and last intakes give the start and the end.
    const MedicationSpan stopped(medication(5, u"Omeprazol"_s, u"stopped"_s), intakes, kToday);
    EXPECT_TRUE(stopped.continuous);
    EXPECT_EQ(stopped.start, march3);
    EXPECT_EQ(stopped.end, march9);
    EXPECT_EQ(stopped.drawnEnd(), march9);
    EXPECT_EQ(stopped.doseCount(), 3);
    EXPECT_EQ(stopped.dosesByDay.at(march9), 2);

    // No intake belongs to medication 6 and it has no start date, so the day it was created stands
    // in, and the bar is drawn for that single day.
    MedicationEntry createdOnly = medication(6, u"Omeprazol"_s, u"stopped"_s);
    createdOnly.createdAt = at(QDate(2026, 2, 1));
    const MedicationSpan noIntakes(createdOnly, intakes, kToday);
    EXPECT_EQ(noIntakes.start, QDate(2026, 2, 1));
    EXPECT_EQ(noIntakes.drawnEnd(), QDate(2026, 2, 1));

    // Taken as needed: shown only with an intake inside the window.
    const MedicationSpan asNeeded(medication(5, u"Paracetamol"_s, std::nullopt), intakes, kToday);
    EXPECT_FALSE(asNeeded.continuous);
    EXPECT_EQ(asNeeded.lastDay(), march9);
    // The first window, 5 to 11 March, holds the doses of the 9th. The second starts a day after
    // them. The third, 4 to 8 March, lies between the two intake days, so a test on the first and
    // last day alone would wrongly show it.
    EXPECT_TRUE(asNeeded.visibleIn(TimelineWindow{QDate(2026, 3, 5), 7}));
    EXPECT_FALSE(asNeeded.visibleIn(TimelineWindow{QDate(2026, 3, 10), 7}));
    EXPECT_FALSE(asNeeded.visibleIn(TimelineWindow{QDate(2026, 3, 4), 5}));
}

TEST_F(TimelineModel, IntakeDaysReadTimesWithoutZoneAsUtc) {
    // 23:30 UTC on 14 March is 01:30 on the 15th in Bucharest.
    MedicationIntakeEntry naive;
    // The time is marked as local, which is how a time without a zone arrives, yet it has to be
    // read as UTC.
    naive.takenAt = QDateTime(QDate(2026, 3, 14), QTime(23, 30), Qt::LocalTime);
    EXPECT_EQ(intakeDay(naive), QDate(2026, 3, 15));
    MedicationIntakeEntry zoned;
    // A stated offset is kept: 23:30 at two hours ahead of UTC is 23:30 in Bucharest too, so the
    // day does not move.
    zoned.takenAt = QDateTime(QDate(2026, 3, 14), QTime(23, 30), Qt::OffsetFromUTC, 7200);
    EXPECT_EQ(intakeDay(zoned), QDate(2026, 3, 14));
}

TEST_F(TimelineModel, ConditionsModeGroupsUnlinkedSymptomsOnlyAfterAConditionRow) {
    const TimelineWindow window = TimelineWindow::around(kToday, 2, 0);
    // With no condition row there is nothing to set the symptom apart from, so it follows the
    // appointments row without a group title.
    const std::vector<SymptomSeriesEntry> alone{
        series(1, u"Tuse"_s, kToday.addDays(-2), kToday.addDays(-1))};
    EXPECT_EQ(
        shape(buildTimelineRows({}, {}, TimelineMode::conditions, kTexts, alone, kToday, window)),
        (QStringList{u"A"_s, u"S:Tuse"_s}));

    // Oboseală is linked to both conditions and so appears under each of them, while Tuse is
    // linked to none and comes last, under the group title.
    const std::vector<ConditionEntry> conditions{
        timelineCondition(10, u"Migrenă"_s, QDate(2012, 3, 1), u"chronic"_s),
        timelineCondition(11, u"Hipotiroidism"_s, QDate(2021, 5, 10), u"chronic"_s)};
    const std::vector<SymptomSeriesEntry> mixed{
        series(1, u"Tuse"_s, kToday.addDays(-2), kToday.addDays(-1)),
        series(2, u"Oboseală"_s, kToday.addDays(-5), kToday.addDays(-1), {}, {10, 11}),
        series(3, u"Durere de cap"_s, kToday.addDays(-4), kToday.addDays(-3), {}, {10})};
    // Both open series reach today; the later start comes first.
    EXPECT_EQ(shape(buildTimelineRows(conditions, {}, TimelineMode::conditions, kTexts, mixed,
                                      kToday, window)),
              (QStringList{u"A"_s, u"C:Migrenă"_s, u"  S:Durere de cap"_s, u"  S:Oboseală"_s,
                           u"C:Hipotiroidism"_s, u"  S:Oboseală"_s,
                           u"G:Not linked to a timelineCondition"_s, u"S:Tuse"_s}));
}

// Without an end date the onset counts as the end, so the condition takes up one day. The window's
// first day is included: an onset on window.from is shown, one a day earlier is not.
TEST_F(TimelineModel, AResolvedConditionWithoutEndShowsOnlyWhenItsOnsetIsInTheWindow) {
    const TimelineWindow window = TimelineWindow::around(kToday, 2, 0);
    struct Case {
        QDate onset;
        bool shown;
    };
    const Case cases[] = {{kToday.addDays(-3), true},
                          {window.from, true},
                          {window.from.addDays(-1), false},
                          {QDate(2025, 1, 1), false}};
    for (const Case& c : cases) {
        const ConditionEntry cold =
            timelineCondition(12, u"Răceală"_s, c.onset, u"resolved"_s, false);
        EXPECT_EQ(conditionEnd(cold), c.onset);
        const auto rows =
            buildTimelineRows({cold}, {}, TimelineMode::conditions, kTexts, {}, kToday, window);
        // The appointments row is there in either case, so a shown condition makes two rows and a
        // hidden one leaves one.
        EXPECT_EQ(rows.size(), c.shown ? 2u : 1u) << c.onset.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(TimelineModel, SameSymptomsShareARowNamedByTheLaterSeries) {
    const TimelineWindow window = TimelineWindow::around(kToday, 4, 0);
    // Two series with the same code share a row although their names differ. Those without a code
    // are matched by name, ignoring case and outer spaces, as with "  AMEȚEALĂ " and "amețeală".
    SymptomSeriesEntry coded = series(1, u"Durere de spate"_s, kToday.addDays(-18),
                                      kToday.addDays(-16), {}, {}, u"closed"_s);
    coded.code = u"M54.5"_s;
    SymptomSeriesEntry sameCode =
        series(2, u"Lombalgie"_s, kToday.addDays(-6), kToday.addDays(-5), {}, {}, u"closed"_s);
    sameCode.code = u"M54.5"_s;
    // The later of the two coded series is put first, so the row's name cannot come from the order
    // of the input.
    const std::vector<SymptomSeriesEntry> all{
        sameCode, coded, series(3, u"  AMEȚEALĂ "_s, kToday.addDays(-12), kToday.addDays(-11)),
        series(4, u"amețeală"_s, kToday.addDays(-3), kToday.addDays(-2))};
    const auto rows =
        buildTimelineRows({}, {}, TimelineMode::symptoms, kTexts, all, kToday, window);
    // Row 0 is the appointments row, so the symptoms start at 1. The open pair reaches today and
    // therefore comes before the closed one.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].spans.size(), 2u);
    EXPECT_EQ(rows[1].name(), u"amețeală"_s);
    EXPECT_EQ(rows[2].spans.size(), 2u);
    EXPECT_EQ(rows[2].name(), u"Lombalgie"_s);
}

TEST_F(TimelineModel, BodyModePutsThePelvisBeforeTheBackAndMedicationsLast) {
    const TimelineWindow window = TimelineWindow::around(kToday, 2, 0);
    // The builder sets no code or condition here, so it is the name that places each series in a
    // region.
    const std::vector<SymptomSeriesEntry> all{
        series(1, u"Durere de spate"_s, kToday.addDays(-3), kToday.addDays(-1)),
        series(2, u"Dureri menstruale"_s, kToday.addDays(-5), kToday.addDays(-4)),
        series(3, u"Migrenă"_s, kToday.addDays(-2), kToday.addDays(-2))};
    const std::vector<MedicationSpan> medications{
        MedicationSpan(medication(7, u"Levotiroxină"_s, u"active"_s), {}, kToday)};
    const QString head = QString::number(static_cast<int>(BodyRegion::head));
    const QString pelvis = QString::number(static_cast<int>(BodyRegion::pelvis));
    const QString back = QString::number(static_cast<int>(BodyRegion::back));
    EXPECT_EQ(
        shape(buildTimelineRows({}, medications, TimelineMode::body, kTexts, all, kToday, window)),
        (QStringList{u"A"_s, u"G:"_s + head, u"S:Migrenă"_s, u"G:"_s + pelvis,
                     u"S:Dureri menstruale"_s, u"G:"_s + back, u"S:Durere de spate"_s,
                     u"G:Medications"_s, u"M:Levotiroxină"_s}));
}

TEST_F(TimelineModel, SymptomsModeOrdersByTheLatestVisibleDay) {
    const TimelineWindow window = TimelineWindow::around(kToday, 2, 0);
    // The order follows the end of each span, not its start: Tuse began a day before Amețeală but
    // is open and reaches today, so it leads. Amețeală ended five days ago and Greață seven.
    const std::vector<SymptomSeriesEntry> all{
        series(1, u"Greață"_s, kToday.addDays(-8), kToday.addDays(-7), {}, {}, u"closed"_s),
        series(2, u"Tuse"_s, kToday.addDays(-6), kToday.addDays(-4)),
        series(3, u"Amețeală"_s, kToday.addDays(-5), kToday.addDays(-5), {}, {}, u"closed"_s),
        // Outside the window: left out.
        series(4, u"Febră"_s, kToday.addDays(-40), kToday.addDays(-38), {}, {}, u"closed"_s)};
    EXPECT_EQ(shape(buildTimelineRows({}, {}, TimelineMode::symptoms, kTexts, all, kToday, window)),
              (QStringList{u"A"_s, u"S:Tuse"_s, u"S:Amețeală"_s, u"S:Greață"_s}));
}

TEST_F(TimelineModel, AppointmentsAreOwnServerAppointmentsAndAnalysesInStartOrder) {
    const auto event = [](qint64 id, EventCategory category, int day) {
        CalendarScheduledEvent e;
        e.id = id;
        e.category = category;
        e.startTime = at(kToday.addDays(day));
        return e;
    };
    // This event and the next two are appointments of today that differ from a kept one in a
    // single field, so each of them tests one reason for being left out: a mirror source, not
    // being one's own, or a deletion time.
    CalendarScheduledEvent mirrored = event(4, EventCategory::appointment, 0);
    mirrored.mirrorSource = u"symptom"_s;
    CalendarScheduledEvent foreign = event(5, EventCategory::appointment, 0);
    foreign.isOwn = false;
    CalendarScheduledEvent deleted = event(6, EventCategory::appointment, 0);
    deleted.deletedAt = at(kToday);
    const auto kept = timelineAppointments(
        {event(1, EventCategory::appointment, 3), event(2, EventCategory::analysis, -2),
         event(3, EventCategory::medication, 0), mirrored, foreign, deleted});
    // The analysis of two days ago comes before the appointment in three days, although it was
    // passed in second.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].id, 2);
    EXPECT_EQ(kept[1].id, 1);
}

TEST_F(TimelineModel, NextCheckTakesTheOldestOpenSeriesNotPutOff) {
    // All of these series start on the same day, so only their last days can decide which is the
    // oldest.
    auto needing = [](qint64 id, int lastDay, QString status = u"open"_s) {
        SymptomSeriesEntry s =
            series(id, u"Tuse"_s, kToday.addDays(-20), kToday.addDays(lastDay), {}, {}, status);
        s.needsCheck = true;
        return s;
    };
    // It has the oldest last day of all, so it would be picked if needsCheck were ignored; number
    // 3 does the same for the closed status.
    SymptomSeriesEntry fine = needing(4, -30);
    fine.needsCheck = false;
    const std::vector<SymptomSeriesEntry> all{needing(1, -3), needing(2, -9),
                                              needing(3, -12, u"closed"_s), fine};
    // Number 2 was last noted nine days ago and number 1 three days ago. Putting off 2 leaves 1,
    // and putting off both leaves nothing to ask.
    EXPECT_EQ(nextCheck(all, {})->id, 2);
    EXPECT_EQ(nextCheck(all, {2})->id, 1);
    EXPECT_FALSE(nextCheck(all, {1, 2}).has_value());
}

// The check's "last noted" is the symptom's newest note, in whichever of its
// series it lies, and not another symptom's.
TEST_F(TimelineModel, TheChecksLastNoteIsTheSymptomsNewestInAnySeries) {
    SymptomSeriesEntry asked = series(1, u"Amețeală"_s, kToday.addDays(-20), kToday.addDays(-8));
    // Its newest note, two days ago, is later than its own lastAt of five days ago, so the notes
    // have to be looked at as well as lastAt.
    const SymptomSeriesEntry later = series(2, u"Amețeală"_s, kToday.addDays(-7),
                                            kToday.addDays(-5), {note(kToday.addDays(-2), 2, 10)});
    const SymptomSeriesEntry other = series(3, u"Tuse"_s, kToday.addDays(-3), kToday);
    // Tuse was noted today, later than either Amețeală series, and must still not count.
    EXPECT_EQ(lastNotedOf({asked, later, other}, {}, asked), at(kToday.addDays(-2), 10));
    EXPECT_EQ(lastNotedOf({asked, other}, {}, asked), asked.lastAt);
}

// A note in the symptom list that joined no series still dates the check, as
// the list shows it; another symptom's note does not.
TEST_F(TimelineModel, TheChecksLastNoteCountsTheSymptomListsNotes) {
    const SymptomSeriesEntry asked =
        series(1, u"Amețeală"_s, kToday.addDays(-20), kToday.addDays(-8));
    // The entry has a name and a creation time but no link to a series, so the name is what ties
    // it to the symptom, and createdAt is the time that counts.
    auto listed = [](const QString& name, QDate day) {
        SymptomEntry entry;
        entry.name = name;
        entry.createdAt = at(day, 7);
        return entry;
    };
    EXPECT_EQ(lastNotedOf({asked}, {listed(u"amețeală"_s, kToday.addDays(-2))}, asked),
              at(kToday.addDays(-2), 7));
    EXPECT_EQ(lastNotedOf({asked}, {listed(u"Tuse"_s, kToday)}, asked), asked.lastAt);
    // This entry has the right name but is older than the series' last note, eight days ago, so it
    // must not move the date back.
    EXPECT_EQ(lastNotedOf({asked}, {listed(u"Amețeală"_s, kToday.addDays(-15))}, asked),
              asked.lastAt);
}
