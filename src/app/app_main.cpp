#include "app_main.h"

#include "ai/chat/chat_pages.h"
#include "ai/services/ai_chat_api.h"
#include "ai/services/dictation_controller.h"
#include "ai/services/microphone_recorder.h"
#include "auth_migration.h"
#include "core/auth/firebase_auth_service.h"
#include "core/deployment_settings.h"
#include "core/error_text.h"
#include "core/fill_parent.h"
#include "core/local_zone.h"
#include "core/log.h"
#include "core/method_channel.h"
#include "core/native_appearance.h"
#include "core/platform/platform_reads.h"
#include "core/preferences_store.h"
#include "core/secure_store.h"
#include "core/theme/bundled_fonts.h"
#include "features/activity/activity_pages.h"
#include "features/calendar/calendar_pages.h"
#include "features/careteam/care_team_pages.h"
#include "features/conditions/conditions_pages.h"
#include "features/connections/connections_pages.h"
#include "features/devices/devices_pages.h"
#include "features/documents/documents_pages.h"
#include "features/documents/pdf_first_page_images.h"
#include "features/home_layout/home_layout_pages.h"
#include "features/immunity/immunity_pages.h"
#include "features/impact/impact_pages.h"
#include "features/medications/medications_pages.h"
#include "features/mindfulness/mindfulness_pages.h"
#include "features/nutrition/nutrition_pages.h"
#include "features/reports/reports_pages.h"
#include "features/shell/dictation.h"
#include "features/sleep/sleep_pages.h"
#include "features/symptoms/symptom_photo_images.h"
#include "features/vitals/vitals_pages.h"
#include "features/weighin/weighin_pages.h"
#include "first_screen_readers.h"
#include "l10n/t.h"
#include "pages/account_pages.h"
#include "pages/medical_history/medical_history_pages.h"
#include "pages/window_close_guard.h"
#include "qml_plugins.h"
#include "services/wear_link.h"
#include "state/app_notice.h"
#include "state/live_sync.h"
#include "state/platform_directory.h"
#include "state/profile_state.h"
#include "state/sign_out.h"
#include "widgets/kept_fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace zivazivu {
namespace {

const QUrl kRootUrl(QStringLiteral("qrc:/Zivazivu/Pages/ZivazivuApp.qml"));
const QUrl kErrorUrl(QStringLiteral("qrc:/Zivazivu/Pages/StartupErrorPage.qml"));

// Builds `url` inside `holder`; the reason when it cannot.
QString attach(QQmlEngine& engine, QQuickItem& holder, const QUrl& url,
               const QVariantMap& properties = {}) {
    QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
    if (!component.isReady())
        return component.errorString();
    // Placed and sized before it completes: the first screen is made as the
    // root completes, and made at no size it was laid out a second time,
    // every text of it, once the root took the window's size.
    QObject* object = component.beginCreate(engine.rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        if (object)
            component.completeCreate();
        delete object;
        return component.errorString();
    }
    component.setInitialProperties(item, properties);
    item->setParent(&holder);
    item->setParentItem(&holder);
    fillParent(*item, holder);
    component.completeCreate();
    return {};
}

QCoro::Task<void> setUpKeychain(MethodMessenger& messenger) {
    try {
        co_await MethodChannel(kNativeChannel, messenger)
            .invokeMethod(QStringLiteral("setKeychainAccessGroup"),
                          DeploymentSettings::instance().bundleIdentifier);
    } catch (...) {
        qCWarning(lcApp).noquote()
            << "macOS keychain setup: " + errorText(std::current_exception());
    }
}

// A session that cannot be restored (no key store here) leaves the user
// signed out; it is no reason to stop the start.
QCoro::Task<void> restoreSession() {
    try {
        co_await FirebaseAuthService::instance().restoreSession();
    } catch (...) {
        qCWarning(lcApp).noquote() << "the signed-in session could not be restored: " +
                                          errorText(std::current_exception());
    }
}

// The services the first screen needs, in order; then the root.
QCoro::Task<void> startUp(QQmlEngine& engine, QPointer<QQuickItem> holder,
                          MethodMessenger& messenger) {
    // The root's modules and files load on the engine's loading thread
    // while the session is restored from the key store: attach() finds
    // them loaded, or loading.
    const QQmlComponent rootAhead(&engine, kRootUrl, QQmlComponent::Asynchronous);
    QString failure;
    try {
        // Read first, so that an unusable setting is the failure shown.
        DeploymentSettings::instance();
        // The change signal and the account summary follow the provider's
        // user from the start, so the restored session is the first they see.
        LiveSync::instance().start();
        WearLink::instance();
        ProfileState::instance();
        co_await restoreSession();
        sweepCopiesWithoutKeptSession();
        co_await setUpKeychain(messenger);
        if (PreferencesStore::isInstalled())
            co_await runAuthMigration(PreferencesStore::instance(), SecureStore::isInstalled()
                                                                        ? &SecureStore::instance()
                                                                        : nullptr);
        // Once the key store's group is set, so that the renewed session is
        // kept where the next start reads it; its answer travels while the
        // root is made.
        FirebaseAuthService::instance().startSessionCheck();
        // The first screen's fonts, made here while the root's files still
        // load, rather than as its texts are laid out; the screens by the
        // names their marks give them.
        co_await KeptFonts::prepareHere(KeptFonts::read(
            FirebaseAuthService::instance().getCurrentUser() ? QStringLiteral("the person chooser")
                                                             : QStringLiteral("the login page")));
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!holder)
        co_return;
    if (failure.isEmpty())
        failure = attach(engine, *holder, kRootUrl);
    if (failure.isEmpty())
        co_return;
    qCCritical(lcApp).noquote() << "could not start the interface:" << failure;
    attach(engine, *holder, kErrorUrl, {{QStringLiteral("reason"), failure}});
}

} // namespace

void registerShellPages() {
    registerCalendarPages();
    registerConditionsPages();
    registerConnectionsPages();
    registerImmunityPages();
    registerHomeLayoutPages();
    registerCareTeamPages();
    registerImpactPages();
    registerAccountPages();
    registerWeighInPages();
    registerVitalsPages();
    registerActivityPages();
    registerSleepPages();
    registerMindfulnessPages();
    registerNutritionPages();
    registerDevicesPages();
    registerMedicationsPages();
    registerChatPages();
    registerMedicalHistoryPages();
    registerDocumentsPages();
    registerReportsPages();
}

namespace {

// A zone the system took on while the application ran holds from its next
// start: said once, when the user comes back to the window.
void noticeZoneChange() {
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp,
                     [told = false](Qt::ApplicationState state) mutable {
                         if (told || state != Qt::ApplicationActive || !LocalZone::moved())
                             return;
                         told = true;
                         AppNotice::instance().show(T()->lzFusulOrarAlSistemului());
                     });
}

} // namespace

QQuickItem* appMain(QQmlEngine& engine, QQuickItem& contentItem, MethodMessenger& messenger) {
    loadBundledFonts();
    prepareFirstScreenReaders(engine);
    // The modules' files live under qrc:/<URI path>/, so that one module's
    // files find another's by its URI.
    engine.addImportPath(QStringLiteral("qrc:/"));
    installSymptomPhotoImages(engine);
    installDocumentImages(engine);
    NativeAppearance::install(&messenger);
    PlatformReads::install();
    installPlatformDirectory();
    Dictation::setFactory([] {
        return std::make_unique<DictationController>(std::make_unique<MicrophoneRecorder>(),
                                                     &AiChatApi::transcribe);
    });
    registerShellPages();
    noticeZoneChange();
    if (QQuickWindow* window = contentItem.window()) {
        // A close waits for the saves in flight, so that none is lost.
        WindowCloseGuard::instance().guard(*window);
        KeptFonts::prepareOn(*window);
    }
    // The root waits for the start-up steps; it appears inside this holder.
    auto* holder = new QQuickItem(&contentItem);
    holder->setParent(&contentItem);
    fillParent(*holder, contentItem);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, holder,
                     &removeMemoryOnlySessionCopies);
    startUp(engine, holder, messenger);
    return holder;
}

} // namespace zivazivu
