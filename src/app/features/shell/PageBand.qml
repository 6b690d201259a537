import QtQuick
import Zivazivu.Features.Shell

// A kept page's own part of one of its card's two bands, in the card's
// `bands`: the strip of the page that lies in the band, through the card's
// rounded corners, at the page's opacity. A band of all the card's pages
// was made again at every frame of a page's fade; this one only when the
// page itself changes. Off stage, or where the page does not reach the
// band, it draws and holds nothing.
CardBand {
    id: root

    required property PageCard card
    // The kept page (its opacity and place) and what of it is drawn.
    required property Item slot
    required property Item slotContent
    property bool atTop: false

    // The page's top below the card's; its bottom is the card's.
    readonly property real slotTop: root.card.bands.height - root.slot.height

    parent: root.card.bands
    visible: root.slot.visible && (!root.atTop || root.slotTop < root.card.radius)
    y: root.atTop ? 0 : root.card.bands.height - root.card.radius
    width: root.card.bands.width
    height: root.card.radius
    radius: root.card.radius
    opacity: root.slot.opacity
    content: root.visible ? root.slotContent : null
    cardSize: Qt.size(root.card.bands.width, root.card.bands.height)
    bandY: root.y
    contentY: root.y - root.slotTop
}
