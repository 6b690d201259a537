#include "app_main.h"

#include "core/auth/firebase_auth_service.h"
#include "core/fill_parent.h"
#include "core/method_channel.h"
#include "core/platform/platform_reads.h"
#include "core/theme/bundled_fonts.h"
#include "qml_plugins.h"
#include "state/live_sync.h"
#include "state/profile_state.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace zivazivu {
namespace {
Q_LOGGING_CATEGORY(lcApp, "zivazivu.app")

const QUrl kRootUrl(QStringLiteral("qrc:/Zivazivu/Pages/PlaceholderRootPage.qml"));

// The change signal follows the provider's user from the start, so the
// restored session is the first user it sees. Nobody awaits this task.
QCoro::Task<void> startSignIn() {
    LiveSync::instance().start();
    ProfileState::instance();
    try {
        co_await FirebaseAuthService::instance().restoreSession();
    } catch (const std::exception& error) {
        qCWarning(lcApp).noquote()
            << "the signed-in session could not be restored:" << error.what();
    }
}

} // namespace

QQuickItem* appMain(QQmlEngine& engine, QQuickItem& contentItem, MethodMessenger&) {
    loadBundledFonts();
    PlatformReads::install();
    startSignIn();
    // The modules are static: their qmldir files live in the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, kRootUrl);
    QObject* object = component.create();
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        qCCritical(lcApp).noquote() << "could not load the interface:" << component.errorString();
        delete object;
        return nullptr;
    }
    root->setParent(&contentItem);
    root->setParentItem(&contentItem);
    fillParent(*root, contentItem);
    return root;
}

} // namespace zivazivu
