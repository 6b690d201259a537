import QtQuick
import Zivazivu.Features.Shell

// A named route opened from outside: a new shell on that route.
Item {
    id: root

    property string route: "/home"

    DesktopShell {
        anchors.fill: parent
        initialRoute: root.route
    }
}
