// The record page's thirteen sections, in display order. The names are also
// what the new-data notice asks to be scrolled to.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace zivazivu {

enum class RecordSectionId {
    summary,
    conditions,
    familyHistory,
    allergies,
    immunizations,
    medications,
    labs,
    measurements,
    symptoms,
    visits,
    doctors,
    documents,
    timeline,
};

inline constexpr int kRecordSectionCount = 13;

QString recordSectionName(RecordSectionId section);
// Exact, case-sensitive; none for a name of no section.
std::optional<RecordSectionId> recordSectionNamed(const QString& name);
QString recordSectionLabel(RecordSectionId section);

} // namespace zivazivu
