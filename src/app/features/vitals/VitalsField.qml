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
    placeholderText: root.label
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    leftPadding: 40
    rightPadding: unitText.implicitWidth + 16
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
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.icon
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.family: Glyphs.family
        font.pixelSize: 20
    }

    Text {
        x: 40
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
