// The one-line texts of the imported-data list: a record by its kind, an
// aggregate metric's label, a day's aggregate, and a group's name.
#pragma once

#include "models/health_aggregate.h"
#include "models/health_record.h"
#include "models/health_types.h"

#include <QString>

namespace zivazivu {

class AppLocalizations;

// Numbers in the decimal pattern of `localeTag`.
QString describeRecord(const HealthRecord& record, const AppLocalizations& t,
                       const QString& localeTag);

QString metricLabel(const QString& metric, const AppLocalizations& t);

// The label, " · ", the sum (or "min–max (avg)") and the unit.
QString aggregateLine(const HealthAggregate& aggregate, const AppLocalizations& t,
                      const QString& localeTag);

QString groupName(HealthGroup group, const AppLocalizations& t);

} // namespace zivazivu
