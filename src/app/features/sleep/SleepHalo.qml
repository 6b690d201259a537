import QtQuick
import Zivazivu.Features.Sleep
import Zivazivu.Theme
import Zivazivu.Widgets

// A round badge of an answer's colour holding its glyph: filled for the
// chosen answer, a soft tint otherwise.
Item {
    id: root

    property color color: SleepColors.starlight
    property real size: 38
    property bool filled: false
    property string glyph: ""
    property real glyphSize: 19

    implicitWidth: root.size
    implicitHeight: root.size

    SoftShadow {
        color: root.color
        opacity: root.filled ? 0.45 : 0.18
        radius: root.size / 2
        blur: root.filled ? 14 : 10
    }

    Rectangle {
        anchors.fill: parent
        radius: root.size / 2
        visible: root.filled
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.color
            }
            GradientStop {
                position: 1
                color: Qt.darker(root.color, 1.25)
            }
        }
    }

    // The tint: strong in the middle, faint at the rim.
    Rectangle {
        anchors.fill: parent
        radius: root.size / 2
        visible: !root.filled
        color: root.color
        opacity: 0.06
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.size * 0.7
        height: width
        radius: width / 2
        visible: !root.filled
        color: root.color
        opacity: 0.2
    }

    Text {
        anchors.centerIn: parent
        text: root.glyph
        textFormat: Text.PlainText
        color: root.filled ? SleepColors.starlight : root.color
        font.family: Glyphs.family
        font.pixelSize: root.glyphSize
    }
}
