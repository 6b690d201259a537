import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.L10n

// The two ways in: e-mail form or QR code, with a sliding thumb; the e-mail
// segment comes first, on the start side.
Rectangle {
    id: root

    property bool qrMode: false
    readonly property bool mirrored: root.LayoutMirroring.enabled

    signal modeChosen(bool qrMode)

    implicitHeight: 44
    radius: 12
    color: MTokens.surfaceMuted

    Rectangle {
        width: root.width / 2 - 4
        height: root.height - 8
        y: 4
        x: root.qrMode !== root.mirrored ? root.width / 2 : 4
        radius: 10
        color: MTokens.surface

        Behavior on x {
            NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
        }
    }

    ModeTab {
        objectName: "modeEmail"
        x: root.mirrored ? root.width / 2 : 0
        width: root.width / 2
        height: root.height
        icon: "\ue04e"
        label: L10n.t.lpEmail
        selected: !root.qrMode
        onChosen: root.modeChosen(false)
    }

    ModeTab {
        objectName: "modeQr"
        x: root.mirrored ? 0 : root.width / 2
        width: root.width / 2
        height: root.height
        icon: "\ue1df"
        label: L10n.t.lpCuTelefonul
        selected: root.qrMode
        onChosen: root.modeChosen(true)
    }
}
