import QtQuick
import Zivazivu.Features.Shell

// The assistant's sparkle mark in its gradient.
Item {
    id: root

    property real size: 18

    implicitWidth: root.size
    implicitHeight: root.size

    Text {
        id: glyph

        anchors.centerIn: parent
        visible: false
        layer.enabled: true
        text: ShellGlyphs.sparkles
        font.family: "lucide"
        font.pixelSize: root.size
    }

    ShaderEffect {
        anchors.fill: glyph
        property var source: glyph
        property color startColor: "#22B8E8"
        property color middleColor: "#2563EB"
        property color endColor: "#7C3AED"
        fragmentShader: "shaders/gradient_glyph.frag.qsb"
    }
}
