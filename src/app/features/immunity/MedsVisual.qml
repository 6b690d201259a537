pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The medicines that change the signals or the reserve, each tinted by its
// effect.
Column {
    id: root

    required property var meds

    spacing: 10

    ImGrow {
        id: grow
    }

    Text {
        width: root.width
        horizontalAlignment: Text.AlignLeft
        text: L10n.t.imMedsSub
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textTertiary
        font: MText.small
    }

    Text {
        visible: root.meds.length === 0
        width: root.width
        horizontalAlignment: Text.AlignLeft
        text: L10n.t.imMedsNone
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textSecondary
        font: MText.body
    }

    Repeater {
        model: root.meds

        Rectangle {
            id: med

            required property var modelData

            width: root.width
            height: body.implicitHeight + 24
            radius: 14
            color: MTokens.at(med.modelData.color, 0.07)

            Column {
                id: body

                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8

                RowLayout {
                    width: parent.width

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: med.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textPrimary
                        font.pixelSize: 15
                        font.weight: Font.Medium
                    }

                    PillRow {
                        labels: [med.modelData.category]
                        textColor: med.modelData.color
                        fillColor: MTokens.at(med.modelData.color, 0.14)
                    }
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: med.modelData.note
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.small
                }

                Rectangle {
                    visible: med.modelData.hasProgress
                    width: parent.width
                    height: 8
                    radius: 4
                    color: MTokens.surfaceMuted
                    LayoutMirroring.enabled: false

                    Rectangle {
                        width: parent.width * med.modelData.progress * grow.value
                        height: 8
                        radius: 4
                        color: med.modelData.color
                    }
                }
            }
        }
    }
}
