// The activity screen's cards as QML reads them, rebuilt from one bundle at
// one moment in one language.
#pragma once

#include "features/activity/activity_data.h"

#include <QVariantMap>

namespace zivazivu {

class AppLocalizations;

// "day", "steps", "workouts" and "connected".
QVariantMap activityView(const ActivityData& data, HealthPeriod::Value period, const QDateTime& now,
                         const AppLocalizations& t, const QString& localeTag);

} // namespace zivazivu
