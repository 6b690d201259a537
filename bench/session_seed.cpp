// Makes a returning user of an account: signs it in by e-mail through the
// configured identity provider, keeps the session in the desktop key store as
// the login page does, and notes its onboarding as done as the first start
// would have, so that the next start of zivazivu restores the session and
// goes straight to the person chooser. bench/run-startup runs it before
// timing the restored start.
//   zivazivu_session_seed EMAIL PASSWORD
#include "core/auth/firebase_auth_service.h"
#include "core/error_text.h"
#include "core/method_channel.h"
#include "core/plugin_registry.h"
#include "core/preferences_store.h"
#include "core/secure_store.h"
#include "state/preferences_service.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace zivazivu;

namespace {

QCoro::Task<void> signIn(QString email, QString password, int& status) {
    try {
        co_await FirebaseAuthService::instance().signInWithEmail(email, password);
        // A key store that refused the session only leaves a warning behind.
        // Awaited values and their arguments are named locals: with a
        // temporary awaited in the condition, g++ 12 built a frame that
        // crashed on resumption.
        const QString sessionKey = QStringLiteral("firebase_auth_session");
        const std::optional<QString> kept = co_await SecureStore::instance().read(sessionKey);
        if (kept) {
            const QString uid = FirebaseAuthService::instance().currentUid().value_or(QString());
            PreferencesService preferences;
            co_await preferences.setOnboardingDone(uid, true);
            status = 0;
        } else {
            std::fputs("zivazivu_session_seed: the key store did not keep the session\n", stderr);
        }
    } catch (...) {
        std::fprintf(stderr, "zivazivu_session_seed: %s\n",
                     qPrintable(errorText(std::current_exception())));
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: zivazivu_session_seed EMAIL PASSWORD\n", stderr);
        return 2;
    }
    MethodMessenger messenger;
    KeychainSecureStore::registerWith(
        PluginRegistrar(QString::fromLatin1(SecureStore::kLayerName), messenger));
    SettingsPreferencesStore::registerWith(
        PluginRegistrar(QString::fromLatin1(PreferencesStore::kLayerName), messenger));
    int status = 1;
    QTimer::singleShot(0, [&] { signIn(arguments[1], arguments[2], status); });
    QCoreApplication::exec();
    return status;
}
