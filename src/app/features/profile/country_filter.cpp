/*
 * Narrows a country list by a plain substring match on either name, ignoring case.
 */
#include "features/profile/country_filter.h"

namespace zivazivu {

QList<Country> filterCountries(const QList<Country>& countries, const QString& query) {
    const QString q = query.trimmed().toLower();
    // A query of spaces only is empty after trimming, so it keeps the whole list too.
    if (q.isEmpty())
        return countries;
    QList<Country> kept;
    for (const Country& country : countries) {
        if (country.nativeName.toLower().contains(q) || country.name.toLower().contains(q))
            kept.append(country);
    }
    return kept;
}

} // namespace zivazivu
