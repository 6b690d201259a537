import QtQuick
import Zivazivu.Features.Shell
import Zivazivu.Theme

// The round plus of quick add; open, it turns into a blue cross.
Rectangle {
    id: root

    property bool hovered: false
    property real progress: 0
    property bool active: false

    implicitWidth: 34
    implicitHeight: 34
    radius: 17
    border.width: 1.2
    border.color: KitPalette.brandBlue
    color: root.active ? MTokens.at(KitPalette.brandBlue, root.progress) : root.hovered ? MTokens.at(KitPalette.brandBlue, 0.08) : "transparent"

    Behavior on color {
        enabled: !root.active

        ColorAnimation {
            duration: 140
        }
    }

    Text {
        anchors.centerIn: parent
        text: ShellGlyphs.plus
        textFormat: Text.PlainText
        rotation: root.progress * 45
        color: root.active ? Qt.tint(KitPalette.brandBlue, MTokens.at(KitPalette.onBrand, root.progress)) : KitPalette.brandBlue
        font.family: "lucide"
        font.pixelSize: 20
    }
}
