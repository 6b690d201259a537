/*
 * Turns a locale into a message catalogue and finds the catalogue a QML object's engine is
 * showing. Support check and loading both reduce the locale to its normalised language code, so
 * they agree on what a locale means and its country plays no part. Callers ask `isSupported`
 * first, because loading an unsupported language throws.
 */
#include "l10n/app_localizations_delegate.h"

#include "l10n/l10n.h"
#include "l10n/locale_codes.h"

#include <QQmlEngine>

#include <stdexcept>

namespace zivazivu {
namespace {

QString languageOf(const QLocale& locale) {
    return normalizedLanguageCode(QLocale::languageToCode(locale.language()));
}

} // namespace

std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QLocale& locale) {
    if (auto catalogue = newAppLocalizations(languageOf(locale)))
        return catalogue;
    throw std::invalid_argument(
        "AppLocalizations.delegate failed to load unsupported locale \"" +
        locale.bcp47Name().toStdString() +
        "\". This is likely a fault of the message catalogue generator; please report it "
        "together with the catalogue's manifest and language files that were used.");
}

bool AppLocalizationsDelegate::isSupported(const QLocale& locale) const {
    return supportedLanguageCodes().contains(languageOf(locale));
}

std::shared_ptr<const AppLocalizations>
AppLocalizationsDelegate::load(const QLocale& locale) const {
    return lookupAppLocalizations(locale);
}

// Goes from the object to its engine and from there to the engine's L10n singleton. Null means
// there is no object, engine or singleton to ask; a catalogue that fails the type check throws
// instead.
std::shared_ptr<const AppLocalizations> AppLocalizations::of(const QObject* context) {
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    if (engine == nullptr)
        return nullptr;
    const int typeId = qmlTypeId("Zivazivu.L10n", 1, 0, "L10n");
    const L10n* scope = engine->singletonInstance<L10n*>(typeId);
    if (scope == nullptr)
        return nullptr;
    std::shared_ptr<const AppLocalizations> catalogue = scope->catalogue();
    if (!isAppLocalizations(catalogue.get()))
        throw std::logic_error("the view tree's catalogue is not a message catalogue");
    return catalogue;
}

} // namespace zivazivu
