import QtQuick
import Zivazivu.Features.Pregnancy
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One milestone of the pregnancy calendar: its kind, title, weeks and dates,
// its status and, opened, its text and the way into the calendar.
MCard {
    id: root

    // See milestoneView.
    property var view: ({})
    // A milestone is being put in the calendar.
    property bool adding: false

    signal tick
    signal toggleOpen
    signal addToCalendar

    readonly property color statusColor: {
        if (root.view.status === "done")
            return PregnancyLook.green;
        if (root.view.status === "now")
            return root.view.kindColor;
        return MTokens.textTertiary;
    }

    actionable: true
    color: root.view.tinted ? Qt.tint(MTokens.surface, MTokens.at(root.view.kindColor, MTokens.dark ? 0.14 : 0.07)) : MTokens.surface
    Accessible.name: root.view.title ?? ""
    onTapped: root.toggleOpen()

    Column {
        width: parent.width
        spacing: 8

        Row {
            width: parent.width
            spacing: 12

            KitIconTile {
                id: tile

                icon: root.view.kindIcon ?? ""
                color: root.view.kindColor ?? MTokens.accent
                size: 38
            }

            Column {
                width: parent.width - tile.width - check.width - 24
                spacing: 4

                Text {
                    width: parent.width
                    text: root.view.title ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: MText.adjust(MText.body, 14.5, 600)
                    Component.onCompleted: font.strikeout = Qt.binding(() => root.view.done === true)
                    color: root.view.done ? MTokens.textSecondary : MTokens.textPrimary
                }

                Text {
                    width: parent.width
                    text: root.view.windowLine ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: MTokens.textSecondary
                    font: MText.adjust(MText.small, 12.5, 400)
                }

                Flow {
                    width: parent.width
                    spacing: 6

                    MilestoneTag {
                        text: root.view.statusLabel ?? ""
                        tone: root.statusColor
                    }

                    MilestoneTag {
                        text: root.view.kindLabel ?? ""
                    }

                    MilestoneTag {
                        visible: root.view.optional === true
                        text: L10n.t.pgOptional
                    }
                }
            }

            GlyphButton {
                id: check

                flat: true
                glyph: root.view.done ? Glyphs.circleCheck : PregnancyLook.unticked
                color: root.view.done ? PregnancyLook.green : MTokens.textTertiary
                glyphSize: 24
                tip: L10n.t.pgDone
                onClicked: root.tick()
            }
        }

        Text {
            width: parent.width
            visible: root.view.open === true
            text: root.view.body ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            lineHeight: 1.4
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 13.5, 400)
        }

        Item {
            width: parent.width
            height: add.implicitHeight
            visible: root.view.open === true && root.view.canAdd === true

            AppButton {
                id: add

                anchors.right: parent.right
                flat: true
                enabled: !root.adding
                tone: root.view.kindColor ?? MTokens.accent
                text: L10n.t.pgAddToCalendar
                onClicked: root.addToCalendar()
            }
        }
    }
}
