import QtQuick
import QtQuick.Shapes

// A soft round blob: the tint at its centre fading to nothing at its rim.
Shape {
    id: root

    property real diameter: 100
    property color tint: "transparent"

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
                color: root.tint
            }
            GradientStop {
                position: 1
                color: Qt.alpha(root.tint, 0)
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
