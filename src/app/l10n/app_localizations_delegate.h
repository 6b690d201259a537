// How a catalogue is found for a locale, and the delegate through which the
// view tree's L10n scope loads its catalogue.
#pragma once

#include "l10n/app_localizations.h"

#include <QLocale>

#include <memory>

namespace zivazivu {

// A new catalogue of the locale's (normalised) language. Throws
// std::invalid_argument, naming the locale, for a language outside the
// supported ones.
std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QLocale& locale);

class AppLocalizationsDelegate {
public:
    bool isSupported(const QLocale& locale) const;
    // The catalogue is ready at once: nothing is read asynchronously.
    std::shared_ptr<const AppLocalizations> load(const QLocale& locale) const;
    bool shouldReload(const AppLocalizationsDelegate&) const { return false; }
};

} // namespace zivazivu
