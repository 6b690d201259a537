// The application's own settings on this machine, named and typed over the
// key-value preferences store. Holds no state: any owner may make its own.
#pragma once

#include <QCoroTask>
#include <QString>

namespace zivazivu {

class PreferencesStore;

class PreferencesService {
public:
    // The process-wide store.
    PreferencesService();
    explicit PreferencesService(PreferencesStore& store);

    // A stored value of another kind than the key's reads as the key's default.
    QCoro::Task<QString> getLanguage() const;
    // The same, at once; throws what the store throws.
    QString savedLanguage() const;
    QCoro::Task<QString> getCountry() const;
    QCoro::Task<bool> hasSelectedLanguage() const;
    // Writes the language, then the country, then marks a language as chosen.
    QCoro::Task<void> setPreferences(QString language, QString country);

    // Never fails: a store failure reads as "light".
    QCoro::Task<QString> getThemeMode() const;
    // Stores the name unchanged, whatever it is.
    QCoro::Task<void> setThemeMode(QString mode);

    QCoro::Task<bool> isOnboardingDone(QString userId) const;
    QCoro::Task<void> setOnboardingDone(QString userId, bool done);
    QCoro::Task<bool> isLocationStepDone(QString userId) const;
    QCoro::Task<void> setLocationStepDone(QString userId);
    QCoro::Task<bool> isPhoneStepSkipped(QString userId) const;
    QCoro::Task<void> setPhoneStepSkipped(QString userId);

private:
    QString readText(const QString& key, const QString& fallback) const;
    bool readFlag(const QString& key) const;

    PreferencesStore& m_store;
};

} // namespace zivazivu
