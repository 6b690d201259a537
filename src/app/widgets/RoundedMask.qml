import QtQuick

// A layer effect that clips its source to a rounded box and can fade its
// left and right edges (fractions of the width). By default the box is the
// effect itself; an effect over one band of a larger box names the box's
// size and the band's place in it.
ShaderEffect {
    id: root

    property var source
    property size boxSize: Qt.size(root.width, root.height)
    property point boxOrigin: Qt.point(0, 0)
    readonly property size areaSize: Qt.size(root.width, root.height)
    property real radius: 0
    property real fadeStart: 0
    property real fadeEnd: 0

    // Resolved here: the effect is also placed from other modules.
    fragmentShader: Qt.resolvedUrl("shaders/rounded_mask.frag.qsb")
}
