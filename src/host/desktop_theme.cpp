/*
 * Chooses extra command-line arguments for Qt from the environment and from a look into Qt's
 * plug-in folder.
 */
#include "desktop_theme.h"

#include <QDir>
#include <QLibraryInfo>

namespace zivazivu::host {

QStringList desktopThemeArguments(const QProcessEnvironment& environment,
                                  bool portalThemeInstalled) {
    // An empty variable counts the same as an unset one in both checks.
    if (!portalThemeInstalled ||
        !environment.value(QStringLiteral("QT_QPA_PLATFORMTHEME")).isEmpty() ||
        environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).isEmpty())
        return {};
    return {QStringLiteral("-platformtheme"), QStringLiteral("xdgdesktopportal")};
}

bool portalThemeInstalled() {
    const QDir themes(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                      QStringLiteral("/platformthemes"));
    // The wildcards allow for a platform's library prefix and suffix, as in
    // libqxdgdesktopportal.so.
    return !themes.entryList({QStringLiteral("*qxdgdesktopportal*")}, QDir::Files).isEmpty();
}

} // namespace zivazivu::host
