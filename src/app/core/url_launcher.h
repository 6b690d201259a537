// The one way out to the system browser: only https addresses, and plain
// http on the loopback interface (the local stand-in and the sign-in
// redirect), are opened. Addresses a server hands over for requests pass
// the same rule.
#pragma once

#include <QUrl>

#include <functional>

namespace zivazivu::UrlLauncher {

bool isAllowed(const QUrl& url);
// Whether requests that carry the user's identity may go to a base address:
// allowed as above, and without user info.
bool isAllowedBase(const QUrl& url);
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
