// Texts and locale helpers for code anywhere in the application: the
// catalogue of the current locale, and the tag dates and numbers follow.
#pragma once

#include "l10n/app_localizations.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <memory>

namespace zivazivu {

// The catalogue of the current locale (see CurrentLocale); Romanian for a
// language without a catalogue. A new catalogue at each call; never fails.
std::shared_ptr<const AppLocalizations> T();

// The catalogue of the locale's language, country and script dropped;
// Romanian for a language without a catalogue. Never fails.
std::shared_ptr<const AppLocalizations> localizationsFor(const QLocale& locale);

// The tag under which dates and numbers are formatted: the current locale's
// normalised language code, then "_" and its country when it names one
// ("ro_RO", "de").
QString appLocaleTag();

// The current locale's normalised language code ("ro").
QString appLocale();

// The abbreviated weekday ("E") and month ("MMM") of `date` under
// appLocaleTag(), without dots and with a capital first letter ("Ian").
QString shortWeekdayName(QDate date);
QString shortMonthName(QDate date);
// The narrowest weekday ("EEEEE"), for a column too narrow for the short one.
QString narrowWeekdayName(QDate date);

// Every "." removed, then the first character upper-cased.
QString capNoDot(const QString& text);

} // namespace zivazivu
