/*
 * Maps typed settings onto keys of the preferences store. Reads go through readText or readFlag,
 * which give a default for a missing or wrongly typed value; writes go straight to the store. The
 * onboarding marks are kept per user, under a prefix followed by the user id. The coroutines await
 * nothing, so the store is used during the call itself, and what it throws reaches the caller
 * through the task, except in getThemeMode, which catches it.
 */
#include "state/preferences_service.h"

#include "core/error_text.h"
#include "core/preferences_store.h"
#include "state/log.h"

namespace zivazivu {
namespace {

// These texts are the stored names: changing one makes the values already saved under it
// unreachable.
const QString kLanguage = QStringLiteral("preferred_language");
const QString kCountry = QStringLiteral("preferred_country");
const QString kLanguageSelected = QStringLiteral("language_selected");
const QString kThemeMode = QStringLiteral("preferred_theme_mode");
// The last three are prefixes, not whole keys: user id "abc" gives "onboarding_done_abc".
const QString kOnboardingDone = QStringLiteral("onboarding_done_");
const QString kLocationDone = QStringLiteral("onboarding_location_done_");
const QString kPhoneSkipped = QStringLiteral("onboarding_phone_skipped_");

const QString kDefaultLanguage = QStringLiteral("ro");
const QString kDefaultCountry = QStringLiteral("RO");
const QString kDefaultTheme = QStringLiteral("light");

} // namespace

PreferencesService::PreferencesService()
    : PreferencesService(PreferencesStore::instance()) {}

// Only a reference is kept, so the store must outlive this object and its copies.
PreferencesService::PreferencesService(PreferencesStore& store)
    : m_store(store) {}

// The type is checked, not converted: a number 5 under the language key gives "ro" and a warning,
// not "5". A missing value gives the fallback silently.
QString PreferencesService::readText(const QString& key, const QString& fallback) const {
    const QVariant value = m_store.value(key);
    if (!value.isValid())
        return fallback;
    if (value.typeId() != QMetaType::QString) {
        qCWarning(lcPreferences).noquote() << "📖 [PREFS]" << key << "holds a" << value.typeName()
                                           << "instead of text; using" << fallback;
        return fallback;
    }
    return value.toString();
}

// Only a real boolean is accepted, so a stored text "true" or a number 1 reads as false, with a
// warning.
bool PreferencesService::readFlag(const QString& key) const {
    const QVariant value = m_store.value(key);
    if (!value.isValid())
        return false;
    if (value.typeId() != QMetaType::Bool) {
        qCWarning(lcPreferences).noquote() << "📖 [PREFS]" << key << "holds a" << value.typeName()
                                           << "instead of a boolean; using false";
        return false;
    }
    return value.toBool();
}

QCoro::Task<QString> PreferencesService::getLanguage() const {
    co_return savedLanguage();
}

QString PreferencesService::savedLanguage() const {
    return readText(kLanguage, kDefaultLanguage);
}

QCoro::Task<QString> PreferencesService::getCountry() const {
    co_return readText(kCountry, kDefaultCountry);
}

QCoro::Task<bool> PreferencesService::hasSelectedLanguage() const {
    co_return readFlag(kLanguageSelected);
}

QCoro::Task<void> PreferencesService::setPreferences(QString language, QString country) {
    m_store.setValue(kLanguage, language);
    m_store.setValue(kCountry, country);
    // Marked last: if the store throws earlier, the mark stays as it was, though a language
    // already written remains.
    m_store.setValue(kLanguageSelected, true);
    co_return;
}

QCoro::Task<QString> PreferencesService::getThemeMode() const {
    try {
        qCDebug(lcPreferences).noquote() << "📖 [PREFS] Reading theme from storage...";
        const QString mode = readText(kThemeMode, kDefaultTheme);
        qCDebug(lcPreferences).noquote().nospace()
            << "📖 [PREFS] Theme read: " << mode << " (default: " << kDefaultTheme << ")";
        co_return mode;
    } catch (...) {
        qCWarning(lcPreferences).noquote().nospace()
            << "❌ [PREFS] Error reading theme: " << errorText(std::current_exception());
        qCWarning(lcPreferences).noquote().nospace()
            << "⚠️ [PREFS] Returning default theme: " << kDefaultTheme;
    }
    // Reached only after the handler above, since a successful read has already returned.
    co_return kDefaultTheme;
}

QCoro::Task<void> PreferencesService::setThemeMode(QString mode) {
    try {
        qCDebug(lcPreferences).noquote().nospace()
            << "💾 [PREFS] Attempting to save theme: " << mode;
        qCDebug(lcPreferences).noquote() << "💾 [PREFS] Preferences store opened";
        m_store.setValue(kThemeMode, mode);
        // Looked up for the log only: an absent key does not make the call fail.
        const bool saved = m_store.contains(kThemeMode);
        qCDebug(lcPreferences).noquote().nospace()
            << "💾 [PREFS] Save result: " << (saved ? "true" : "false");
        qCDebug(lcPreferences).noquote().nospace()
            << "💾 [PREFS] Verification read: " << m_store.value(kThemeMode).toString();
    } catch (...) {
        qCWarning(lcPreferences).noquote().nospace()
            << "❌ [PREFS] Error saving theme: " << errorText(std::current_exception());
        // Unlike a failed read, a failed write goes on to the caller, who can then tell that the
        // theme was not stored.
        throw;
    }
    co_return;
}

// A user without an entry reads as not done, without a warning.
QCoro::Task<bool> PreferencesService::isOnboardingDone(QString userId) const {
    co_return readFlag(kOnboardingDone + userId);
}

// Takes the value to store, so it can also clear the mark; the setters of the location and phone
// marks only set them.
QCoro::Task<void> PreferencesService::setOnboardingDone(QString userId, bool done) {
    m_store.setValue(kOnboardingDone + userId, done);
    co_return;
}

QCoro::Task<bool> PreferencesService::isLocationStepDone(QString userId) const {
    co_return readFlag(kLocationDone + userId);
}

QCoro::Task<void> PreferencesService::setLocationStepDone(QString userId) {
    m_store.setValue(kLocationDone + userId, true);
    co_return;
}

QCoro::Task<bool> PreferencesService::isPhoneStepSkipped(QString userId) const {
    co_return readFlag(kPhoneSkipped + userId);
}

QCoro::Task<void> PreferencesService::setPhoneStepSkipped(QString userId) {
    m_store.setValue(kPhoneSkipped + userId, true);
    co_return;
}

} // namespace zivazivu
