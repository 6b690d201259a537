import QtQuick
import Zivazivu.Features.Shell
import Zivazivu.Theme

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
        textFormat: Text.PlainText
        font.family: "lucide"
        font.pixelSize: root.size
    }

    ShaderEffect {
        anchors.fill: glyph
        property var source: glyph
        property color startColor: KitPalette.brandCyan
        property color middleColor: KitPalette.brandBlue
        property color endColor: KitPalette.brandViolet
        fragmentShader: "qrc:/Zivazivu/Widgets/shaders/gradient_glyph.frag.qsb"
    }
}
