import QtQuick
import Zivazivu.Features.Shell

// The shell on the home page, shown once a person has been chosen.
DesktopShell {
    initialRoute: "/home"
}
