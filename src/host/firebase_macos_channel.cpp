/*
 * Answers two method calls from the application and replies to any other name with "not
 * implemented". The handler picks a function by method name, and that function acts on the window
 * or on the access group switch and returns the result to send. The switch is passed in, so the
 * channel does not depend on one key store.
 */
#include "firebase_macos_channel.h"

#include "main_window.h"

#include "core/method_channel.h"
#include "core/secure_store.h"

#include <exception>

namespace zivazivu::host {
namespace {

MethodResult setKeychainAccessGroup(const MethodCall& call, const MainWindow& window,
                                    const UserAccessGroupSwitch& useUserAccessGroup) {
    // The window's own group wins, and the call's argument is then ignored; the argument counts
    // only when the window has none.
    std::optional<QString> group = window.entitlementKeychainGroup();
    if (!group) {
        // The kind is checked before the conversion, because toString() would also turn a number
        // into text.
        if (call.arguments.typeId() != QMetaType::QString) {
            return MethodResult::error(QStringLiteral("INVALID_ARGS"),
                                       QStringLiteral("No keychain access group available"));
        }
        group = call.arguments.toString();
    }
    // A refusal becomes an error reply carrying the exception's text, so it does not escape into
    // the messenger.
    try {
        useUserAccessGroup(*group);
    } catch (const std::exception& e) {
        return MethodResult::error(QStringLiteral("KEYCHAIN_ERROR"), QString::fromUtf8(e.what()));
    }
    return MethodResult::success();
}

// An argument that is not a string, or is neither "light" nor "dark", clears the forced
// appearance, so the call succeeds for any input.
MethodResult setAppearance(const MethodCall& call, MainWindow& window) {
    const QString name =
        call.arguments.typeId() == QMetaType::QString ? call.arguments.toString() : QString();
    if (name == QLatin1String("light"))
        window.setAppearance(Appearance::Light);
    else if (name == QLatin1String("dark"))
        window.setAppearance(Appearance::Dark);
    else
        window.setAppearance(std::nullopt);
    return MethodResult::success();
}

} // namespace

UserAccessGroupSwitch secureStoreAccessGroupSwitch() {
    return [](const QString& group) { SecureStore::instance().useAccessGroup(group); };
}

void installFirebaseMacosChannel(MethodMessenger& messenger, MainWindow& window,
                                 UserAccessGroupSwitch useUserAccessGroup) {
    MethodChannel(kFirebaseMacosChannel, messenger)
        .setMethodCallHandler([&window, useUserAccessGroup](const MethodCall& call,
                                                            const MethodResult::Reply& reply) {
            if (call.method == QLatin1String("setKeychainAccessGroup"))
                reply(setKeychainAccessGroup(call, window, useUserAccessGroup));
            else if (call.method == QLatin1String("setAppearance"))
                reply(setAppearance(call, window));
            else
                reply(MethodResult::notImplemented());
        });
}

} // namespace zivazivu::host
