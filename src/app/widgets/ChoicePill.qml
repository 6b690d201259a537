import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A choice chip: icon and label, filled with `fill` while selected; it
// takes focus and answers Space and Enter.
AbstractButton {
    id: root

    property string glyph: ""
    property color fill: MTokens.accent
    // The icon and label on `fill`.
    property color selectedInk: KitPalette.onBrand
    property color tint: MTokens.textPrimary
    property bool selected: false

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.text
    Accessible.checked: root.selected
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: height / 2
        color: root.selected ? root.fill : MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.textPrimary
        scale: root.down ? 0.97 : 1
        Behavior on color {
            ColorAnimation { duration: 180 }
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.glyph !== ""
            text: root.glyph
            textFormat: Text.PlainText
            color: root.selected ? root.selectedInk : root.tint
            font.family: Glyphs.family
            font.pixelSize: 15
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: root.selected ? root.selectedInk : MTokens.textPrimary
            font: MText.adjust(MText.small, 13, 600)
        }
    }
}
