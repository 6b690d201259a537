// The one way out to the system browser, and the rule for every address a
// server's answer names (a picture, a file, a citation, a page to open):
// https to a public host, without user info, or an address on one of this
// installation's own servers. The configured servers themselves may also be
// plain http on the loopback interface (the local stand-ins).
#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

namespace zivazivu::UrlLauncher {

// Whether an address from a server's answer may be loaded or opened.
bool isAllowed(const QUrl& url);
// Whether a configured base address may receive the user's identity: https,
// or http to this machine, without user info.
bool isAllowedBase(const QUrl& url);
// Whether an address lies on one of `hosts` (a setting's list), by a base
// address's rule.
bool isAllowedOn(const QUrl& url, const QStringList& hosts);
// False when the address is not allowed or the system could not open it.
bool open(const QUrl& url);
// A "tel:" or "mailto:" address built on the device (telUri, mailtoUri),
// handed to the system's dialler or mail program; any other scheme, one
// that carries a host, or a "tel:" with anything but digits and "+", is
// refused.
bool openContact(const QUrl& url);

// Test seam: null puts the system browser back.
void setOpener(std::function<bool(const QUrl&)> opener);

} // namespace zivazivu::UrlLauncher
