pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Immunity
import Zivazivu.L10n
import Zivazivu.Theme

// The symptom week as dots, the episodes of the year by month, and the
// recovery view.
Column {
    id: root

    required property var symptoms

    signal connect

    spacing: 10

    Text {
        text: L10n.t.imLast7
        textFormat: Text.PlainText
        color: MTokens.textSecondary
        font: MText.small
    }

    Repeater {
        model: root.symptoms.rows

        Row {
            id: symptom

            required property var modelData

            height: 22
            LayoutMirroring.enabled: false

            Text {
                width: 118
                anchors.verticalCenter: parent.verticalCenter
                text: symptom.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.textPrimary
                font: MText.small
            }

            Repeater {
                model: symptom.modelData.dots

                Item {
                    required property bool modelData

                    width: (root.width - 118) / Math.max(7, symptom.modelData.dots.length)
                    height: 22

                    Rectangle {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        radius: 9
                        color: parent.modelData ? root.symptoms.dotColor : MTokens.surfaceMuted
                    }
                }
            }
        }
    }

    Row {
        LayoutMirroring.enabled: false

        Item {
            width: 118
            height: 1
        }

        Repeater {
            model: root.symptoms.letters

            Text {
                required property string modelData

                width: (root.width - 118) / Math.max(7, root.symptoms.letters.length)
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                textFormat: Text.PlainText
                color: MTokens.textTertiary
                font: MText.small
            }
        }
    }

    Text {
        width: root.width
        text: root.symptoms.episodes
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textSecondary
        font: MText.small
    }

    Row {
        id: months

        width: root.width
        spacing: 4
        LayoutMirroring.enabled: false

        Repeater {
            model: root.symptoms.months

            Column {
                id: month

                required property var modelData

                width: (months.width - months.spacing * Math.max(0, root.symptoms.months.length - 1)) / Math.max(1, root.symptoms.months.length)
                spacing: 4

                Rectangle {
                    width: parent.width
                    height: 26
                    radius: 6
                    color: month.modelData.episode ? ImmunityPalette.link : MTokens.surfaceMuted

                    Text {
                        anchors.centerIn: parent
                        visible: month.modelData.episode
                        text: "\ue20c"
                        textFormat: Text.PlainText
                        color: ImmunityPalette.onColor
                        font.family: Glyphs.family
                        font.pixelSize: 14
                    }
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: month.modelData.letter
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }
        }
    }

    RecoveryView {
        width: root.width
        symptoms: root.symptoms
        onConnect: root.connect()
    }
}
