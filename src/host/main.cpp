// The host program: opens the main window and runs the application library in it.
#include "main_window.h"

#include "app_view_controller.h"
#include "desktop_theme.h"
#include "host_defaults.h"
#include "termination_signals.h"

#include "core/local_zone.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>

#include <vector>

namespace {
Q_LOGGING_CATEGORY(lcStartup, "zivazivu.host.startup", QtWarningMsg)
}

int main(int argc, char* argv[]) {
    zivazivu::LocalZone::pin();
    QGuiApplication::setApplicationName(QStringLiteral("Zivazivu Tamsel"));
    QGuiApplication::setOrganizationName(QStringLiteral("Zivazivu"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("zivazivu.com"));
    QGuiApplication::setApplicationVersion(QStringLiteral(ZIVAZIVU_VERSION));
    // The toolkit keeps the arguments for the program's life.
    std::vector<QByteArray> added;
    for (const QString& argument : zivazivu::host::desktopThemeArguments(
             QProcessEnvironment::systemEnvironment(), zivazivu::host::portalThemeInstalled()))
        added.push_back(argument.toLocal8Bit());
    std::vector<char*> arguments(argv, argv + argc);
    for (QByteArray& argument : added)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;
    QGuiApplication app(count, arguments.data());
    // Debug lines stay off unless a logging rule (QT_LOGGING_RULES or a
    // logging configuration file) turns them on.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    zivazivu::host::quitOnTermination(app);

    const auto defaults = zivazivu::host::openHostDefaults();
    zivazivu::host::MainWindow window(*defaults);
    window.setTitle(QGuiApplication::applicationName());
    window.resize(1280, 820);
    window.setMinimumSize(QSize(960, 640));
    window.setUp();

    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { qCInfo(lcStartup) << "first frame"; },
        Qt::SingleShotConnection);

    if (!window.viewController().run(window))
        return 1;
    window.show();
    return QGuiApplication::exec();
}
