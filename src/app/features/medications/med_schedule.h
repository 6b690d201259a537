// A medication's schedule: a dose, its unit and how many doses a day, read
// out of a free-text frequency and written back in the form "2x/zi"; and the
// draft of one while a sheet edits it.
#pragma once

#include "features/medications/med_palette.h"

#include <boost/json/object.hpp>

#include <QString>

#include <optional>

namespace zivazivu {

struct MedicationEntry;

// 0..12 doses a day; 0 when the text names no number.
int dosesPerDay(const std::optional<QString>& frequency);
// The frequency leaves the doses to the person ("la nevoie, ..."): none of
// them is due on a day.
bool takenAsNeeded(const std::optional<QString>& frequency);
// "2x/zi" for 2.
QString frequencyForm(int dosesADay);
// The stored frequency in that form, none when it names no dose.
std::optional<QString> normalFrequency(const std::optional<QString>& frequency);
// The dose as the draft shows it: 2 for 2.0, 2.5 for 2.5.
QString plainNumber(double value);

struct ScheduleDraft {
    QString doseText;
    QString daysText;
    QString purposeText;
    QString doseUnit = QStringLiteral("cp");
    std::optional<QString> frequency;
    std::optional<MedPalette> paletteOverride;

    static ScheduleDraft from(const MedicationEntry& medication);

    // The dose text as a number; none when it does not read as one.
    std::optional<double> dose() const;
    // A dose typed that is no number above 0 ("0", "-1", "abc").
    bool doseImpossible() const;
    // The length in days when it is a whole number above 0.
    std::optional<int> days() const;
    // The fields that differ from the stored medication, in sending order.
    boost::json::object changes(const MedicationEntry& medication) const;
    bool isDirty(const MedicationEntry& medication) const { return !changes(medication).empty(); }
    MedPalette palette(const QString& name) const;
};

} // namespace zivazivu
