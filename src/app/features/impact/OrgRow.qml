import QtQuick
import Zivazivu.Features.Impact
import Zivazivu.Theme

// One organisation: its initial on the hero gradient, the name over the
// category, the amount and an optional line under it.
Item {
    id: root

    // {initial, name, category, amount, subtitle}
    required property var org

    implicitHeight: 48

    Rectangle {
        id: badge

        width: 40
        height: 40
        anchors.verticalCenter: parent.verticalCenter
        radius: 12
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: ImpactPalette.charity }
            GradientStop { position: 1; color: KitPalette.brandCyan }
        }

        Text {
            anchors.centerIn: parent
            text: root.org.initial
            textFormat: Text.PlainText
            color: KitPalette.onBrand
            font: MText.adjust(MText.body, 16, 700)
        }
    }

    Column {
        anchors.left: badge.right
        anchors.leftMargin: 10
        anchors.right: amounts.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter

        Text {
            width: parent.width
            text: root.org.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14, 600)
        }

        Text {
            width: parent.width
            text: root.org.category
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textTertiary
            font: MText.small
        }
    }

    Column {
        id: amounts

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Text {
            anchors.right: parent.right
            text: root.org.amount
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 14, 700)
        }

        Text {
            anchors.right: parent.right
            visible: root.org.subtitle !== ""
            text: root.org.subtitle
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.pixelSize: 11
        }
    }
}
