/*
 * Connects each section model to the function that builds its rows, passing on just the parts of
 * the snapshot that function needs. The timeline has no such function and is put together here
 * from the derived milestones.
 */
#include "features/medical_history/record_sections/list_section_models.h"

#include "core/clock.h"
#include "features/medical_history/history_insights.h"
#include "l10n/t.h"

namespace zivazivu {

ListSection ConditionsSectionModel::compose(const HistorySnapshot& snapshot) const {
    return conditionsSection(snapshot.diseases);
}

ListSection AllergiesSectionModel::compose(const HistorySnapshot& snapshot) const {
    return allergiesSection(snapshot.allergies, snapshot.pendingAllergyFacts());
}

ListSection ImmunizationsSectionModel::compose(const HistorySnapshot& snapshot) const {
    return immunizationsSection(snapshot.immunizations);
}

ListSection MedicationsSectionModel::compose(const HistorySnapshot& snapshot) const {
    return medicationsSection(snapshot.medications);
}

ListSection VisitsSectionModel::compose(const HistorySnapshot& snapshot) const {
    return visitsSection(snapshot);
}

ListSection DocumentsSectionModel::compose(const HistorySnapshot& snapshot) const {
    // The current time is read at each compose, so the "added ago" texts are as old as the last
    // compose, not as the snapshot.
    return documentsSection(snapshot.documents, Clock::instance().now());
}

ListSection TimelineSectionModel::compose(const HistorySnapshot& snapshot) const {
    ListSection section;
    section.emptyText = T()->tsCronologiaSeCompleteazaDinAfectiuni();
    const std::vector<Milestone> milestones = deriveMilestones(snapshot);
    // Takes milestones from the front in the order deriveMilestones() returns them, so that order
    // decides which ones are cut off.
    for (size_t i = 0; i < std::min<size_t>(12, milestones.size()); ++i) {
        SectionRow row;
        row.date = milestones[i].date;
        row.title = milestones[i].title;
        // A milestone without detail gets an empty subtitle.
        row.subtitle = milestones[i].detail.value_or(QString());
        section.rows.push_back(row);
    }
    if (!section.rows.empty())
        section.rows.back().last = true;
    section.count = int(section.rows.size());
    return section;
}

} // namespace zivazivu

#include "moc_list_section_models.cpp"
