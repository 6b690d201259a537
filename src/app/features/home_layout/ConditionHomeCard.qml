import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// The classic focus card of the condition the server chose: its symptoms
// of the week, how they compare with the week before, and the latest one.
ClassicFocusCard {
    id: root

    // conditionFocusView of the entry.
    required property var view

    title: root.view.title
    colors: root.view.colors
    art: "condition"

    Text {
        width: parent.width
        text: root.view.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: MText.adjust(MText.body, 16, 700)
        color: HomePalette.ink
    }

    FocusFigure {
        width: parent.width
        figure: root.view.count
        label: root.view.countLabel
    }

    Row {
        width: parent.width
        spacing: 4

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.trend < 0 ? Glyphs.chevronDown : root.view.trend > 0 ? Glyphs.chevronUp : Glyphs.minus
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 14
            color: root.view.trend < 0 ? HomePalette.measurementPill : root.view.trend > 0 ? HomePalette.badgeOn : HomePalette.lavender
        }

        Text {
            width: parent.width - 18
            text: root.view.trendText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: MText.adjust(MText.small, 12, 500)
            color: MTokens.at(HomePalette.ink, 0.85)
        }
    }

    Text {
        width: parent.width
        visible: root.view.last !== ""
        text: root.view.last
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: MText.adjust(MText.small, 11, 400)
        color: HomePalette.lavender
    }
}
