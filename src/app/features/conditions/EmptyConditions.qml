import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// No condition yet: what a condition gathers, and the way to add one.
MCard {
    id: root

    signal add

    objectName: "emptyConditions"
    implicitHeight: column.implicitHeight + 40
    padding: 20

    Column {
        id: column

        width: parent.width
        spacing: 10

        MIconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            icon: Glyphs.bandage
            size: 48
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.cdEmptyTitle
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 16, 700)
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.cdEmptyHint
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textSecondary
            font: MText.small
        }

        AppButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.t.imAdd
            onClicked: root.add()
        }
    }
}
