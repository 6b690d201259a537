import QtQuick
import Zivazivu.Ai

// The assistant's dark sky with two soft glows; the page lies on top.
Rectangle {
    id: root

    default property alias content: holder.data

    gradient: Gradient {
        GradientStop {
            position: 0
            color: AiPalette.skyTop
        }
        GradientStop {
            position: 0.55
            color: AiPalette.skyMiddle
        }
        GradientStop {
            position: 1
            color: AiPalette.skyBottom
        }
    }

    // 80 beyond the start edge and 60 above the top.
    ShaderEffect {
        width: 260
        height: 260
        x: root.LayoutMirroring.enabled ? root.width - 180 : -80
        y: -60
        property color tint: AiPalette.glowBlue
        fragmentShader: Qt.resolvedUrl("shaders/radial_glow.frag.qsb")
    }

    // 100 beyond the end edge and 120 above the bottom.
    ShaderEffect {
        width: 320
        height: 320
        x: root.LayoutMirroring.enabled ? -100 : root.width - 220
        y: root.height - 200
        property color tint: AiPalette.glowViolet
        fragmentShader: Qt.resolvedUrl("shaders/radial_glow.frag.qsb")
    }

    Item {
        id: holder

        anchors.fill: parent
    }
}
