/*
 * Registers the devices screen with the shell: its path, QML module and QML file.
 */
#include "features/devices/devices_pages.h"

#include "features/shell/shell_pages.h"

namespace zivazivu {

void registerDevicesPages() {
    ShellPages::add(QStringLiteral("/devices"), QStringLiteral("Zivazivu.Features.Devices"),
                    QStringLiteral("DevicesScreen.qml"));
}

} // namespace zivazivu
