pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.Features.Scan
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One scanned product: its box in its colours, the fields the user may
// correct, the register's note and, while ticked, how it is recorded.
Column {
    id: root

    required property ScanReviewPageState review
    required property int row
    readonly property var product: root.review.products[root.row] ?? ({})
    readonly property bool ticked: root.product.selected ?? false

    spacing: 8

    // Start-aligned across the card, so that it mirrors with the layout.
    Text {
        objectName: "scan-section-caption"
        width: parent.width
        visible: (root.product.heading ?? "") !== ""
        topPadding: 8
        horizontalAlignment: Text.AlignLeft
        text: root.product.heading ?? ""
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.family: MText.caption.family
        font.pixelSize: 12
        font.weight: 700
        font.letterSpacing: 0.9
    }

    Rectangle {
        width: parent.width
        height: content.implicitHeight
        radius: 22
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
        clip: true

        Column {
            id: content

            width: parent.width
            opacity: root.ticked ? 1 : 0.5

            Behavior on opacity {
                NumberAnimation { duration: 180 }
            }

            Rectangle {
                width: parent.width
                height: 150
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.alpha(root.product.palette?.primary ?? MTokens.accent, MTokens.dark ? 0.30 : 0.14) }
                    GradientStop { position: 1; color: Qt.alpha(root.product.palette?.primary ?? MTokens.accent, MTokens.dark ? 0.12 : 0.04) }
                }

                MedBox {
                    anchors.centerIn: parent
                    size: 108
                    name: root.product.boxName ?? ""
                    strength: root.product.boxStrength ?? ""
                    boxPalette: root.product.palette ?? MedColors.examplePalette
                }

                ScanCheck {
                    objectName: "scan-product-check"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: 10
                    checked: root.ticked
                    Accessible.name: root.product.boxName ?? ""
                    onToggled: root.review.setSelected(root.row, checked)
                }
            }

            Repeater {
                model: [
                    { field: "name", label: L10n.t.srpDenumire, strong: true, lines: 2 },
                    { field: "strength", label: L10n.t.srpConcentratie, strong: false, lines: 1 },
                    { field: "form", label: L10n.t.srpForma, strong: false, lines: 1 },
                    { field: "purpose", label: L10n.t.masIndicatieExDurereFebra.split(" (")[0], strong: false, lines: 3 }
                ]

                Item {
                    id: line

                    required property var modelData

                    width: content.width
                    height: Math.max(44, field.implicitHeight + 8)

                    Rectangle {
                        x: 16
                        width: parent.width - 32
                        height: 0.5
                        color: MTokens.hairline
                    }

                    Text {
                        x: 16
                        width: 104
                        anchors.verticalCenter: parent.verticalCenter
                        text: line.modelData.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: MTokens.textSecondary
                        font: MText.body
                    }

                    TextArea {
                        id: field

                        x: 128
                        width: parent.width - 144
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.product[line.modelData.field] ?? ""
                        textFormat: TextEdit.PlainText
                        readOnly: !root.ticked
                        wrapMode: TextEdit.Wrap
                        horizontalAlignment: TextEdit.AlignRight
                        placeholderText: "—"
                        placeholderTextColor: MTokens.textTertiary
                        color: MTokens.textPrimary
                        font: MText.adjust(MText.body, 14, line.modelData.strong ? 700 : 400)
                        Accessible.name: line.modelData.label
                        background: Rectangle {
                            color: "transparent"
                            radius: 8
                            border.width: field.activeFocus ? 2 : 0
                            border.color: MTokens.accent
                        }
                        KeyNavigation.priority: KeyNavigation.BeforeItem
                        Keys.onTabPressed: event => {
                            field.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
                        }
                        Keys.onReturnPressed: event => {
                            if (line.modelData.lines === 1)
                                field.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
                            else
                                event.accepted = false;
                        }
                        onTextChanged: {
                            if (field.activeFocus)
                                root.review.setText(root.row, line.modelData.field, field.text);
                        }

                        NoteLengthLimit {
                            limit: line.modelData.lines > 1 ? TextLimits.note : TextLimits.line
                            text: line.modelData.lines > 1 ? L10n.t.seNoteFull : L10n.t.seFieldFull
                        }
                    }
                }
            }

            Column {
                x: 16
                width: parent.width - 32
                visible: (root.product.dci ?? "") !== "" || (root.product.note ?? "") !== ""
                topPadding: 6
                spacing: 4

                Text {
                    width: parent.width
                    visible: (root.product.dci ?? "") !== ""
                    text: root.product.dci ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: MTokens.textTertiary
                    font: MText.adjust(MText.body, 12.5, 400)
                }

                Row {
                    width: parent.width
                    visible: (root.product.note ?? "") !== ""
                    spacing: 6

                    readonly property color tone: root.product.noteTone === "corrected" ? MTokens.accent : root.product.noteTone === "matched" ? MedColors.registerFound : MedColors.registerMissing
                    readonly property string glyph: root.product.noteTone === "corrected" ? Glyphs.sparkles : root.product.noteTone === "matched" ? Glyphs.shieldCheck : Glyphs.circleAlert

                    Text {
                        textFormat: Text.PlainText
                        text: parent.glyph
                        font.family: Glyphs.family
                        font.pixelSize: 14
                        color: parent.tone
                    }

                    Text {
                        width: parent.width - 20
                        text: root.product.note ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeight: 1.3
                        color: parent.tone
                        font: MText.adjust(MText.body, 12, 400)
                    }
                }
            }

            Item {
                width: 1
                height: 12
            }

            ScanProductOptions {
                x: 12
                width: parent.width - 24
                visible: root.ticked
                review: root.review
                row: root.row
                product: root.product
            }

            Item {
                width: 1
                height: root.ticked ? 12 : 0
            }
        }
    }
}
