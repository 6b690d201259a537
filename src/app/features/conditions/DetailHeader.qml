import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The coloured head of the condition detail, its gradient running from the
// top-left corner to the bottom-right over a shadow in its accent: kind and
// status, the actions, the name, the dates, the note and, for a pregnancy,
// its progress.
Item {
    id: root

    // See conditionView.
    property var view: ({name: "", kindIcon: "", header: "", dates: "", note: "", colors: [MTokens.accent], accent: MTokens.accent, isActive: true, pregnancy: null})
    property bool busy: false

    signal edit
    signal toggle
    signal remove

    implicitHeight: column.implicitHeight + 40

    SoftShadow {
        anchors.fill: parent
        radius: 24
        blur: 18
        offsetY: 8
        color: MTokens.at(root.view.accent, 0.3)
    }

    GradientFill {
        objectName: "headerGradient"
        anchors.fill: parent
        radius: 24
        colors: root.view.colors
        startX: 0
        startY: 0
        endX: 1
        endY: 1
    }

    Column {
        id: column

        x: 20
        y: 20
        width: root.width - 40
        spacing: 10

        Row {
            width: column.width
            spacing: 10

            MIconBadge {
                id: badge

                icon: root.view.kindIcon
                color: KitPalette.onBrand
                darkSurface: true
                size: 36
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: column.width - badge.width - actions.width - 20
                text: root.view.header
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MTokens.at(KitPalette.onBrand, 0.85)
                font: MText.adjust(MText.small, 13, 600)
            }

            Row {
                id: actions

                anchors.verticalCenter: parent.verticalCenter

                HeaderAction {
                    glyph: Glyphs.pencil
                    tip: L10n.t.cdEdit
                    onClicked: root.edit()
                }

                HeaderAction {
                    glyph: root.view.isActive ? Glyphs.circleCheck : Glyphs.rotateCcw
                    tip: root.view.isActive ? L10n.t.cdClose : L10n.t.cdReopen
                    enabled: !root.busy
                    onClicked: root.toggle()
                }

                HeaderAction {
                    objectName: "deleteCondition"
                    glyph: Glyphs.trash
                    tip: L10n.t.cdDelete
                    onClicked: root.remove()
                }
            }
        }

        Text {
            width: column.width
            text: root.view.name
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.onBrand
            font: MText.adjust(MText.display, 26, 800)
        }

        Text {
            width: column.width
            visible: root.view.dates !== ""
            text: root.view.dates
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.at(KitPalette.onBrand, 0.85)
            font: MText.small
        }

        Text {
            width: column.width
            visible: root.view.note !== ""
            text: root.view.note
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.at(KitPalette.onBrand, 0.85)
            font: MText.body
        }

        // Shown again for another condition, it keeps a whole progress to read.
        PregnancyHero {
            visible: root.view.pregnancy !== undefined && root.view.pregnancy !== null
            info: root.view.pregnancy ?? ({progress: 0, weekNumber: 0, weekWord: "", weekDay: "", trimester: "", due: "", dueOn: "", trimesterNumber: 0})
        }
    }
}
