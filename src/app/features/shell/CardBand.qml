import QtQuick
import Zivazivu.Widgets

// One band across a rounded card, drawn through the card's mask: the part
// of `content` (an item the card's size) from `bandY` down, as high as the
// band is.
RoundedMask {
    id: root

    property Item content: null
    property real bandY: 0
    property size cardSize: Qt.size(root.width, root.height)

    boxSize: root.cardSize
    boxOrigin: Qt.point(0, root.bandY)
    source: picture

    ShaderEffectSource {
        id: picture

        width: root.width
        height: root.height
        visible: false
        sourceItem: root.content
        sourceRect: Qt.rect(0, root.bandY, root.width, root.height)
    }
}
