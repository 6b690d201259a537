// The desktop's own file dialog comes through its portal. Qt takes the
// portal's platform theme by itself only inside a sandbox; in a desktop
// session it is asked for here, unless the user chose a theme. Without a
// running portal that theme keeps to the desktop's usual one.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace zivazivu::host {

// The arguments that give the application the portal's theme: none when
// QT_QPA_PLATFORMTHEME names one, when no desktop session names itself in
// XDG_CURRENT_DESKTOP, or when the theme's plug-in is not installed.
QStringList desktopThemeArguments(const QProcessEnvironment& environment,
                                  bool portalThemeInstalled);

// Whether Qt's plug-in for the portal's theme is installed.
bool portalThemeInstalled();

} // namespace zivazivu::host
