import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.L10n

// The story beside the form in the wide layout: the brand gradient with
// rings, the headline, the promise and three chips.
Item {
    id: root

    // The hero band of the narrow layout shows the brand without the text.
    property bool compact: false

    Item {
        anchors.fill: parent

        SoftShadow {
            radius: panel.radius
            blur: 30
            offsetY: 12
            color: MTokens.at(KitPalette.brandBlue, 0.25)
        }
    }

    GradientFill {
        id: panel

        anchors.fill: parent
        radius: root.compact ? 28 : 30
        colors: [MTokens.storyStart, MTokens.storyMiddle, MTokens.storyEnd]
        clip: true

        Repeater {
            // Two rings at the bottom right, partly outside, and one at the top left.
            model: {
                const big = root.compact ? 260 : 0.95 * root.height;
                const middle = 0.62 * root.height;
                const small = root.compact ? 180 : 240;
                const rings = [{ "diameter": big, "x": root.width - 0.7 * big, "y": root.height - 0.7 * big }];
                if (!root.compact)
                    rings.push({ "diameter": middle, "x": root.width - 0.7 * middle, "y": root.height - 0.7 * middle });
                rings.push({ "diameter": small, "x": -0.3 * small, "y": -0.3 * small });
                return rings;
            }

            delegate: Rectangle {
                id: ring

                required property var modelData

                width: ring.modelData.diameter
                height: width
                radius: width / 2
                x: ring.modelData.x
                y: ring.modelData.y
                color: MTokens.at(KitPalette.onBrand, 0.06)
                border.width: 1
                border.color: MTokens.at(KitPalette.onBrand, 0.22)
            }
        }
    }

    Column {
        x: root.compact ? 20 : 36
        y: root.compact ? 20 : 36
        width: root.width - 2 * x
        spacing: 18

        Row {
            anchors.left: parent.left
            spacing: 10

            Rectangle {
                width: root.compact ? 30 : 40
                height: width
                radius: width / 4
                color: MTokens.at(KitPalette.onBrand, 0.2)

                Text {
                    anchors.centerIn: parent
                    text: "Z"
                    textFormat: Text.PlainText
                    color: KitPalette.onBrand
                    font.pixelSize: parent.width / 2
                    font.weight: Font.Bold
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Zivazivu"
                textFormat: Text.PlainText
                color: KitPalette.onBrand
                font.pixelSize: root.compact ? 18 : 22
                font.weight: Font.Bold
            }
        }

        Text {
            anchors.left: parent.left
            visible: !root.compact
            width: Math.max(240, 0.6 * root.width)
            text: L10n.t.lpDosarulTauMedicalMereuCu
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.onBrand
            font.pixelSize: 38
            font.weight: Font.Bold
        }

        Text {
            anchors.left: parent.left
            visible: !root.compact
            width: Math.max(240, 0.55 * root.width)
            text: L10n.t.lpVitaleSimptomeAnalizeSiDocumente
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.at(KitPalette.onBrand, 0.85)
            font.pixelSize: 16
        }

        Flow {
            visible: !root.compact
            width: parent.width
            spacing: 8

            Repeater {
                model: [["\ue36e", L10n.t.lpJurnalSiVitale], ["\ue323", L10n.t.lpDocumenteScanate], ["\ue412", L10n.t.lpAsistentAi]]

                delegate: Rectangle {
                    id: chipBox

                    required property var modelData

                    width: chip.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: MTokens.at(KitPalette.onBrand, 0.15)

                    Row {
                        id: chip

                        anchors.centerIn: parent
                        spacing: 6

                        Text {
                            text: chipBox.modelData[0]
                            textFormat: Text.PlainText
                            font.family: Glyphs.family
                            font.pixelSize: 15
                            color: KitPalette.onBrand
                        }

                        Text {
                            text: chipBox.modelData[1]
                            textFormat: Text.PlainText
                            color: KitPalette.onBrand
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
