import QtQuick
import QtQuick.Shapes
import Zivazivu.Theme

// A soft round glow: the tint at `strength` at its centre, fading to nothing
// at its rim. It takes no input.
Shape {
    id: root

    required property color tint
    property real diameter: 100
    property real strength: root.tint.a

    width: root.diameter
    height: root.diameter

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.diameter / 2
            centerY: root.diameter / 2
            centerRadius: root.diameter / 2
            focalX: root.diameter / 2
            focalY: root.diameter / 2
            GradientStop {
                position: 0
                color: MTokens.at(root.tint, root.strength)
            }
            GradientStop {
                position: 1
                color: MTokens.at(root.tint, 0)
            }
        }

        PathAngleArc {
            centerX: root.diameter / 2
            centerY: root.diameter / 2
            radiusX: root.diameter / 2
            radiusY: root.diameter / 2
            startAngle: 0
            sweepAngle: 360
        }
    }
}
