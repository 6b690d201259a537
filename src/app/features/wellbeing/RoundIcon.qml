import QtQuick
import Zivazivu.Features.Wellbeing
import Zivazivu.Widgets

// A 34 px round button of the overlay's header, with its tooltip.
PressScale {
    id: root

    required property WbPalette wb
    property string glyph: ""
    property string label: ""

    implicitWidth: 34
    implicitHeight: 34
    focusRadius: 17
    Accessible.role: Accessible.Button
    Accessible.name: root.label

    HoverHandler {
        id: hover
    }

    Rectangle {
        width: 34
        height: 34
        radius: 17
        color: root.wb.raised

        Text {
            anchors.centerIn: parent
            text: root.glyph
            textFormat: Text.PlainText
            color: root.wb.textMuted
            font.family: "Material Icons"
            font.pixelSize: 18
        }
    }

    AppToolTip {
        visible: hover.hovered
        text: root.label
        delay: 500
    }
}
