// The sleep screen's cards as QML reads them, rebuilt from one bundle in one
// language.
#pragma once

#include "features/sleep/sleep_data.h"

#include <QVariantMap>

namespace zivazivu {

class AppLocalizations;

// "lastNight", "nights", "entries" and "connected".
QVariantMap sleepView(const SleepData& data, const AppLocalizations& t, const QString& localeTag);

} // namespace zivazivu
