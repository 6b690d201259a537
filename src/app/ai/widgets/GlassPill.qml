import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme
import Zivazivu.Widgets

// A stadium-shaped glass button around its content.
AbstractButton {
    id: root

    leftPadding: root.mirrored ? 12 : 6
    rightPadding: root.mirrored ? 6 : 12
    topPadding: 6
    bottomPadding: 6
    focusPolicy: Qt.StrongFocus

    background: Rectangle {
        radius: height / 2
        color: MTokens.at(AiPalette.white, root.pressed ? 0.2 : 0.12)
        border.width: 0.8
        border.color: MTokens.at(AiPalette.white, 0.18)
        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }

    FocusRing {
        control: root
        controlRadius: root.height / 2
    }
}
