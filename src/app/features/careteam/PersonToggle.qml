import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A person the contact may care for: avatar, first name and, when on, a
// check mark, tinted with the person's colour.
TapButton {
    id: root

    required property var person

    Accessible.checkable: true
    Accessible.checked: root.checked
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: 36
    leftPadding: 5
    rightPadding: 11
    topPadding: 0
    bottomPadding: 0
    focusPolicy: Qt.StrongFocus
    Accessible.name: root.person.firstName
    Accessible.role: Accessible.CheckBox

    background: Rectangle {
        radius: height / 2
        color: root.checked ? MTokens.at(root.person.middleColor, 0.14) : MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : (root.checked ? 1 : 0)
        border.color: root.visualFocus ? MTokens.accent : root.person.middleColor
    }

    contentItem: Row {
        spacing: 6

        MAvatar {
            anchors.verticalCenter: parent.verticalCenter
            size: 26
            name: root.person.name
            colors: root.person.colors
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.person.firstName
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.small, 13, 600)
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.checked
            text: Glyphs.check
            textFormat: Text.PlainText
            color: root.person.middleColor
            font.family: Glyphs.family
            font.pixelSize: 14
        }
    }
}
