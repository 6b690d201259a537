import QtQuick
import Zivazivu.Features.Onboarding
import QtQuick.Shapes
import Zivazivu.Theme

// A circle whose colour fades from its centre to transparent.
Shape {
    id: root

    required property color tint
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
            GradientStop { position: 0; color: MTokens.at(root.tint, root.strength) }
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
