import QtQuick
import Zivazivu.Features.Onboarding
import QtQuick.Shapes

// A circle whose colour fades from its centre to transparent.
Shape {
    id: root

    property color tint: "white"
    property real diameter: 100
    property real strength: 1

    width: root.diameter
    height: root.diameter

    ShapePath {
        strokeWidth: 0
        strokeColor: "transparent"
        fillGradient: RadialGradient {
            centerX: root.diameter / 2
            centerY: root.diameter / 2
            centerRadius: root.diameter / 2
            focalX: root.diameter / 2
            focalY: root.diameter / 2
            GradientStop { position: 0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.strength) }
            GradientStop { position: 1; color: "transparent" }
        }
        startX: 0
        startY: 0
        PathLine { x: root.diameter; y: 0 }
        PathLine { x: root.diameter; y: root.diameter }
        PathLine { x: 0; y: root.diameter }
        PathLine { x: 0; y: 0 }
    }
}
