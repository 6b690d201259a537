import QtQuick

// A horizontal strip whose start and end fade over 24 px while more content
// lies that way.
Item {
    id: root

    default property alias content: strip.flickableData
    readonly property bool startFade: strip.contentX > 1
    readonly property bool endFade: strip.contentX < strip.contentWidth - strip.width - 1
    readonly property real startStop: root.startFade ? Math.min(Math.max(24 / root.width, 0), 0.5) : 0
    readonly property real endStop: root.endFade ? Math.min(Math.max(24 / root.width, 0), 0.5) : 0

    implicitHeight: strip.contentHeight

    Flickable {
        id: strip

        anchors.fill: parent
        contentWidth: contentItem.childrenRect.width
        contentHeight: contentItem.childrenRect.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
    }

    RoundedMask {
        anchors.fill: strip
        fadeStart: root.startStop
        fadeEnd: root.endStop
        source: ShaderEffectSource {
            sourceItem: strip
            hideSource: true
        }
    }
}
