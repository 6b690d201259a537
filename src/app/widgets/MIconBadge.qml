import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// An icon badge: on dark backgrounds a translucent white square, elsewhere
// the kit's icon tile.
Item {
    id: root

    property string icon: ""
    property color color: MTokens.accent
    property real size: 40
    property bool darkSurface: false

    implicitWidth: root.size
    implicitHeight: root.size

    Rectangle {
        anchors.fill: parent
        visible: root.darkSurface
        radius: 0.32 * root.size
        color: MTokens.at(KitPalette.onBrand, 0.10)

        Text {
            anchors.centerIn: parent
            text: root.icon
            textFormat: Text.PlainText
            color: root.color
            font.family: Glyphs.family
            font.pixelSize: 0.52 * root.size
        }
    }

    KitIconTile {
        anchors.fill: parent
        visible: !root.darkSurface
        icon: root.icon
        color: root.color
        size: root.size
    }
}
