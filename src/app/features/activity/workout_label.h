// The workout rows of the activity screen: a name and an icon per type, and
// the row's text with duration, distance and energy.
#pragma once

#include "models/health_record.h"

#include <QString>

namespace zivazivu {

class AppLocalizations;

// The data's "type", empty when absent.
QString workoutType(const HealthRecord& record);
QString workoutName(const QString& type, const AppLocalizations& t);
QString workoutIcon(const QString& type);
// "Running · 45 min · 5.2 km · 410 kcal"; the numbers in `localeTag`.
QString workoutLabel(const HealthRecord& record, const AppLocalizations& t,
                     const QString& localeTag);

} // namespace zivazivu
