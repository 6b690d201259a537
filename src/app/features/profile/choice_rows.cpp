/*
 * Maps each language or country to one search row, in the order given, with its code as both the
 * reported value and the row's key.
 */
#include "features/profile/choice_rows.h"

#include "features/profile/flag_emoji.h"
#include "theme/glyphs.h"

namespace zivazivu {

QList<SearchSheetItem> languageRows(const QList<Language>& languages) {
    QList<SearchSheetItem> items;
    for (const Language& language : languages) {
        SearchSheetItem item(language.code, language.code, language.nativeName, language.name,
                             Glyphs().languages);
        // The leading text is an icon here; country rows leave the flag unset because their
        // leading text is an emoji.
        item.leadingIsGlyph = true;
        items.append(item);
    }
    return items;
}

QList<SearchSheetItem> countryRows(const QList<Country>& countries) {
    QList<SearchSheetItem> items;
    for (const Country& country : countries)
        items.append(SearchSheetItem(country.code, country.code, country.nativeName, country.name,
                                     flagEmoji(country.code)));
    return items;
}

} // namespace zivazivu
