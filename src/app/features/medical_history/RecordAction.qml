import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme
import Zivazivu.Widgets

// A text action in the action blue, optionally with a right chevron; as
// narrow as its content.
PressScale {
    id: root

    property string label: ""
    property bool chevron: false

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 8

    Row {
        id: row

        y: 4
        spacing: 2

        RecordText {
            anchors.verticalCenter: parent.verticalCenter
            role: RecordText.Action
            text: root.label
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.chevron
            text: Glyphs.chevronRight
            rotation: root.LayoutMirroring.enabled ? 180 : 0
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 16
            color: RecordPalette.accent(MTokens.dark)
        }
    }
}
