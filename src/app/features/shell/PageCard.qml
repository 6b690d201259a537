pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The rounded card that holds the top bar and the pages, 10 px inside its
// place, its content clipped to the corners.
Item {
    id: root

    default property alias content: body.data
    property color fill: MTokens.background
    property real margin: 10

    Rectangle {
        id: card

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
        }
    }

    Item {
        id: body

        anchors.fill: card
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: card.radius
        }
    }
}
