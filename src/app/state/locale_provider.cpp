#include "state/locale_provider.h"

#include "services/preferences_api.h"

#include "core/error_text.h"
#include "l10n/current_locale.h"
#include "l10n/locale_codes.h"
#include "state/account_language.h"
#include "state/log.h"
#include "state/toolkit_translations.h"

#include <QGuiApplication>
#include <QPointer>

namespace zivazivu {
namespace {

// language + "_" + country, or the language alone.
QString localeTag(const QString& language, const QString& country) {
    return country.isEmpty() ? language : language + u'_' + country;
}

QPointer<LocaleProvider>& applicationProvider() {
    static QPointer<LocaleProvider> provider;
    return provider;
}

} // namespace

LocaleProvider::ServerSave LocaleProvider::accountSave() {
    return [](QString language, QString country) -> QCoro::Task<void> {
        PreferencesUpdate update;
        update.language = std::move(language);
        update.country = std::move(country);
        QCoro::Task<UserPreferences> patch = updateUserPreferences(std::move(update));
        co_await std::move(patch);
    };
}

LocaleProvider::LocaleProvider(QObject* parent)
    : LocaleProvider(PreferencesService(), parent) {
    // The interface's own provider tells the server, which speaks to the
    // user in the same language.
    m_serverSave = accountSave();
}

LocaleProvider::LocaleProvider(PreferencesService preferences, QObject* parent)
    : QObject(parent)
    , m_preferences(preferences) {}

QLocale LocaleProvider::current() {
    return CurrentLocale::get();
}

LocaleProvider* LocaleProvider::application() {
    return applicationProvider();
}

QString LocaleProvider::tag() const {
    return localeTag(m_language, m_country);
}

void LocaleProvider::publish(const QString& language, const QString& country) {
    m_language = language;
    m_country = country;
    // The direction of the texts shown: a language without a catalogue of
    // its own reads the fallback's.
    m_rightToLeft =
        QLocale(supportedLanguageOrFallback(language)).textDirection() == Qt::RightToLeft;
    // Told before the texts change, so that a script font already at hand
    // is their fallback when they are first laid out: text laid out before
    // it keeps glyphs of the font it fell back on, and draws them scrambled.
    Q_EMIT localeChanged();
    CurrentLocale::set(language, country);
    QLocale::setDefault(QLocale(tag()));
    QGuiApplication::setLayoutDirection(m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    ToolkitTranslations::application().load(language);
}

QCoro::Task<void> LocaleProvider::initialize() {
    try {
        const QString language = co_await m_preferences.getLanguage();
        const QString country = co_await m_preferences.getCountry();
        publish(language, country);
        qCDebug(lcLocale).noquote() << "🌍 Locale initialized:" << tag();
    } catch (...) {
        qCWarning(lcLocale).noquote().nospace()
            << "❌ Error initializing locale: " << errorText(std::current_exception());
    }
}

QCoro::Task<void> LocaleProvider::setLocale(QString language, QString country) {
    publish(language, country);
    try {
        co_await m_preferences.setPreferences(language, country);
    } catch (...) {
        qCWarning(lcLocale).noquote().nospace()
            << "❌ Locale: nu s-a reținut local: " << errorText(std::current_exception());
    }
    if (m_serverSave) {
        try {
            co_await m_serverSave(language, country);
            AccountLanguage::instance().tellSaved();
        } catch (...) {
            qCWarning(lcLocale).noquote().nospace()
                << "❌ Locale: serverul nu a preluat limba (rămâne cea locală): "
                << errorText(std::current_exception());
        }
    }
    qCDebug(lcLocale).noquote() << "🌍 Locale changed to:" << localeTag(language, country);
}

void LocaleProvider::chooseLocale(const QString& language, const QString& country) {
    setLocale(language, country);
}

void LocaleProvider::adopt(const QString& language, const QString& country) {
    if (language != m_language || country != m_country)
        publish(language, country);
}

void LocaleProvider::componentComplete() {
    applicationProvider() = this;
    initialize();
}

} // namespace zivazivu

#include "moc_locale_provider.cpp"
