/*
 * Derives a timeline from a history snapshot, newest first. deriveMilestones goes through
 * diseases, medications, documents, loose lab results, events and conversations, appending a date,
 * a title and an optional label for each one that qualifies. The order of these passes does not
 * set the final order, as one sort by date closes the function. Now means the snapshot's loadedAt
 * throughout.
 */
#include "features/medical_history/history_insights.h"

#include "features/medical_history/instant_sort.h"
#include "features/medical_history/ordered_buckets.h"
#include "features/medical_history/text_fold.h"
#include "l10n/t.h"

#include <algorithm>

namespace zivazivu {

namespace {

// Compared exactly once lower-cased: "active " is no status.
std::optional<QString> statusLabel(const std::optional<QString>& status) {
    const QString s = rootLower(status.value_or(QString()));
    const auto t = T();
    if (s == u"active")
        return t->hiActiva();
    if (s == u"chronic")
        return t->cdStatusChronic();
    if (s == u"resolved")
        return t->cdStatusResolved();
    // A missing or unknown status leaves the milestone without a label instead of dropping it.
    return std::nullopt;
}

template <class T>
std::optional<T> either(const std::optional<T>& first, const std::optional<T>& second) {
    return first ? first : second;
}

} // namespace

std::vector<Milestone> deriveMilestones(const HistorySnapshot& s) {
    const QDateTime& now = s.loadedAt;
    const auto t = T();
    std::vector<Milestone> list;

    for (const DiseaseEntry& disease : s.diseases) {
        // Falls back to the creation date; a disease with neither date gives no milestone.
        if (const auto date = either(disease.onsetDate, disease.createdAt))
            list.push_back({*date, disease.name, statusLabel(disease.status)});
    }
    for (const MedicationEntry& medication : s.medications) {
        if (const auto start = either(medication.startDate, medication.createdAt))
            list.push_back({*start, medication.name, t->hiTratamentInceput()});
        // Checked apart from the start, so one treatment can give two milestones, or only its end.
        // An end still ahead of loadedAt is left out.
        if (medication.endDate && *medication.endDate <= now)
            list.push_back({*medication.endDate, medication.name, t->hiTratamentIncheiat()});
    }
    for (const MedicalDocumentEntry& document : s.documents) {
        const auto date = either(document.documentDate, document.createdAt);
        if (!date)
            continue;
        const QString type = rootLower(document.documentType.value_or(QString()));
        // Other document types give no milestone.
        if (type == u"lab" || type == u"lab_result")
            list.push_back({*date, document.title, t->rsAnalize()});
        else if (type == u"scan")
            list.push_back({*date, document.title, t->cdsInvestigatie()});
    }

    // Results typed in without a document, one milestone per day as written.
    OrderedBuckets<QDate, const LabResult*> days;
    // Results with a document id are skipped, so they do not add a second entry beside their
    // document's. The buckets hold pointers into s.labs, which outlives them.
    for (const LabResult& lab : s.labs) {
        if (!lab.documentId)
            days.add(lab.measuredAt.date(), &lab);
    }
    for (const auto& [date, day] : days.buckets()) {
        // One result shows its marker's name, several show their count; the date is that of the
        // first result met for the day, not the earliest.
        const QString title = day.size() == 1 ? day.front()->marker : t->plMarkers(int(day.size()));
        list.push_back({day.front()->measuredAt, title, t->rsAnalize()});
    }

    for (const CalendarScheduledEvent& event : s.events) {
        if (event.startTime > now)
            continue;
        if (event.category == EventCategory::appointment)
            list.push_back({event.startTime, event.title, t->asConsultatie()});
        else if (event.category == EventCategory::emergency)
            list.push_back({event.startTime, event.title, t->hiUrgenta()});
    }

    // min_element returns end() for an empty list, so the check must come before the dereference.
    if (!s.conversations.empty()) {
        const auto first = std::min_element(
            s.conversations.begin(), s.conversations.end(),
            [](const auto& a, const auto& b) { return a.createdAt < b.createdAt; });
        list.push_back({first->createdAt, t->hiPrimaConversatieCuAsistentul(), std::nullopt});
    }

    sortByInstant(
        list, [](const Milestone& m) { return m.date; }, TimeOrder::newestFirst);
    return list;
}

} // namespace zivazivu
