// The rows of the search sheets that pick a language or a country: the native
// name over the English one, with the language icon or the country's flag.
#pragma once

#include "services/preferences_api.h"
#include "widgets/search_sheet.h"

namespace zivazivu {

QList<SearchSheetItem> languageRows(const QList<Language>& languages);
QList<SearchSheetItem> countryRows(const QList<Country>& countries);

} // namespace zivazivu
