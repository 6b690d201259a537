import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One measure of a child against the WHO percentiles: the range for the
// age and sex, the bar with the P3-P97 and P15-P85 zones, the median and
// the child's value.
Rectangle {
    id: root

    required property WbPalette wb
    required property string headline
    required property string statusText
    required property bool inside
    required property real p3
    required property real p15
    required property real p50
    required property real p85
    required property real p97
    required property real place
    required property string lowText
    required property string midText
    required property string highText
    readonly property color tone: root.inside ? WeighInColors.accent : WeighInColors.amber

    implicitHeight: column.implicitHeight + 26
    radius: 20
    color: root.wb.surface

    SoftShadow {
        visible: !root.wb.dark
        radius: 20
        blur: 10
        offsetY: 3
        color: MTokens.at(root.wb.shadow, 0.04)
    }

    Column {
        id: column

        x: 16
        y: 14
        width: root.width - 32
        spacing: 8

        Row {
            width: parent.width
            spacing: 8

            Text {
                width: parent.width - pill.width - 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.headline
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.wb.text
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            Rectangle {
                id: pill

                anchors.verticalCenter: parent.verticalCenter
                width: status.implicitWidth + 20
                height: status.implicitHeight + 8
                radius: 12
                color: MTokens.at(root.tone, 0.14)

                Behavior on color {
                    ColorAnimation { duration: 220 }
                }

                Text {
                    id: status

                    anchors.centerIn: parent
                    text: root.statusText
                    textFormat: Text.PlainText
                    color: root.tone
                    font.pixelSize: 12
                    font.weight: Font.Medium
                }
            }
        }

        Item {
            id: bar

            width: parent.width
            height: 26

            Rectangle {
                y: 10
                width: bar.width
                height: 6
                radius: 3
                color: root.wb.raised
            }

            Rectangle {
                x: bar.width * root.p3
                y: 10
                width: bar.width * (root.p97 - root.p3)
                height: 6
                color: MTokens.at(WeighInColors.accent, 0.28)
            }

            Rectangle {
                x: bar.width * root.p15
                y: 10
                width: bar.width * (root.p85 - root.p15)
                height: 6
                color: MTokens.at(WeighInColors.accent, 0.6)
            }

            Rectangle {
                x: bar.width * root.p50 - 1
                y: 6
                width: 2
                height: 14
                color: WeighInColors.median
            }

            Rectangle {
                x: bar.width * root.place - 9
                y: 4
                width: 18
                height: 18
                radius: 9
                color: root.tone
                border.width: 3
                border.color: root.wb.surface

                SoftShadow {
                    radius: 9
                    blur: 8
                    offsetY: 2
                    color: MTokens.at(root.tone, 0.35)
                }

                Behavior on x {
                    NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
                }
            }
        }

        // The range's ends stand under the bar's, which runs left to right in
        // every language: mirrored, the high end landed on the low one.
        Item {
            width: parent.width
            height: low.implicitHeight
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true

            Text {
                id: low

                objectName: "growthLow"
                anchors.left: parent.left
                text: root.lowText
                textFormat: Text.PlainText
                color: root.wb.textFaint
                font.pixelSize: 11
            }

            Text {
                objectName: "growthMid"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.midText
                textFormat: Text.PlainText
                color: root.wb.textMuted
                font.pixelSize: 11
            }

            Text {
                objectName: "growthHigh"
                anchors.right: parent.right
                text: root.highText
                textFormat: Text.PlainText
                color: root.wb.textFaint
                font.pixelSize: 11
            }
        }

        Text {
            text: L10n.t.wlSource
            textFormat: Text.PlainText
            color: root.wb.textFaint
            font.pixelSize: 11
        }
    }
}
