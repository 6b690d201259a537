// The languages of a list that the application has texts for.
#pragma once

#include "l10n/app_localizations.h"

#include <QList>

namespace zivazivu {

// Keeps, in order and with duplicates, the languages whose `code` is exactly
// one of the supported codes ("RO" and "ro-RO" are not).
template <typename Language> QList<Language> onlyTranslated(const QList<Language>& languages) {
    QList<Language> result;
    for (const Language& language : languages) {
        if (supportedLanguageCodes().contains(language.code))
            result.append(language);
    }
    return result;
}

} // namespace zivazivu
