import QtQuick

// A layer effect that clips its source to a rounded box and can fade its
// left and right edges (fractions of the width).
ShaderEffect {
    id: root

    property var source
    property size boxSize: Qt.size(root.width, root.height)
    property real radius: 0
    property real fadeStart: 0
    property real fadeEnd: 0

    // Resolved here: the effect is also placed from other modules.
    fragmentShader: Qt.resolvedUrl("shaders/rounded_mask.frag.qsb")
}
