pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.WeighIn
import Zivazivu.Features.Wellbeing
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The body-mass index with its band, on a scale of 15 to 40 made of the
// four bands.
Column {
    id: root

    required property WeighInPageState page
    required property WbPalette wb

    spacing: 12

    Row {
        width: parent.width
        spacing: 8

        Text {
            width: parent.width - value.width - band.width - 16
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.t.bcIndiceDeMasaCorporala
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.wb.textMuted
            font.pixelSize: 12
        }

        Text {
            id: value

            anchors.verticalCenter: parent.verticalCenter
            text: root.page.bmiText
            textFormat: Text.PlainText
            color: root.wb.text
            font.pixelSize: 14
            font.weight: Font.ExtraBold
        }

        Rectangle {
            id: band

            anchors.verticalCenter: parent.verticalCenter
            width: bandText.implicitWidth + 20
            height: bandText.implicitHeight + 6
            radius: height / 2
            color: MTokens.at(root.page.bmiColor, 0.15)

            Text {
                id: bandText

                anchors.centerIn: parent
                text: root.page.bmiBand
                textFormat: Text.PlainText
                color: root.page.bmiColor
                font.pixelSize: 12
                font.bold: true
            }
        }
    }

    Item {
        id: track

        objectName: "bmiTrack"
        width: parent.width
        height: 26
        // The scale runs from 15 to 40 left to right in every language, as
        // the weight's tape does: mirrored, its bands turned round while the
        // marker kept its place.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Row {
            y: 8
            width: track.width
            height: 10

            Repeater {
                model: root.page.bmiSegments.length

                Rectangle {
                    required property int index

                    width: track.width * root.page.bmiSegments[index]
                    height: 10
                    radius: index === 0 || index === 3 ? 5 : 0
                    color: MTokens.at(root.page.bmiColors[index], root.wb.dark ? 0.5 : 0.35)
                }
            }
        }

        Rectangle {
            x: (track.width - 14) * root.page.bmiPlace
            y: 2
            width: 14
            height: 22
            radius: 7
            color: root.page.bmiColor
            border.width: 2.5
            border.color: root.wb.surface

            SoftShadow {
                radius: 7
                blur: 8
                offsetY: 2
                color: MTokens.at(root.page.bmiColor, 0.4)
            }

            Behavior on x {
                NumberAnimation { duration: 260; easing.type: Easing.Bezier; easing.bezierCurve: [0.3, 0.7, 0.4, 1, 1, 1] }
            }
        }
    }
}
