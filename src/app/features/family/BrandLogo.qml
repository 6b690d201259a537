import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The product mark with the wordmark and the fixed tagline.
Column {
    id: root

    property real size: 96
    property real sweep: -1
    property bool compact: false

    spacing: 0

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        clip: true

        KitPicture {
            name: "zivazivu_logo"
            size: root.size
        }

        Rectangle {
            visible: root.sweep >= 0 && root.sweep <= 1
            x: (2.8 * root.sweep - 1.4) * parent.width / 2 + parent.width / 4
            width: parent.width * 0.25
            height: parent.height
            rotation: 20
            opacity: 0.55
            color: KitPalette.onBrand
        }
    }

    Item {
        width: 1
        height: root.compact ? 2 : 6
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Zivazivu"
        textFormat: Text.PlainText
        color: MTokens.brandInk
        font.pixelSize: root.compact ? 24 : 30
        font.weight: Font.DemiBold
        font.letterSpacing: -0.6
    }

    Item {
        width: 1
        height: root.compact ? 2 : 4
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: L10n.t.fpBrandTagline
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.pixelSize: root.compact ? 9 : 10.5
        font.weight: Font.DemiBold
        font.letterSpacing: root.compact ? 2.6 : 3.2
    }
}
