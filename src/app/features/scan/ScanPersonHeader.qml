import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Whom the confirmed entries are for: a pill with the person's badge and
// name; with more than one person it opens the choice.
AbstractButton {
    id: root

    property string name: ""
    property string initial: "?"
    property bool switchable: false

    signal picked

    enabled: root.switchable
    focusPolicy: root.switchable ? Qt.StrongFocus : Qt.NoFocus
    implicitWidth: implicitContentWidth + 20
    implicitHeight: 44
    Accessible.name: L10n.t.srpPentru + root.name
    onClicked: root.picked()

    AppToolTip {
        visible: root.switchable && (root.hovered || root.visualFocus)
        text: L10n.t.srpSchimbaPersoana
    }

    background: Rectangle {
        radius: height / 2
        color: MTokens.surfaceMuted
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
    }

    leftPadding: 8
    rightPadding: 12

    contentItem: Row {
        spacing: 8

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 14
            color: MTokens.accent

            Text {
                anchors.centerIn: parent
                text: root.initial
                textFormat: Text.PlainText
                color: MTokens.onInverse
                font: MText.adjust(MText.body, 13, 700)
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.srpPentru
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.body
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 260)
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14, 600)
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            visible: root.switchable
            text: Glyphs.moveHorizontal
            font.family: Glyphs.family
            font.pixelSize: 15
            color: MTokens.textSecondary
        }
    }
}
