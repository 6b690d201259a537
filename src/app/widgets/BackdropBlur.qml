import QtQuick

// A Gaussian blur of `source` (an item) with the given sigma, drawn in two
// passes; nothing is drawn while the sigma is zero. The shaders are
// resolved here, since the blur is placed from other modules too.
Item {
    id: root

    property Item source: null
    property real sigma: 0
    // The part of the source behind the blur, in the source's coordinates;
    // empty for the whole source.
    property rect sourceRect: Qt.rect(0, 0, 0, 0)
    // Follows the source frame by frame instead of on refresh().
    property bool live: false

    // Takes a new picture of the source for the next frame.
    function refresh(): void {
        snapshot.scheduleUpdate();
    }

    ShaderEffectSource {
        id: snapshot

        anchors.fill: parent
        visible: false
        sourceItem: root.source
        sourceRect: root.sourceRect
        live: root.live
    }

    ShaderEffect {
        id: across

        anchors.fill: parent
        visible: false
        layer.enabled: true
        property var source: snapshot
        property size direction: Qt.size(1 / Math.max(1, root.width), 0)
        property real sigma: root.sigma
        fragmentShader: Qt.resolvedUrl("shaders/directional_blur.frag.qsb")
    }

    ShaderEffect {
        anchors.fill: parent
        visible: root.sigma > 0 && root.source !== null
        property var source: across
        property size direction: Qt.size(0, 1 / Math.max(1, root.height))
        property real sigma: root.sigma
        fragmentShader: Qt.resolvedUrl("shaders/directional_blur.frag.qsb")
    }
}
