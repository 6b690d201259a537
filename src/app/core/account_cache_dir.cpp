/*
 * Turns a root, a folder name and an account id into a path two levels below the root, and creates
 * or deletes it. folder() and remove() take the root from the caller, while the functions for the
 * current account and for sign-out supply the shared cache root. An empty path means there is no
 * usable folder, so callers have to test for it.
 */
#include "core/account_cache_dir.h"

#include "core/auth/firebase_auth_service.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zivazivu::AccountCacheDir {
namespace {

// On a folder the Exe bits are the right to enter it; without them its files could not be opened.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

QString pathOf(const QString& root, const QString& name, const QString& uid) {
    // The hex digest is 40 plain characters, so an id holding slashes or dots still gives exactly
    // one path level.
    const QByteArray digest =
        QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha1).toHex();
    return root + u'/' + name + u'/' + QString::fromLatin1(digest);
}

// Each level is made here or already a plain folder; a link anywhere would
// let the files land where it points.
bool makeOwnerOnly(const QString& path) {
    // exists() follows links and reports a dangling one as missing, so the link test comes first.
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (!info.exists() && !QDir().mkdir(path))
        return false;
    // A new QFileInfo is needed: the one above may still hold what it saw before mkdir.
    return QFileInfo(path).isDir() && QFile::setPermissions(path, kOwnerOnly);
}

// A link is removed, not what it points to.
void removeFolder(const QString& path) {
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

QString cacheRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/zivazivu");
}

} // namespace

QString folder(const QString& root, const QString& name, const QString& uid) {
    // A slash in the name would add a level that makeOwnerOnly() never looks at.
    if (uid.isEmpty() || root.isEmpty() || name.isEmpty() || name.contains(u'/'))
        return {};
    if (QFileInfo(root).isSymLink() || !QDir().mkpath(root))
        return {};
    const QString kind = root + u'/' + name;
    const QString path = pathOf(root, name, uid);
    // The order matters: mkdir makes a single level, so the name's folder must exist before the
    // account's.
    if (!makeOwnerOnly(kind) || !makeOwnerOnly(path))
        return {};
    return path;
}

void remove(const QString& root, const QString& name, const QString& uid) {
    if (uid.isEmpty())
        return;
    removeFolder(pathOf(root, name, uid));
}

// Signed in through the provider's SDK or its REST sign-ins alike.
QString currentAccountId() {
    return FirebaseAuthService::instance().currentUid().value_or(QString());
}

QString forCurrent(const QString& name) {
    return folder(cacheRoot(), name, currentAccountId());
}

void removeFor(const QString& name, const QString& uid) {
    remove(cacheRoot(), name, uid);
}

void removeAll(const QString& name) {
    // An empty name would make the path the cache root itself and delete the folders of every
    // name.
    if (name.isEmpty() || name.contains(u'/'))
        return;
    removeFolder(cacheRoot() + u'/' + name);
}

} // namespace zivazivu::AccountCacheDir
