/*
 * Forwards the theme mode to the host, skipping a mode equal to the last one noted.
 */
#include "core/native_appearance.h"

#include "core/error_text.h"
#include "core/log.h"
#include "core/method_channel.h"

#include <optional>

namespace zivazivu {
namespace {

MethodMessenger* g_messenger = nullptr;
std::optional<QString> g_lastSent;

QCoro::Task<void> send(MethodMessenger& messenger, QString mode) {
    try {
        co_await MethodChannel(kNativeChannel, messenger)
            .invokeMethod(QStringLiteral("setAppearance"), mode);
    } catch (...) {
        // Everything is caught here because sync does not await the task, so no caller could
        // receive the exception.
        qCWarning(lcApp).noquote() << "macOS appearance: " + errorText(std::current_exception());
    }
}

} // namespace

void NativeAppearance::install(MethodMessenger* messenger) {
    g_messenger = messenger;
}

void NativeAppearance::sync(const QString& mode) {
    if (g_lastSent == mode)
        return;
    g_lastSent = mode;
    if (g_messenger)
        send(*g_messenger, mode);
}

void NativeAppearance::reset() {
    g_lastSent.reset();
}

} // namespace zivazivu
