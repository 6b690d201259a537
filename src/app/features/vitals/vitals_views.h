// The dashboard's cards as QML reads them, rebuilt from one bundle.
#pragma once

#include "features/vitals/vitals_data.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

namespace zivazivu {

class AppLocalizations;
struct HealthRecord;

// "1 measurement" or "n measurements".
QString countLabel(qsizetype n, const AppLocalizations& t);
// The ECG rhythm, the alert and its value, or the kind itself.
QString describeEvent(const HealthRecord& record, const AppLocalizations& t);

// "heart", "pressure", "metrics", "others", "events" and "connected".
QVariantMap vitalsView(const VitalsData& data, const AppLocalizations& t);

} // namespace zivazivu
