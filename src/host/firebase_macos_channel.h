// The native channel "com.zivazivu/firebase_macos": the application asks
// the host to move the identity session's keychain storage into an access
// group, and to force the window's appearance.
#pragma once

#include <QString>

#include <functional>

namespace zivazivu {
class MethodMessenger;
}

namespace zivazivu::host {

class MainWindow;

inline const QString kFirebaseMacosChannel = QStringLiteral("com.zivazivu/firebase_macos");

// Switches where the identity session is kept; throws std::exception with a
// readable description when the keychain refuses the group.
using UserAccessGroupSwitch = std::function<void(const QString& group)>;

// The switch of the registered secure key store.
UserAccessGroupSwitch secureStoreAccessGroupSwitch();

// The handler holds `window` for the rest of the process.
void installFirebaseMacosChannel(
    MethodMessenger& messenger, MainWindow& window,
    UserAccessGroupSwitch useUserAccessGroup = secureStoreAccessGroupSwitch());

} // namespace zivazivu::host
