// What is written beside and on a medicine box: its short name, footnote,
// purpose, dose, frequency and schedule line, in the current language.
#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

namespace zivazivu {

struct MedicationEntry;

QString shortName(const MedicationEntry& medication);
QString boxFootnote(const MedicationEntry& medication);
std::optional<QString> purposeLabel(const MedicationEntry& medication);
// May be empty.
QString doseText(const MedicationEntry& medication);
QString frequencyText(const std::optional<QString>& frequency);
// Beside a dose: a frequency in the form the app writes ("2x/zi") worded as
// frequencyText words it, any other text as it was typed, and nothing for
// none.
QString givenFrequencyText(const std::optional<QString>& frequency);
// {value, label} for one to four doses a day ("2x/zi", "zweimal täglich").
QVariantList frequencyChoices();
// Its place among frequencyChoices(); -1 for none or another.
int frequencyChoiceIndex(const QString& frequency);
QString scheduleLine(const MedicationEntry& medication);

} // namespace zivazivu
