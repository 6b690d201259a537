import QtQuick
import Zivazivu.Theme

// A text painted with a gradient running left to right across it, through
// the shell's gradient glyph shader.
Item {
    id: root

    required property string text
    required property color startColor
    required property color endColor
    property font font
    property int horizontalAlignment: Text.AlignHCenter

    implicitWidth: glyphs.implicitWidth
    implicitHeight: glyphs.implicitHeight

    Text {
        id: glyphs

        anchors.fill: parent
        visible: false
        layer.enabled: true
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        horizontalAlignment: root.horizontalAlignment
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
    }

    ShaderEffect {
        anchors.fill: parent
        property var source: glyphs
        property color startColor: root.startColor
        property color middleColor: Qt.tint(root.startColor, MTokens.at(root.endColor, 0.5))
        property color endColor: root.endColor
        fragmentShader: "shaders/gradient_glyph.frag.qsb"
    }
}
