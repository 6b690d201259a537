// The nationality picker's search over the server's countries.
#pragma once

#include "services/preferences_api.h"

#include <QList>
#include <QString>

namespace zivazivu {

// The query trimmed and lower-cased: empty keeps the list; otherwise the
// countries whose native name or name contains it, in list order. No
// accent folding.
QList<Country> filterCountries(const QList<Country>& countries, const QString& query);

} // namespace zivazivu
