import QtQuick
import Zivazivu.Features.Onboarding
import Zivazivu.Theme
import Zivazivu.Widgets

// The location step's picture: the map with its pulsing pin, a chip at the
// top left and two round map buttons at the bottom right.
Item {
    id: root

    property string chipText: ""

    implicitHeight: width / 1.05

    LocationMapPainter {
        anchors.fill: parent
        radius: 28
        dark: MTokens.dark

        NumberAnimation on pulse {
            from: 0
            to: 1
            duration: 2200
            loops: Animation.Infinite
            running: root.visible
            paused: running && !Motion.looping
        }
    }

    Rectangle {
        x: 16
        y: 16
        width: chipRow.implicitWidth + 24
        height: 34
        radius: 17
        color: MTokens.surface

        SoftShadow {
            radius: parent.radius
            blur: 12
            offsetY: 3
            color: MTokens.at(KitPalette.shadow, 0x22 / 255)
        }

        Row {
            id: chipRow

            anchors.centerIn: parent
            spacing: 8

            GradientFill {
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                colors: [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.chipText
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
    }

    Column {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        spacing: 8

        Repeater {
            model: [
                { "glyph": Glyphs.compass, "highlight": false },
                { "glyph": Glyphs.navigation, "highlight": true }
            ]

            delegate: Rectangle {
                required property var modelData

                width: 36
                height: 36
                radius: 18
                color: MTokens.surface

                Text {
                    anchors.centerIn: parent
                    text: parent.modelData.glyph
                    textFormat: Text.PlainText
                    font.family: Glyphs.family
                    font.pixelSize: 18
                    color: parent.modelData.highlight ? MTokens.accent : MTokens.textSecondary
                }
            }
        }
    }
}
