import QtQuick
import Zivazivu.Widgets

// One band across a rounded card, drawn through the card's mask: the part
// of `content` from `contentY` down, as high as the band is, where the band
// lies `bandY` below the card's top. By default `content` is an item the
// card's size, so that both are the same.
RoundedMask {
    id: root

    property Item content: null
    property real bandY: 0
    property real contentY: root.bandY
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
        sourceRect: Qt.rect(0, root.contentY, root.width, root.height)
    }
}
