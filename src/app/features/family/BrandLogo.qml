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

        // A soft blue glow behind the mark.
        Item {
            anchors.centerIn: parent
            width: 0.56 * root.size
            height: width

            SoftShadow {
                radius: parent.width / 2
                blur: 0.55 * root.size
                color: MTokens.at(KitPalette.brandAzure, 0.1)
            }
        }

        KitPicture {
            id: mark

            name: "zivazivu_logo"
            size: root.size
        }

        // The gleam lights the mark itself, never its transparent corners.
        ShaderEffect {
            objectName: "logo-gleam"
            anchors.fill: mark
            visible: root.sweep >= 0 && root.sweep <= 1
            property variant source: mark
            property real sweep: root.sweep
            fragmentShader: "shaders/logo_gleam.frag.qsb"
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
