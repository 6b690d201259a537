pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Immunity
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The lab results on their range bars, the kinds not done yet with an add
// action, and the conditions that change the immune response.
Column {
    id: root

    required property var labs

    signal add

    spacing: 14

    Repeater {
        model: root.labs.items

        Column {
            id: lab

            required property var modelData

            width: root.width
            spacing: 8

            RowLayout {
                width: parent.width

                Text {
                    Layout.fillWidth: true
                    text: lab.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.body
                }

                Text {
                    text: lab.modelData.value
                    textFormat: Text.PlainText
                    color: lab.modelData.ok ? MTokens.textPrimary : ImmunityPalette.warning
                    font.pixelSize: 15
                    font.weight: Font.Medium
                }

                Text {
                    visible: lab.modelData.unit !== ""
                    text: lab.modelData.unit
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }

            RangeBar {
                width: parent.width
                lab: lab.modelData
            }
        }
    }

    Repeater {
        model: root.labs.missing

        RowLayout {
            id: missing

            required property string modelData

            width: root.width

            Column {
                Layout.fillWidth: true

                Text {
                    width: parent.width
                    text: missing.modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.body
                }

                Text {
                    text: L10n.t.imLabMissing
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.small
                }
            }

            AppButton {
                flat: true
                text: L10n.t.imAdd
                tone: ImmunityPalette.link
                onClicked: root.add()
            }
        }
    }

    Text {
        visible: root.labs.conditions.length > 0
        width: root.width
        text: L10n.t.imConditions
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textSecondary
        font: MText.small
    }

    PillRow {
        visible: root.labs.conditions.length > 0
        width: root.width
        labels: root.labs.conditions
        textColor: MTokens.textPrimary
        fillColor: MTokens.surfaceMuted
    }
}
