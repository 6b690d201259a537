/*
 * Answers questions about one loaded record without changing it: which appointments lie ahead or
 * behind, how many remembered allergies still have no entry, and which document a lab result came
 * from. Both appointment lists filter the events first and sort only what is left. They split at
 * loadedAt rather than at the current time, so they agree however long the snapshot is kept.
 * Linking labs works on copies outside the snapshot, and copyWith can carry a new list of labs
 * into a fresh one.
 */
#include "features/medical_history/history_snapshot.h"

#include "features/medical_history/instant_sort.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace zivazivu {

namespace {

template <class Keep>
std::vector<CalendarScheduledEvent> appointments(const std::vector<CalendarScheduledEvent>& events,
                                                 Keep keep) {
    std::vector<CalendarScheduledEvent> kept;
    for (const CalendarScheduledEvent& event : events) {
        if (event.category == EventCategory::appointment && keep(event.startTime))
            kept.push_back(event);
    }
    return kept;
}

const QDateTime& startOf(const CalendarScheduledEvent& event) {
    return event.startTime;
}

} // namespace

std::vector<CalendarScheduledEvent> HistorySnapshot::upcomingAppointments() const {
    auto upcoming = appointments(events, [this](const QDateTime& at) { return at > loadedAt; });
    sortByInstant(upcoming, startOf);
    return upcoming;
}

std::vector<CalendarScheduledEvent> HistorySnapshot::pastAppointments() const {
    // The complement of the upcoming test: an appointment starting exactly at loadedAt belongs
    // here, so it is not in both lists.
    auto past = appointments(events, [this](const QDateTime& at) { return at <= loadedAt; });
    sortByInstant(past, startOf, TimeOrder::newestFirst);
    return past;
}

int HistorySnapshot::pendingAllergyFacts() const {
    // With allergy facts 4 and 7 and one entry confirmed from 4, the result is 1. A second entry
    // from 4 changes nothing, and entries without a fact id are ignored.
    QSet<qint64> confirmed;
    for (const AllergyEntry& allergy : allergies) {
        if (allergy.memoryFactId)
            confirmed.insert(*allergy.memoryFactId);
    }
    return int(std::count_if(memoryFacts.begin(), memoryFacts.end(), [&](const MemoryFact& fact) {
        return fact.kind == u"allergy" && !confirmed.contains(fact.id);
    }));
}

HistorySnapshot HistorySnapshot::copyWith(std::vector<LabResult> newLabs) const {
    HistorySnapshot copy = *this;
    copy.labs = std::move(newLabs);
    return copy;
}

std::vector<LabResult> linkLabsToDocuments(const std::vector<LabResult>& labs,
                                           const std::vector<MedicalDocumentEntry>& documents) {
    QHash<QString, qint64> documentOfFile;
    for (const MedicalDocumentEntry& document : documents) {
        for (const PlatformFile& file : document.files)
            documentOfFile.insert(file.documentId, document.id);
    }
    std::vector<LabResult> linked;
    linked.reserve(labs.size());
    for (const LabResult& lab : labs) {
        LabResult& out = linked.emplace_back(lab);
        // An id already present outranks the file match, and a reference that no document lists
        // leaves the copy as it was.
        if (!lab.documentId && lab.sourceRef) {
            if (const auto it = documentOfFile.constFind(*lab.sourceRef);
                it != documentOfFile.constEnd())
                out.documentId = it.value();
        }
    }
    return linked;
}

} // namespace zivazivu
