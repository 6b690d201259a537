import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// The focus card of the watch's numbers: steps today against the week, the
// last night's sleep and the heart rate; before the first sync, what
// connecting brings. Compact, it opens the home's dark carousel.
ClassicFocusCard {
    id: root

    // fitnessFocusView of the entry; gone for a moment when the slot it
    // stood in changes, before the card itself goes.
    required property var view

    title: root.view?.title ?? ""
    art: "fitness"

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        visible: !(root.view?.hasData ?? false)
        text: root.view?.heading ?? ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: MText.adjust(MText.body, 15, 600)
        color: HomePalette.ink
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        visible: !(root.view?.hasData ?? false)
        topPadding: 3
        text: root.view?.body ?? ""
        textFormat: Text.PlainText
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        font: MText.adjust(MText.small, 12, 400)
        color: HomePalette.lavender
    }

    FocusFigure {
        width: parent.width
        visible: root.view?.hasData ?? false
        figure: root.view?.steps ?? ""
        label: root.view?.stepsLabel ?? ""
        figureSize: root.compact ? 24 : 26
        labelSize: root.compact ? 11.5 : 12
        shrink: root.compact
    }

    Item {
        width: 1
        height: root.compact ? 3 : 4
        visible: root.view?.hasData ?? false
    }

    Row {
        width: parent.width
        visible: (root.view?.hasData ?? false) && !root.compact
        spacing: 12

        StepsWeekBars {
            width: (parent.width - 12) * 5 / 9
            bars: root.view?.bars ?? []
        }

        Column {
            width: (parent.width - 12) * 4 / 9
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            FocusMini {
                width: parent.width
                glyph: Glyphs.moon
                text: root.view?.sleep ?? ""
            }

            FocusMini {
                width: parent.width
                glyph: Glyphs.heart
                text: root.view?.heart ?? ""
            }
        }
    }

    StepsWeekBars {
        width: parent.width
        visible: (root.view?.hasData ?? false) && root.compact
        bars: root.view?.bars ?? []
        barHeight: 22
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        visible: (root.view?.hasData ?? false) && root.compact
        topPadding: 1
        text: (root.view?.sleep ?? "") + " · " + (root.view?.heart ?? "")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: MText.adjust(MText.small, 11.5, 400)
        color: HomePalette.lavender
    }
}
