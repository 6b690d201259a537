import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// One number of the manual entry: icon, floating label and unit.
TextField {
    id: root

    required property string label
    required property string unit
    required property string icon

    signal submitted

    Layout.fillWidth: true
    // The label stands inside the empty field until it floats above.
    placeholderText: floating.visible ? "" : root.label
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    // Set, so that the text keeps to the start side, the one the label and
    // the icon take, whatever the script of the text.
    horizontalAlignment: TextInput.AlignLeft
    // The icon stands on the start side and the unit on the end side.
    leftPadding: root.LayoutMirroring.enabled ? unitText.implicitWidth + 16 : 40
    rightPadding: root.LayoutMirroring.enabled ? 40 : unitText.implicitWidth + 16
    topPadding: 20
    bottomPadding: 8
    color: MTokens.textPrimary
    font: MText.adjust(MText.body, 15, 400)
    Accessible.name: root.label
    onAccepted: root.submitted()

    background: Rectangle {
        radius: 12
        color: MTokens.surfaceMuted
        border.width: root.activeFocus ? 1.5 : 0
        border.color: MTokens.accent
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.icon
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.family: Glyphs.family
        font.pixelSize: 20
    }

    Text {
        id: floating

        anchors.left: parent.left
        anchors.leftMargin: 40
        y: 4
        visible: root.text !== "" || root.activeFocus
        text: root.label
        textFormat: Text.PlainText
        color: root.activeFocus ? MTokens.accent : MTokens.textTertiary
        font: MText.adjust(MText.small, 11, 500)
    }

    Text {
        id: unitText

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.unit
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font: MText.adjust(MText.small, 12, 400)
    }
}
