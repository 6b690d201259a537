/*
 * Turns symptom series, medications and conditions into the ordered rows of the timeline, counted
 * in whole days. Series and medications become spans of days; buildTimelineRows keeps those that
 * touch the window, joins series of the same symptom into one group and lays the groups out by the
 * chosen mode. The rows own copies of their data, while the steps between pass pointers and
 * indexes into vectors that live for the call. The remaining functions pick the series to ask
 * about and find when its symptom was last noted.
 */
#include "features/calendar/timeline_model.h"

#include "core/clock.h"

#include <algorithm>
#include <tuple>

namespace zivazivu {

SeriesSpan::SeriesSpan(SymptomSeriesEntry entry, QDate today)
    : series(std::move(entry)) {
    // The constructor's argument has been moved from, so everything below reads series.
    start = dayOf(series.startedAt);
    lastNoted = dayOf(series.lastAt);
    // An open series last noted on 3 May reaches 10 May when today is the 10th; a closed one ends
    // on 3 May.
    end = series.status == QLatin1String("open") && today > lastNoted ? today : lastNoted;
    // A last note before the start leaves the start day alone.
    end = std::max(end, start);
    for (const SeriesNote& note : series.notes) {
        // Indexing creates the day even for a note without severity, so the day still counts as
        // noted. Notes of 3, none and 5 on one day leave 5.
        std::optional<int>& day = severityByDay[dayOf(note.at)];
        if (note.severity && (!day || *day < *note.severity))
            day = int(*note.severity);
    }
}

// Zero when no note carries a severity.
int SeriesSpan::maxSeverity() const {
    int worst = 0;
    for (const auto& [day, severity] : severityByDay)
        worst = std::max(worst, severity.value_or(0));
    return worst;
}

MedicationSpan::MedicationSpan(MedicationEntry entry,
                               const std::vector<MedicationIntakeEntry>& intakes, QDate day)
    : medication(std::move(entry))
    , today(day) {
    // Counted before the dates are set, because a medication without a start date, or a stopped
    // one without an end date, takes them from its first or last dose day.
    for (const MedicationIntakeEntry& intake : intakes)
        if (intake.medicationId == medication.id)
            ++dosesByDay[intakeDay(intake)];
    // A missing status equals neither word, so it then takes a date or a schedule to make the
    // medication continuous.
    const std::optional<QString>& status = medication.status;
    const bool stopped = status == QStringLiteral("stopped");
    continuous = status == QStringLiteral("active") || stopped || medication.startDate ||
                 medication.endDate || medication.hasSchedule();
    // The first one known of start date, earliest dose among the given intakes, creation date and
    // today.
    if (medication.startDate)
        start = dayOf(*medication.startDate);
    else if (!dosesByDay.empty())
        start = dosesByDay.begin()->first;
    else if (medication.createdAt)
        start = dayOf(*medication.createdAt);
    else
        start = today;
    // Stays empty for a medication that goes on. One stopped with neither an end date nor a dose
    // ends on its start day.
    if (medication.endDate)
        end = dayOf(*medication.endDate);
    else if (stopped)
        end = dosesByDay.empty() ? start : dosesByDay.rbegin()->first;
}

// Today stands in for a missing end, and a later start wins over both: starting on 10 May with
// today 3 May gives 10 May.
QDate MedicationSpan::drawnEnd() const {
    return std::max(end.value_or(today), start);
}

// Orders the medications in buildTimelineRows, so one taken as needed ranks by its latest dose and
// not by today.
QDate MedicationSpan::lastDay() const {
    if (continuous)
        return drawnEnd();
    return dosesByDay.empty() ? start : dosesByDay.rbegin()->first;
}

int MedicationSpan::doseCount() const {
    int count = 0;
    for (const auto& [day, doses] : dosesByDay)
        count += doses;
    return count;
}

// A continuous medication shows whenever its period touches the window, with or without doses. One
// taken as needed must have a dose day inside: doses on 1 and 20 May do not show it in a window of
// 5 to 15 May.
bool MedicationSpan::visibleIn(const TimelineWindow& window) const {
    if (continuous)
        return window.overlaps(start, drawnEnd());
    return std::any_of(dosesByDay.begin(), dosesByDay.end(), [&](const auto& entry) {
        return window.overlaps(entry.first, entry.first);
    });
}

// The clock reading is relabelled as UTC and then converted: 23:30 without a zone becomes 01:30 of
// the next day at UTC+2. Other times go straight to dayOf.
QDate intakeDay(const MedicationIntakeEntry& intake) {
    const QDateTime& taken = intake.takenAt;
    if (taken.timeSpec() == Qt::LocalTime)
        return QDateTime(taken.date(), taken.time(), Qt::UTC).toLocalTime().date();
    return dayOf(taken);
}

// Falls back from onset to creation to the current day, so there is a start even for a condition
// without dates.
QDate conditionStart(const ConditionEntry& condition) {
    if (condition.onsetDate)
        return dayOf(*condition.onsetDate);
    if (condition.createdAt)
        return dayOf(*condition.createdAt);
    return dayOf(Clock::instance().now());
}

// An end date wins even when the condition is marked active or chronic.
std::optional<QDate> conditionEnd(const ConditionEntry& condition) {
    if (condition.endDate)
        return dayOf(*condition.endDate);
    if (condition.isActive || condition.status == QStringLiteral("chronic"))
        return std::nullopt;
    return conditionStart(condition);
}

std::vector<CalendarScheduledEvent>
timelineAppointments(const std::vector<CalendarScheduledEvent>& events) {
    std::vector<CalendarScheduledEvent> kept;
    for (const CalendarScheduledEvent& event : events)
        if (!event.mirrorSource &&
            (event.category == EventCategory::appointment ||
             event.category == EventCategory::analysis) &&
            event.isOwn && !event.deletedAt)
            kept.push_back(event);
    // Stable, so appointments with the same start keep the order in which they came.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.startTime < b.startTime; });
    return kept;
}

// The strict comparison keeps the first of several series with the same last note. The result is a
// copy, since oldest points into the caller's vector.
std::optional<SymptomSeriesEntry> nextCheck(const std::vector<SymptomSeriesEntry>& series,
                                            const QSet<qint64>& putOff) {
    const SymptomSeriesEntry* oldest = nullptr;
    for (const SymptomSeriesEntry& entry : series)
        if (entry.status == QLatin1String("open") && entry.needsCheck &&
            !putOff.contains(entry.id) && (!oldest || entry.lastAt < oldest->lastAt))
            oldest = &entry;
    if (!oldest)
        return std::nullopt;
    return *oldest;
}

namespace {

using Group = std::vector<SeriesSpan>;

// The prefixes keep a code and a name with equal text apart. Two series therefore meet only when
// they share a code, or when neither has one and their normalised names agree.
QString groupKey(const SymptomSeriesEntry& series) {
    if (series.code && !series.code->isEmpty())
        return QStringLiteral("icd:") + *series.code;
    return QStringLiteral("txt:") + normalizeSymptomName(series.name);
}

// The series of one symptom, oldest start first, including those outside the window as long as one
// touches it; never empty. lastVisible is the latest end among the ones that touch the window, and
// may itself lie after it.
struct VisibleGroup {
    Group spans;
    QDate lastVisible;
};

// Swapping a and b in the first two places puts the newest days first, while the name is compared
// unswapped and stays in ascending order. Reads spans.back(), so a group must hold at least one
// series.
bool byRecent(const VisibleGroup& a, const VisibleGroup& b) {
    return std::make_tuple(b.lastVisible, b.spans.back().start, a.spans.back().series.name) <
           std::make_tuple(a.lastVisible, a.spans.back().start, b.spans.back().series.name);
}

std::vector<VisibleGroup> visibleGroups(const std::vector<SymptomSeriesEntry>& series, QDate today,
                                        const TimelineWindow& window) {
    std::vector<SymptomSeriesEntry> sorted = series;
    // Sorting before grouping puts the newest series last in its group, which latest() and
    // byRecent rely on.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.startedAt < b.startedAt; });
    std::vector<QString> keys;
    std::vector<Group> groups;
    for (SymptomSeriesEntry& entry : sorted) {
        const QString key = groupKey(entry);
        // keys and groups grow together, so a key's position is also its group's. A position past
        // the end means a symptom not met before.
        const auto index = std::size_t(std::find(keys.begin(), keys.end(), key) - keys.begin());
        if (index == keys.size()) {
            keys.push_back(key);
            groups.emplace_back();
        }
        groups[index].emplace_back(std::move(entry), today);
    }
    std::vector<VisibleGroup> visible;
    for (Group& group : groups) {
        // Stays empty when no series touches the window, and the group is then dropped. Two
        // touching series that end on 4 and 9 May give 9 May.
        std::optional<QDate> last;
        for (const SeriesSpan& span : group)
            if (window.overlaps(span.start, span.end))
                last = std::max(last.value_or(span.end), span.end);
        if (last)
            visible.push_back({std::move(group), *last});
    }
    return visible;
}

TimelineRow symptomRow(const VisibleGroup& group, std::optional<ConditionEntry> condition,
                       bool nested, bool conditionDot) {
    TimelineRow row;
    row.kind = TimelineRowKind::symptom;
    row.spans = group.spans;
    row.condition = std::move(condition);
    row.nested = nested;
    row.conditionDot = conditionDot;
    return row;
}

TimelineRow medicationRow(const MedicationSpan& span, std::optional<ConditionEntry> condition,
                          bool nested) {
    TimelineRow row;
    row.kind = TimelineRowKind::medication;
    row.medication = span;
    row.condition = std::move(condition);
    row.nested = nested;
    return row;
}

TimelineRow groupRow(const QString& label, std::optional<BodyRegion> region = std::nullopt) {
    TimelineRow row;
    row.kind = TimelineRowKind::group;
    row.label = label;
    row.region = region;
    return row;
}

// Adds nothing for an empty list, so no heading stands without rows under it.
void appendMedicationBlock(std::vector<TimelineRow>& rows, const QString& label,
                           const std::vector<const MedicationSpan*>& medications) {
    if (medications.empty())
        return;
    rows.push_back(groupRow(label));
    for (const MedicationSpan* span : medications)
        rows.push_back(medicationRow(*span, std::nullopt, false));
}

bool linked(const std::vector<qint64>& ids, qint64 id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One linked series is enough to bring the whole symptom, with its older and newer series, under
// the condition.
bool groupLinked(const VisibleGroup& group, qint64 conditionId) {
    return std::any_of(group.spans.begin(), group.spans.end(), [&](const SeriesSpan& span) {
        return linked(span.series.conditionIds, conditionId);
    });
}

// The rows must already hold the appointments row. A symptom or medication linked to two
// conditions is repeated under both; the placed flags only record that it appeared somewhere, so
// that the remainder can follow at the end.
void appendConditionRows(std::vector<TimelineRow>& rows,
                         const std::vector<ConditionEntry>& conditions,
                         const std::vector<VisibleGroup>& groups,
                         const std::vector<const MedicationSpan*>& medications,
                         const TimelineRowTexts& texts, const TimelineWindow& window) {
    std::vector<bool> groupPlaced(groups.size(), false);
    std::vector<bool> medicationPlaced(medications.size(), false);
    for (const ConditionEntry& condition : conditions) {
        std::vector<std::size_t> own;
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groupLinked(groups[i], condition.id))
                own.push_back(i);
        std::stable_sort(own.begin(), own.end(), [&](std::size_t a, std::size_t b) {
            return byRecent(groups[a], groups[b]);
        });
        std::vector<std::size_t> ownMedications;
        for (std::size_t i = 0; i < medications.size(); ++i)
            if (linked(medications[i]->medication.conditionIds, condition.id))
                ownMedications.push_back(i);
        // A condition outside the window still gets its row when something linked to it is
        // visible. One without an end counts up to the window's last day.
        if (own.empty() && ownMedications.empty() &&
            !window.overlaps(conditionStart(condition),
                             conditionEnd(condition).value_or(window.to())))
            continue;
        TimelineRow head;
        head.kind = TimelineRowKind::condition;
        head.condition = condition;
        rows.push_back(std::move(head));
        for (std::size_t i : own) {
            rows.push_back(symptomRow(groups[i], condition, true, false));
            groupPlaced[i] = true;
        }
        for (std::size_t i : ownMedications) {
            rows.push_back(medicationRow(*medications[i], condition, true));
            medicationPlaced[i] = true;
        }
    }
    std::vector<const VisibleGroup*> unplaced;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (!groupPlaced[i])
            unplaced.push_back(&groups[i]);
    std::stable_sort(unplaced.begin(), unplaced.end(),
                     [](const VisibleGroup* a, const VisibleGroup* b) { return byRecent(*a, *b); });
    // The appointments row is already there, so more than one row means that a condition came
    // before. Without one, the symptoms follow directly with no heading.
    if (!unplaced.empty() && rows.size() > 1)
        rows.push_back(groupRow(texts.unlinked));
    for (const VisibleGroup* group : unplaced)
        rows.push_back(symptomRow(*group, std::nullopt, false, false));
    std::vector<const MedicationSpan*> rest;
    for (std::size_t i = 0; i < medications.size(); ++i)
        if (!medicationPlaced[i])
            rest.push_back(medications[i]);
    appendMedicationBlock(rows, texts.treatments, rest);
}

} // namespace

std::vector<TimelineRow> buildTimelineRows(const std::vector<ConditionEntry>& conditions,
                                           const std::vector<MedicationSpan>& medicationSpans,
                                           TimelineMode mode, const TimelineRowTexts& texts,
                                           const std::vector<SymptomSeriesEntry>& series,
                                           QDate today, const TimelineWindow& window) {
    std::vector<VisibleGroup> groups = visibleGroups(series, today, window);
    // Points into the caller's medicationSpans, which must stay unchanged until the rows are
    // built; medicationRow then copies the span.
    std::vector<const MedicationSpan*> medications;
    for (const MedicationSpan& span : medicationSpans)
        if (span.visibleIn(window))
            medications.push_back(&span);
    // Latest day first, then by name, with the same swap as in byRecent.
    std::stable_sort(medications.begin(), medications.end(),
                     [](const MedicationSpan* a, const MedicationSpan* b) {
                         return std::make_tuple(b->lastDay(), a->medication.name) <
                                std::make_tuple(a->lastDay(), b->medication.name);
                     });
    // A default row is the appointments row, so it comes first in every mode, even with nothing
    // else to show.
    std::vector<TimelineRow> rows(1);
    switch (mode) {
    case TimelineMode::body:
        for (BodyRegion region : kBodyRegions) {
            // The newest series decides the region, so series joined by one code but named
            // differently stay together under a single heading.
            std::vector<const VisibleGroup*> here;
            for (const VisibleGroup& group : groups)
                if (inferBodyRegion(group.spans.back().series.name) == region)
                    here.push_back(&group);
            if (here.empty())
                continue;
            std::stable_sort(here.begin(), here.end(),
                             [](const auto* a, const auto* b) { return byRecent(*a, *b); });
            rows.push_back(groupRow(texts.region(region), region));
            for (const VisibleGroup* group : here)
                rows.push_back(symptomRow(*group, std::nullopt, false, true));
        }
        appendMedicationBlock(rows, texts.medications, medications);
        break;
    case TimelineMode::symptoms:
        std::stable_sort(groups.begin(), groups.end(), byRecent);
        for (const VisibleGroup& group : groups)
            rows.push_back(symptomRow(group, std::nullopt, false, true));
        appendMedicationBlock(rows, texts.medications, medications);
        break;
    case TimelineMode::conditions:
        appendConditionRows(rows, conditions, groups, medications, texts, window);
        break;
    }
    return rows;
}

// The check's own last note is the starting value, so the result is never earlier. The symptom
// list is matched by normalised name alone, even where series are joined by code. Series noted on
// 3 and 5 May and a loose note on the 7th give the 7th.
QDateTime lastNotedOf(const std::vector<SymptomSeriesEntry>& series,
                      const std::vector<SymptomEntry>& notes, const SymptomSeriesEntry& check) {
    QDateTime last = check.lastAt;
    for (const SymptomSeriesEntry& entry : series) {
        if (groupKey(entry) != groupKey(check))
            continue;
        last = std::max(last, entry.lastAt);
        for (const SeriesNote& note : entry.notes)
            last = std::max(last, note.at);
    }
    const QString name = normalizeSymptomName(check.name);
    for (const SymptomEntry& note : notes)
        if (normalizeSymptomName(note.name) == name)
            last = std::max(last, note.createdAt);
    return last;
}

} // namespace zivazivu
