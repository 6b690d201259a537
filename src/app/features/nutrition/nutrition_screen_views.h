// The rows of the nutrition screen's meals card and its details sheet.
#pragma once

#include "models/health_record.h"

#include <QDateTime>
#include <QVariantList>

#include <vector>

namespace zivazivu {

class AppLocalizations;

// Each {id, name, mediaId (0 for none), manual, hasMacros, protein, carbs,
// fat, kcal ("" without a value), time, title (the details line: kcal ·
// when), items [{name, value}]}.
QVariantList mealRowsView(const std::vector<HealthRecord>& meals, const QDateTime& now,
                          const AppLocalizations& t, const QString& localeTag);

} // namespace zivazivu
