pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets
import Zivazivu.Features.Shell

// The rounded card that holds the top bar and the pages, 10 px inside its
// place, its content clipped to the corners.
Item {
    id: root

    default property alias content: body.data
    property color fill: MTokens.background
    property real margin: 10
    readonly property alias radius: card.radius
    // An item at the content's top, at least a band high, that the top
    // band shows in place of the card's fill (the top bar).
    property Item topBandContent: null
    // Over the card, above its own bands: where the pages draw their parts
    // of the two bands (`PageBand`).
    readonly property alias bands: bandLayer
    // What the opaque card hides of the window below it, for the backdrop.
    readonly property rect coveredArea: root.fill.a === 1 ? Qt.rect(card.x + card.radius, card.y + card.radius, card.width - 2 * card.radius, card.height - 2 * card.radius) : Qt.rect(0, 0, 0, 0)

    Rectangle {
        id: card

        objectName: "pageCard"
        anchors.fill: parent
        anchors.margins: root.margin
        radius: 18
        color: root.fill
        border.width: 0.5
        border.color: MTokens.dark ? MTokens.at(KitPalette.onBrand, 0.1) : MTokens.at(KitPalette.shadow, 0.08)

        SoftShadow {
            radius: card.radius
            blur: 24
            offsetY: 8
            color: MTokens.at(KitPalette.shadow, MTokens.dark ? 0.35 : 0.1)
            hollow: root.fill.a === 1
        }
    }

    // The content is drawn straight into the window, clipped to the card's
    // straight middle; only the two bands that hold the rounded corners go
    // through textures. A layer over the whole card was drawn again on
    // every frame its pages changed, which doubled the cost of each frame
    // of a page switch, and so was a band of all the content: the card's
    // own bands show its fill and the top bar, and each page draws its own
    // strips, which its fade leaves as they are.
    Item {
        id: middle

        anchors.fill: card
        anchors.topMargin: card.radius
        anchors.bottomMargin: card.radius
        clip: true
        // The clip is for drawing only: the bands still take pointer input.
        containmentMask: body

        Item {
            id: body

            y: -card.radius
            width: card.width
            height: card.height
        }
    }

    CardBand {
        x: card.x
        y: card.y
        width: card.width
        height: card.radius
        radius: card.radius
        content: root.topBandContent ?? fillPicture
        cardSize: Qt.size(card.width, card.height)
    }

    CardBand {
        x: card.x
        y: card.y + card.height - card.radius
        width: card.width
        height: card.radius
        radius: card.radius
        content: fillPicture
        cardSize: Qt.size(card.width, card.height)
        bandY: card.height - card.radius
    }

    Rectangle {
        id: fillPicture

        visible: false
        width: card.width
        height: card.height
        color: root.fill
    }

    Item {
        id: bandLayer

        anchors.fill: card
    }
}
