/*
 * Builds the maps the views read for a medicine box and for the day's dose chips. medicationView()
 * makes the common map from the entry and a count of today's intakes; programView() extends that
 * same map with one chip per due dose. The list functions apply these to each entry in the given
 * order and pass along one list of today's intakes, which may hold those of several medications.
 */
#include "features/medications/med_views.h"

#include "features/medications/med_palette.h"
#include "features/medications/med_schedule.h"
#include "features/medications/med_wording.h"
#include "features/medications/medication_lists.h"
#include "l10n/t.h"

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// The owner is the medication's own person, else the fallback. Without an owner, or with one who
// is not among the people, no name is given and the chip keeps its plain label.
std::optional<QString> givenBy(const MedicationEntry& m, const MedicationIntakeEntry& intake,
                               const DoseOwners& owners) {
    const std::optional<qint64> ownerId = m.profileId ? m.profileId : owners.fallbackId;
    if (!ownerId)
        return std::nullopt;
    const auto owner = std::find_if(owners.people.begin(), owners.people.end(),
                                    [&](const PatientProfile& p) { return p.id == *ownerId; });
    if (owner == owners.people.end())
        return std::nullopt;
    return owner->addedByOther(intake.enteredByUserId);
}

} // namespace

// ink and tint are computed here, so a view needs no colour arithmetic of its own.
QVariantMap paletteView(const MedPalette& p) {
    return {{u"primary"_s, p.primary},
            {u"secondary"_s, p.secondary},
            {u"ink"_s, p.ink()},
            {u"tint"_s, p.tint()}};
}

QVariantMap medicationView(const MedicationEntry& m, int taken) {
    const auto t = T();
    const QString strength = m.strength.value_or(QString()).trimmed();
    const int perDay = dosesPerDay(m.frequency);
    const bool active = m.isActive();
    // Stays empty for an inactive medication, for a frequency without a count and before the first
    // intake. With two doses a day, one taken gives "1 of 2" wording, and two or more give the
    // all-taken wording.
    QString takenLine;
    if (active && perDay > 0 && taken > 0)
        takenLine = taken < perDay ? t->mrLuateAziN(QString::number(taken), QString::number(perDay))
                                   : t->mrToateDozeleLuateAzi();
    // allTaken does not look at active, unlike takenLine: an ended medication with 2 of 2 taken
    // has allTaken true and an empty takenLine.
    return {
        {u"id"_s, m.id},
        {u"name"_s, m.name},
        {u"shortName"_s, shortName(m)},
        {u"strength"_s, strength},
        {u"footnote"_s, boxFootnote(m)},
        {u"palette"_s, paletteView(MedPalette::of(m))},
        {u"purpose"_s, purposeLabel(m).value_or(QString())},
        {u"doseText"_s, doseText(m)},
        {u"frequencyText"_s, frequencyText(m.frequency)},
        {u"scheduleLine"_s, scheduleLine(m)},
        {u"hasSchedule"_s, m.hasSchedule()},
        {u"active"_s, active},
        {u"takenLine"_s, takenLine},
        {u"allTaken"_s, perDay > 0 && taken >= perDay},
    };
}

QVariantList medicationViews(const std::vector<MedicationEntry>& medications,
                             const std::vector<MedicationIntakeEntry>& today) {
    QVariantList views;
    for (const MedicationEntry& m : medications)
        views.append(medicationView(m, takenToday(m, today)));
    return views;
}

QVariantMap programView(const MedicationEntry& m, const std::vector<MedicationIntakeEntry>& today,
                        const DoseOwners& owners) {
    const auto t = T();
    const int due = dosesDue(m);
    // Taken from the frequency text, not from due, so the short label and the full label are
    // numbered by separate conditions.
    const bool several = dosesPerDay(m.frequency) > 1;
    QVariantList doses;
    for (int d = 1; d <= due; ++d) {
        // Both the medication and the dose number must match, as the list is shared. Dose numbers
        // start at 1, and with duplicates the first intake found supplies the giver.
        const auto intake = std::find_if(today.begin(), today.end(), [&](const auto& i) {
            return i.medicationId == m.id && i.doseNumber == d;
        });
        const bool taken = intake != today.end();
        QString label = due == 1 ? t->mpLuatAzi() : t->mpDozaN(QString::number(d));
        // The giver's name is added only to a taken dose, since only then does intake point at an
        // entry.
        if (taken)
            if (const std::optional<QString> name = givenBy(m, *intake, owners))
                label += u" · "_s + *name;
        // The key joins both numbers, as in "dose-12-2" for dose 2 of medication 12, so chips of
        // different medications do not collide.
        doses.append(QVariantMap{
            {u"number"_s, d},
            {u"key"_s, u"dose-%1-%2"_s.arg(m.id).arg(d)},
            {u"label"_s, label},
            {u"shortLabel"_s, several ? t->mpDozaN(QString::number(d)) : t->mpLuat()},
            {u"taken"_s, taken},
        });
    }
    // Starting from the box's map gives a program entry the same keys as a plain box, plus the
    // doses.
    QVariantMap view = medicationView(m, takenToday(m, today));
    view.insert(u"doses"_s, doses);
    return view;
}

// Nothing is filtered here: the caller chooses which medications count as scheduled.
QVariantList programViews(const std::vector<MedicationEntry>& scheduled,
                          const std::vector<MedicationIntakeEntry>& today,
                          const DoseOwners& owners) {
    QVariantList views;
    for (const MedicationEntry& m : scheduled)
        views.append(programView(m, today, owners));
    return views;
}

} // namespace zivazivu
