import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.L10n

// The waiting screen of the entry gates: the backdrop breathing behind the
// logo, a thin progress bar and "Getting ready…".
Rectangle {
    id: root

    property real pulse

    color: MTokens.background

    SequentialAnimation on pulse {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1600; easing.type: Easing.InOutCubic }
        NumberAnimation { from: 1; to: 0; duration: 1600; easing.type: Easing.InOutCubic }
    }

    FamilyBackground {
        anchors.fill: parent
        intensity: 0.15 + 0.25 * root.pulse
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        BrandLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
        }

        Item {
            width: 1
            height: 28
        }

        ProgressBar {
            id: progress

            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 3
            indeterminate: true

            background: Rectangle {
                radius: 2
                color: MTokens.at(MTokens.accent, 0.12)
            }

            contentItem: Item {
                clip: true

                Rectangle {
                    width: 0.4 * progress.width
                    height: progress.height
                    radius: 2
                    color: MTokens.at(MTokens.accent, 0.7)

                    NumberAnimation on x {
                        from: -0.4 * progress.width
                        to: progress.width
                        duration: 1200
                        loops: Animation.Infinite
                        running: progress.visible
                    }
                }
            }
        }

        Item {
            width: 1
            height: 10
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.t.fpCheckingSession
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.pixelSize: 12
            font.letterSpacing: -0.05
        }
    }
}
