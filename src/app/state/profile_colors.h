// Every person's colour: a named gradient of a twelve-entry palette, either
// the person's stored key or one assigned so that people of one account
// differ.
#pragma once

#include "models/patient_profile.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace zivazivu {

class ActiveProfileState;

struct ProfileColor {
    QString key;
    QList<QColor> colors;

    // Every colour moved 35 % of the way toward white.
    QList<QColor> soft() const;
    // The colour at the middle of the gradient (count / 2, rounded down).
    QColor middle() const { return colors.at(colors.size() / 2); }
    friend bool operator==(const ProfileColor&, const ProfileColor&) = default;
};

// Brand first, then the eleven entries people are assigned from.
const QList<ProfileColor>& profilePalette();
std::optional<ProfileColor> profileColorByKey(const std::optional<QString>& key);
QHash<qint64, ProfileColor> assignProfileColors(const QList<PatientProfile>& people);
// A null state means the shared instance.
ProfileColor profileColorFor(const PatientProfile& person,
                             const std::optional<QList<PatientProfile>>& among = std::nullopt,
                             const ActiveProfileState* state = nullptr);
ProfileColor accountProfileColor(const ActiveProfileState* state = nullptr);

// The colours as a view binds them.
QVariantList colorList(const QList<QColor>& colors);

} // namespace zivazivu
