// What is written beside and on a medicine box: its short name, footnote,
// purpose, dose, frequency and schedule line, in the current language.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

struct MedicationEntry;

QString shortName(const MedicationEntry& medication);
QString boxFootnote(const MedicationEntry& medication);
std::optional<QString> purposeLabel(const MedicationEntry& medication);
// May be empty.
QString doseText(const MedicationEntry& medication);
QString frequencyText(const std::optional<QString>& frequency);
QString scheduleLine(const MedicationEntry& medication);

} // namespace zivazivu
