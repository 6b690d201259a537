pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Features.Scan
import Zivazivu.L10n
import Zivazivu.Theme

// One document a scan recognised: a lab report that may be left out, with
// its values (out of range in red), and the diagnoses that may become
// conditions.
Rectangle {
    id: root

    required property ScanReviewPageState review
    required property int document
    readonly property var info: root.review.documents[root.document] ?? ({})

    implicitHeight: body.implicitHeight
    radius: 22
    color: MTokens.surface
    border.width: 0.5
    border.color: MTokens.hairline

    Column {
        id: body

        width: parent.width
        padding: 16
        spacing: 8

        Row {
            width: parent.width - 32
            spacing: 8

            ScanCheck {
                id: include

                visible: root.info.labReport ?? false
                checked: root.info.include ?? true
                Accessible.name: root.info.heading ?? ""
                onToggled: root.review.setLabInclude(root.document, checked)
            }

            Item {
                visible: !include.visible
                width: 12
                height: 1
            }

            Text {
                width: parent.width - (include.visible ? include.width : 12) - 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.info.heading ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: MTokens.textPrimary
                font: MText.adjust(MText.body, 15, 600)
            }
        }

        Text {
            width: parent.width - 32
            visible: (root.info.summary ?? "") !== ""
            text: root.info.summary ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeight: 1.35
            color: MTokens.textSecondary
            font: MText.adjust(MText.body, 12.5, 400)
        }

        Repeater {
            model: root.info.items ?? []

            Row {
                id: value

                required property var modelData
                readonly property real unit: (body.width - 32) / 4.4

                Text {
                    width: 2 * value.unit
                    text: value.modelData.marker
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 13, 400)
                }

                Text {
                    width: value.unit
                    text: value.modelData.value
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: value.modelData.outOfRange ? MedColors.error : MTokens.textPrimary
                    font: MText.adjust(MText.body, 13, 600)
                }

                Text {
                    width: 1.4 * value.unit
                    text: value.modelData.reference
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.body, 12, 400)
                }
            }
        }

        Text {
            width: parent.width - 32
            visible: (root.info.note ?? "") !== ""
            text: root.info.note ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: MTokens.textTertiary
            font: MText.adjust(MText.body, 12.5, 400)
        }

        Text {
            objectName: "scan-diagnoses-caption"
            width: parent.width - 32
            visible: (root.info.diagnoses ?? []).length > 0
            topPadding: 6
            horizontalAlignment: Text.AlignLeft
            text: L10n.t.srpDiagnosticeDePeAct
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.family: MText.caption.family
            font.pixelSize: 11
            font.weight: 700
            font.letterSpacing: 0.8
        }

        Repeater {
            model: root.info.diagnoses ?? []

            Row {
                id: diagnosis

                required property var modelData
                required property int index

                width: body.width - 32
                spacing: 8

                CheckBox {
                    id: tick

                    checked: diagnosis.modelData.ticked
                    Accessible.name: diagnosis.modelData.name
                    onToggled: root.review.setDiagnosis(root.document, diagnosis.index, checked)
                }

                Text {
                    width: diagnosis.width - tick.width - kind.width - 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: diagnosis.modelData.name
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: MTokens.textPrimary
                    font: MText.adjust(MText.body, 14, 600)
                }

                Text {
                    id: kind

                    anchors.verticalCenter: parent.verticalCenter
                    text: diagnosis.modelData.kind
                    textFormat: Text.PlainText
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.body, 12, 400)
                }
            }
        }

        Text {
            width: parent.width - 32
            visible: (root.info.diagnoses ?? []).length > 0
            text: L10n.t.srpBifateDevinDosareInAfectiuni
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: MTokens.textTertiary
            font: MText.adjust(MText.body, 12.5, 400)
        }
    }
}
