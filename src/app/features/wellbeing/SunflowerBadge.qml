import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Theme
import Zivazivu.Widgets

// The slowly turning sunflower of the wellbeing card, with the newest note's
// glyph on a dot at its lower end corner.
Item {
    id: root

    property real size: 42
    property string icon: ""
    property color color: MTokens.textPrimary
    property color background: MTokens.surface
    property real turn

    implicitWidth: root.size
    implicitHeight: root.size

    SunflowerPainter {
        id: flower

        anchors.fill: parent
        dark: MTokens.dark
        progress: flower.shown(flower.reduceMotion, root.turn)
    }

    NumberAnimation on turn {
        from: 0
        to: 1
        duration: 30000
        loops: Animation.Infinite
        running: !flower.reduceMotion
        // Off stage it stands where it was, as it does at rest.
        paused: running && !(Motion.looping && root.visible)
    }

    Rectangle {
        visible: root.icon !== ""
        width: 0.42 * root.size
        height: width
        radius: width / 2
        x: root.size - width + 2
        y: root.size - height + 2
        color: root.background
        border.width: 1.5
        border.color: root.background

        SoftShadow {
            radius: parent.radius
            blur: 4
            color: MTokens.at(KitPalette.shadow, MTokens.dark ? 0.4 : 0.12)
        }

        Text {
            anchors.centerIn: parent
            text: root.icon
            textFormat: Text.PlainText
            color: root.color
            font.family: "lucide"
            font.pixelSize: 0.24 * root.size
        }
    }
}
