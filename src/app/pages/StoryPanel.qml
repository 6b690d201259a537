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

    GradientFill {
        id: panel

        anchors.fill: parent
        radius: root.compact ? 28 : 30
        colors: MTokens.dark ? ["#0E7490", "#1D4ED8", "#5B21B6"] : ["#22B8E8", "#2563EB", "#7C3AED"]
        clip: true

        SoftShadow {
            radius: parent.radius
            blur: 30
            offsetY: 12
            color: "#402563EB"
        }

        Repeater {
            model: root.compact ? [[260, 1, 1], [180, 0, 0]] : [[0.95 * root.height, 1, 1], [0.62 * root.height, 1, 1], [240, 0, 0]]

            delegate: Rectangle {
                required property var modelData

                width: modelData[0]
                height: width
                radius: width / 2
                x: modelData[1] ? root.width - 0.7 * width : -0.3 * width
                y: modelData[2] ? root.height - 0.7 * height : -0.3 * height
                color: "#0FFFFFFF"
                border.width: 1
                border.color: "#38FFFFFF"
            }
        }
    }

    Column {
        x: root.compact ? 20 : 36
        y: root.compact ? 20 : 36
        width: root.width - 2 * x
        spacing: 18

        Row {
            spacing: 10

            Rectangle {
                width: root.compact ? 30 : 40
                height: width
                radius: width / 4
                color: "#33FFFFFF"

                Text {
                    anchors.centerIn: parent
                    text: "Z"
                    color: "white"
                    font.pixelSize: parent.width / 2
                    font.weight: Font.Bold
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Zivazivu"
                color: "white"
                font.pixelSize: root.compact ? 18 : 22
                font.weight: Font.Bold
            }
        }

        Text {
            visible: !root.compact
            width: Math.max(240, 0.6 * root.width)
            text: L10n.t.lpDosarulTauMedicalMereuCu
            wrapMode: Text.WordWrap
            color: "white"
            font.pixelSize: 38
            font.weight: Font.Bold
        }

        Text {
            visible: !root.compact
            width: Math.max(240, 0.55 * root.width)
            text: L10n.t.lpVitaleSimptomeAnalizeSiDocumente
            wrapMode: Text.WordWrap
            color: "#D9FFFFFF"
            font.pixelSize: 16
        }

        Flow {
            visible: !root.compact
            width: parent.width
            spacing: 8

            Repeater {
                model: [["\ue36e", L10n.t.lpJurnalSiVitale], ["\ue323", L10n.t.lpDocumenteScanate], ["\ue412", L10n.t.lpAsistentAi]]

                delegate: Rectangle {
                    required property var modelData

                    width: chip.implicitWidth + 28
                    height: 34
                    radius: 17
                    color: "#26FFFFFF"

                    Row {
                        id: chip

                        anchors.centerIn: parent
                        spacing: 6

                        Text {
                            text: modelData[0]
                            font.family: Glyphs.family
                            font.pixelSize: 15
                            color: "white"
                        }

                        Text {
                            text: modelData[1]
                            color: "white"
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
}
