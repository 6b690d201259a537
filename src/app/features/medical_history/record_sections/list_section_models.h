// The models of the record's list sections and of its timeline.
#pragma once

#include "features/medical_history/record_sections/record_section_model.h"

namespace zivazivu {

// Resolved conditions are listed too, muted and below the others.
class ConditionsSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordSectionModel::RecordSectionModel;

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;
};

// Besides the allergies it takes the number of pending facts, which changes the empty state and
// keeps the section actionable even without an entry.
class AllergiesSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordSectionModel::RecordSectionModel;

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;
};

// May show one row more than it counts: the next dose due is placed ahead of the recorded ones.
class ImmunizationsSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordSectionModel::RecordSectionModel;

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;
};

// Active medicines come first, and the rest are muted.
class MedicationsSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordSectionModel::RecordSectionModel;

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;
};

// Takes the whole snapshot, as it needs both appointment lists and the load time; the count covers
// all visits while the rows are capped.
class VisitsSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordSectionModel::RecordSectionModel;

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;
};

// Lists the six newest documents but counts them all.
class DocumentsSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordSectionModel::RecordSectionModel;

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;
};

// The 12 newest milestones; the count is of those shown.
class TimelineSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using RecordSectionModel::RecordSectionModel;

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;
};

} // namespace zivazivu
