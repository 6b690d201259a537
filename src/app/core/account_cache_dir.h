// Cache folders that belong to one signed-in account: under the user's
// cache location, one folder per account (named by a digest of its id), made
// readable by the user alone and dropped at sign-out.
#pragma once

#include <QString>

namespace zivazivu::AccountCacheDir {

// The first pages of document PDFs, as pictures.
inline constexpr auto kDocumentPages = "pdf_first_page";

// "<root>/<name>/<digest of uid>", created with mode 0700 (parents too);
// empty when the uid is empty or any part of the path is a symbolic link or
// cannot be made.
QString folder(const QString& root, const QString& name, const QString& uid);
void remove(const QString& root, const QString& name, const QString& uid);

// The same under the user's cache location for the account signed in now.
QString currentAccountId();
QString forCurrent(const QString& name);
void removeFor(const QString& name, const QString& uid);
// The folders of that name of every account.
void removeAll(const QString& name);

} // namespace zivazivu::AccountCacheDir
