/*
 * Collects the preference names that match a sign-in marker, deletes them from the preferences and
 * then from the key store, and signs out only when there was at least one. A run that finds none
 * still sets the flag, so later starts stop at the first check.
 */
#include "auth_migration.h"

#include "core/log.h"
#include "core/preferences_store.h"
#include "core/secure_store.h"
#include "state/sign_out.h"

namespace zivazivu {
namespace {

bool isLegacySignInKey(const QString& key) {
    // Markers match anywhere in the lowered name: "App_KC_User" becomes "app_kc_user" and is
    // caught by "kc_". A current preference whose name contains a marker would be removed too.
    static const QStringList markers{QStringLiteral("keycloak"), QStringLiteral("kc_"),
                                     QStringLiteral("realm"), QStringLiteral("access_token"),
                                     QStringLiteral("refresh_token")};
    const QString lower = key.toLower();
    for (const QString& marker : markers) {
        if (lower.contains(marker))
            return true;
    }
    return false;
}

} // namespace

QCoro::Task<void> runAuthMigration(PreferencesStore& preferences, SecureStore* secure) {
    const QString flag = QLatin1String(kAuthMigrationFlag);
    if (preferences.value(flag).toBool())
        co_return;
    // Names are gathered first because the key store pass still needs them after the preferences
    // have lost them.
    QStringList legacy;
    for (const QString& key : preferences.keys()) {
        if (isLegacySignInKey(key))
            legacy.append(key);
    }
    if (!legacy.isEmpty()) {
        for (const QString& key : legacy)
            preferences.remove(key);
        if (secure) {
            for (const QString& key : legacy) {
                try {
                    co_await secure->remove(key);
                } catch (const std::exception&) {
                    // Only the preferences copy had to go.
                }
            }
        }
        co_await signOutEverything();
        qCInfo(lcApp).noquote() << "auth migration: removed" << legacy.size() << "keys";
    }
    preferences.setValue(flag, true);
}

} // namespace zivazivu
