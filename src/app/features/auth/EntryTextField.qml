import QtQuick
import Zivazivu.Features.Auth
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// A labelled text field of the entry screens with a leading icon, an
// optional trailing button and the message of a failed check below it.
Column {
    id: root

    property string label: ""
    property string icon: ""
    property string error: ""
    property bool secret: false
    property string trailingIcon: ""
    property string trailingTooltip: ""
    property alias text: field.text
    property alias field: field

    signal trailingClicked
    signal submitted

    spacing: 4

    Text {
        text: root.label
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }

    Rectangle {
        width: root.width
        height: 50
        radius: 12
        color: MTokens.surfaceMuted
        border.width: field.activeFocus || root.error !== "" ? 2 : 0
        border.color: root.error !== "" ? KitPalette.danger : KitPalette.brandBlue

        Text {
            id: leading

            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: root.icon
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.textTertiary
        }

        TextField {
            id: field

            anchors.left: leading.right
            anchors.leftMargin: 8
            anchors.right: trailing.visible ? trailing.left : parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            echoMode: root.secret ? TextInput.Password : TextInput.Normal
            color: MTokens.textPrimary
            font.pixelSize: 15
            background: null
            onAccepted: root.submitted()
        }

        TapButton {
            id: trailing

            visible: root.trailingIcon !== ""
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            Accessible.name: root.trailingTooltip
            onClicked: root.trailingClicked()

            contentItem: Text {
                text: root.trailingIcon
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 18
                color: MTokens.textTertiary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            AppToolTip {
                visible: trailing.hovered && root.trailingTooltip !== ""
                text: root.trailingTooltip
            }
        }

        FocusRing {
            control: trailing
        }
    }

    Text {
        visible: root.error !== ""
        width: root.width
        text: root.error
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: KitPalette.danger
        font.pixelSize: 13
    }
}
