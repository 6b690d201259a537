// The window appearance the host is asked for: the application sends the
// theme mode over the native channel whenever it changes.
#pragma once

#include <QString>

namespace zivazivu {

class MethodMessenger;

// The one channel of the application's own to the host.
inline const QString kNativeChannel = QStringLiteral("com.zivazivu/firebase_macos");

class NativeAppearance {
public:
    NativeAppearance() = delete;

    // The messenger of the host's channel; null stops sending.
    static void install(MethodMessenger* messenger);
    // Sends "setAppearance" with `mode` unless it was the last one sent; a
    // failure is only logged and the mode still counts as sent.
    static void sync(const QString& mode);
    // Test seam: nothing counts as sent.
    static void reset();
};

} // namespace zivazivu
