// Every test executable runs inside a GUI application object: offscreen,
// unless its runner put it on a private X server (tests/support/xvfb-exec),
// with a cache folder of its own, as tests run side by side and the
// accounts' caches are kept per account id. The servers that no setting
// names are the stand-ins, in whatever build the tests run.
#include "core/deployment_settings.h"
#include "state/platform_directory.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir cache;
    if (cache.isValid())
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QGuiApplication::setOrganizationName(QStringLiteral("Zivazivu"));
    QGuiApplication::setApplicationName(QStringLiteral("Zivazivu Tamsel Tests"));
    QGuiApplication app(argc, argv);
    zivazivu::DeploymentSettings::setInstance(
        zivazivu::DeploymentSettings::read(QProcessEnvironment::systemEnvironment(),
                                           zivazivu::DeploymentSettings::Fallback::StandIns));
    // The platform sessions see the account's people as in the application.
    zivazivu::installPlatformDirectory();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
