import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Widgets

// A 42 px round arrow of the day picker; dimmed and deaf while disabled.
PressScale {
    id: root

    required property WbPalette wb
    required property string glyph
    property string label: ""

    implicitWidth: 42
    implicitHeight: 42
    focusRadius: 21
    opacity: root.interactive ? 1 : 0.35
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    Behavior on opacity {
        NumberAnimation { duration: 180 }
    }

    Rectangle {
        width: 42
        height: 42
        radius: 21
        color: root.wb.surface
        border.width: 0.5
        border.color: root.wb.hairline

        Text {
            anchors.centerIn: parent
            text: root.glyph
            textFormat: Text.PlainText
            color: root.wb.textMuted
            font.family: "Material Icons"
            font.pixelSize: 24
        }
    }
}
