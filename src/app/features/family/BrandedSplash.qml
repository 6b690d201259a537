import QtQuick
import Zivazivu.Theme
import Zivazivu.L10n

// The waiting view of the entry gates: the logo with a pulse and
// "Getting ready…".
Rectangle {
    id: root

    color: MTokens.background

    Column {
        anchors.centerIn: parent
        spacing: 18

        Rectangle {
            id: logo

            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 20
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
                font.pixelSize: 36
                font.weight: Font.Bold
            }

            SequentialAnimation on scale {
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.08; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 1.08; to: 1; duration: 700; easing.type: Easing.InOutQuad }
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.t.fpCheckingSession
            color: MTokens.textSecondary
            font.pixelSize: 15
        }
    }
}
