import QtQuick
import Zivazivu.Widgets

// A horizontal strip whose start and end fade over 24 px while more content
// lies that way. Right-to-left it starts scrolled to its right end, and it
// keeps its start in place when its width changes.
Item {
    id: root

    default property alias content: strip.flickableData
    readonly property bool mirrored: root.LayoutMirroring.enabled
    readonly property real maxOffset: Math.max(strip.contentWidth - strip.width, 0)
    // How far the strip is scrolled away from its start edge.
    readonly property real offset: root.mirrored ? root.maxOffset - strip.contentX : strip.contentX
    readonly property bool startFade: root.offset > 1
    readonly property bool endFade: root.offset < root.maxOffset - 1
    readonly property real fadeShare: Math.min(Math.max(24 / root.width, 0), 0.5)
    readonly property real startStop: root.startFade ? root.fadeShare : 0
    readonly property real endStop: root.endFade ? root.fadeShare : 0
    // How far the user scrolled from the start edge, kept while the strip,
    // its content or the direction of the text change.
    property real scrolled: 0

    function place(): void {
        const offset = Math.min(root.scrolled, root.maxOffset);
        strip.contentX = root.mirrored ? root.maxOffset - offset : offset;
    }

    implicitHeight: strip.contentHeight
    onMaxOffsetChanged: root.place()
    onMirroredChanged: root.place()

    Flickable {
        id: strip

        anchors.fill: parent
        contentWidth: contentItem.childrenRect.width
        contentHeight: contentItem.childrenRect.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        onMovementEnded: root.scrolled = root.offset
    }

    // A child of the strip's own tree, so that it goes with the strip and
    // never outlives the window it draws in.
    ShaderEffectSource {
        id: stripImage

        anchors.fill: strip
        sourceItem: strip
        hideSource: true
        visible: false
    }

    RoundedMask {
        anchors.fill: strip
        fadeStart: root.mirrored ? root.endStop : root.startStop
        fadeEnd: root.mirrored ? root.startStop : root.endStop
        source: stripImage
    }
}
