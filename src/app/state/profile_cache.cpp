/*
 * Keeps the profile as a JSON file in the account's cache folder. A failed write throws, whereas a
 * read that fails at any step gives no copy. Both save and remove first clear the copy in the
 * plain preferences.
 */
#include "state/profile_cache.h"

#include "core/account_cache_dir.h"
#include "core/preferences_store.h"

#include <QFile>
#include <QSaveFile>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <stdexcept>

namespace zivazivu::ProfileCache {
namespace {

// Empty without a signed-in user or a folder of its own.
QString filePath() {
    const QString folder = AccountCacheDir::forCurrent(QString::fromLatin1(kFolder));
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/profile.json");
}

void forgetPlainCopy() {
    if (!PreferencesStore::isInstalled())
        return;
    PreferencesStore& store = PreferencesStore::instance();
    store.remove(QLatin1String(kKey));
    store.remove(QLatin1String(kOwnerKey));
}

} // namespace

void save(const Profile& profile) {
    // Done before the path is checked, so the plain copy goes even when there is no folder to
    // write to.
    forgetPlainCopy();
    const QString path = filePath();
    if (path.isEmpty())
        return;
    const std::string text = boost::json::serialize(profile.toJson());
    // QSaveFile replaces the old copy only at commit, so a write that fails midway leaves it
    // whole. The permissions are set after that: if this step fails, save throws with the new copy
    // already in place.
    QSaveFile file(path);
    // The folder is the user's alone, so the file is never open to others
    // before it is made so.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.commit() ||
        !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error("the local copy of the profile was not written");
}

std::optional<Profile> read() {
    const QString path = filePath();
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    boost::system::error_code error;
    const boost::json::value value =
        boost::json::parse(std::string_view(text.constData(), std::size_t(text.size())), error);
    if (error || !value.is_object())
        return std::nullopt;
    // Valid JSON may still not make a Profile; that too reads as no copy.
    try {
        return Profile::fromMap(value.as_object());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void remove() {
    forgetPlainCopy();
    AccountCacheDir::removeAll(QString::fromLatin1(kFolder));
}

} // namespace zivazivu::ProfileCache
