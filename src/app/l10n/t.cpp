/*
 * Reads CurrentLocale at each call and serves it in two ways: texts come from a catalogue, dates
 * from a LocaleFormat built on appLocaleTag. Only the catalogue path falls back to Romanian, so a
 * language without texts still formats dates under its own code.
 */
#include "l10n/t.h"

#include "l10n/current_locale.h"
#include "l10n/letter_case.h"
#include "l10n/locale_codes.h"
#include "l10n/locale_format.h"

namespace zivazivu {
namespace {

// The lookup of the supported language itself, without building a QLocale:
// every text of every screen passes here.
std::shared_ptr<const AppLocalizations> localizationsForLanguage(const QString& languageCode) {
    return newAppLocalizations(supportedLanguageOrFallback(languageCode));
}

} // namespace

std::shared_ptr<const AppLocalizations> T() {
    return localizationsForLanguage(CurrentLocale::languageCode());
}

std::shared_ptr<const AppLocalizations> localizationsFor(const QLocale& locale) {
    return localizationsForLanguage(QLocale::languageToCode(locale.language()));
}

QString appLocaleTag() {
    const QString language = appLocale();
    const QString country = normalizedCountryCode(CurrentLocale::countryCode());
    return country.isEmpty() ? language : language + u'_' + country;
}

QString appLocale() {
    return normalizedLanguageCode(CurrentLocale::languageCode());
}

QString shortWeekdayName(QDate date) {
    return LocaleFormat::current().shortWeekdayName(date);
}

QString shortMonthName(QDate date) {
    return LocaleFormat::current().shortMonthName(date);
}

QString narrowWeekdayName(QDate date) {
    return LocaleFormat::current().narrowWeekdayName(date);
}

QString capNoDot(const QString& text) {
    QString result = text;
    // Inner dots go too, so "a.m." becomes "Am"; removing them first keeps a leading dot from
    // taking the place of the letter to capitalise.
    result.remove(u'.');
    return capitalized(result);
}

} // namespace zivazivu
