import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme
import Zivazivu.Widgets

// One vaccination: its name and lot, the date with the dose and who gave
// it, the next dose, the note, and the delete button; an external one is
// read-only.
PressScale {
    id: root

    property var card: ({key: "", id: 0, name: "", lot: "", line: "", next: "", note: "", external: false, deleteBody: ""})

    signal edit
    signal remove

    Accessible.role: Accessible.Button
    Accessible.name: root.card.name
    interactive: !root.card.external
    focusRadius: 20
    implicitHeight: body.implicitHeight + 28
    onTapped: {
        if (!root.card.external)
            root.edit();
    }

    MCard {
        anchors.fill: parent
        radius: 20
        padding: 14

        Row {
            id: body

            width: parent.width
            spacing: 12

            MIconBadge {
                icon: Glyphs.syringe
                color: MTokens.accent
                size: 40
            }

            Column {
                width: parent.width - 40 - end.width - 24
                spacing: 4

                Row {
                    width: parent.width
                    spacing: 8

                    Text {
                        width: Math.min(implicitWidth, parent.width - (lot.visible ? lot.width + 8 : 0))
                        text: root.card.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: MTokens.textPrimary
                    }

                    RecordTagChip {
                        id: lot

                        visible: root.card.lot !== ""
                        text: root.card.lot
                        tint: MTokens.textSecondary
                    }
                }

                Text {
                    width: parent.width
                    text: root.card.line
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: MTokens.textSecondary
                }

                Text {
                    visible: root.card.next !== ""
                    width: parent.width
                    text: root.card.next
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: MTokens.accent
                }

                Text {
                    visible: root.card.note !== ""
                    width: parent.width
                    text: root.card.note
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: MTokens.textTertiary
                }
            }

            RecordCardEnd {
                id: end

                external: root.card.external
                onRemove: root.remove()
            }
        }
    }
}
