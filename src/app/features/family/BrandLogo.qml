import QtQuick
import Zivazivu.Theme
import Zivazivu.L10n

// The product mark with the wordmark and the fixed tagline.
Column {
    id: root

    property real size: 96
    property real sweep: -1
    property bool compact: false

    spacing: 0

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        radius: 0.28 * root.size
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#22B8E8" }
            GradientStop { position: 0.5; color: "#2563EB" }
            GradientStop { position: 1; color: "#7C3AED" }
        }

        Text {
            anchors.centerIn: parent
            text: "Z"
            color: "white"
            font.pixelSize: 0.5 * root.size
            font.weight: Font.Bold
        }

        Rectangle {
            visible: root.sweep >= 0 && root.sweep <= 1
            x: (2.8 * root.sweep - 1.4) * parent.width / 2 + parent.width / 4
            width: parent.width * 0.25
            height: parent.height
            rotation: 20
            opacity: 0.55
            color: "white"
        }
    }

    Item {
        width: 1
        height: root.compact ? 2 : 6
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Zivazivu"
        color: MTokens.dark ? MTokens.textPrimary : "#1B2559"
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
        color: MTokens.textTertiary
        font.pixelSize: root.compact ? 9 : 10.5
        font.weight: Font.DemiBold
        font.letterSpacing: root.compact ? 2.6 : 3.2
    }
}
