import QtQuick
import QtQuick.Controls
import Zivazivu.Features.MedicalHistory
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One allergy: its badge, substance and tag, the line of what is known, the
// note, and the delete button; an external one is read-only.
PressScale {
    id: root

    property var card: ({key: "", id: 0, substance: "", resolved: false, intolerance: false, severityLabel: "", severityColor: "", line: "", note: "", external: false})

    signal edit
    signal remove

    readonly property color tone: root.card.resolved ? MTokens.textTertiary : (root.card.severityColor !== "" ? root.card.severityColor : MTokens.accent)

    Accessible.role: Accessible.Button
    Accessible.name: root.card.substance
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
                icon: root.card.intolerance ? Glyphs.utensilsCrossed : Glyphs.triangleAlert
                color: root.tone
                size: 40
            }

            Column {
                width: parent.width - 40 - end.width - 24
                spacing: 4

                Row {
                    width: parent.width
                    spacing: 8

                    Text {
                        width: Math.min(implicitWidth, parent.width - (tag.visible ? tag.width + 8 : 0))
                        text: root.card.substance
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        font.strikeout: root.card.resolved
                        color: MTokens.textPrimary
                    }

                    RecordTagChip {
                        id: tag

                        visible: root.card.resolved || root.card.severityLabel !== ""
                        text: root.card.resolved ? L10n.t.recResolvedTag : root.card.severityLabel
                        tint: root.card.resolved ? MTokens.textTertiary : root.tone
                    }
                }

                Text {
                    visible: root.card.line !== ""
                    width: parent.width
                    text: root.card.line
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: MTokens.textSecondary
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
