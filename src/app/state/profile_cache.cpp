#include "state/profile_cache.h"

#include "core/auth/firebase_auth_service.h"
#include "core/preferences_store.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace zivazivu::ProfileCache {

void save(const Profile& profile) {
    const std::optional<QString> uid = FirebaseAuthService::instance().currentUid();
    if (!uid)
        return;
    PreferencesStore& store = PreferencesStore::instance();
    store.setValue(QLatin1String(kKey),
                   QString::fromStdString(boost::json::serialize(profile.toJson())));
    store.setValue(QLatin1String(kOwnerKey), *uid);
}

std::optional<Profile> read() {
    const PreferencesStore& store = PreferencesStore::instance();
    const std::optional<QString> uid = FirebaseAuthService::instance().currentUid();
    if (!uid || store.value(QLatin1String(kOwnerKey)).toString() != *uid)
        return std::nullopt;
    const QString text = store.value(QLatin1String(kKey)).toString();
    if (text.isEmpty())
        return std::nullopt;
    boost::system::error_code error;
    const boost::json::value value = boost::json::parse(text.toStdString(), error);
    if (error || !value.is_object())
        return std::nullopt;
    try {
        return Profile::fromMap(value.as_object());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void remove() {
    PreferencesStore& store = PreferencesStore::instance();
    store.remove(QLatin1String(kKey));
    store.remove(QLatin1String(kOwnerKey));
}

} // namespace zivazivu::ProfileCache
