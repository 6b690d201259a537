import QtQuick
import QtQuick.Shapes

// An arc of a ring with round ends, filled with a sweep gradient that runs
// along it from `startColor` at its start to `endColor` at its end. Angles
// in degrees, clockwise from 3 o'clock.
Shape {
    id: root

    required property real centerX
    required property real centerY
    required property real radius
    required property real thickness
    required property real startAngle
    required property real sweepAngle
    required property color startColor
    required property color endColor

    readonly property real outer: root.radius + root.thickness / 2
    readonly property real inner: Math.max(0, root.radius - root.thickness / 2)
    readonly property real endRad: (root.startAngle + root.sweepAngle) * Math.PI / 180
    readonly property real startRad: root.startAngle * Math.PI / 180

    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeWidth: 0
        strokeColor: "transparent"
        // Conical gradients run counter-clockwise from their angle: the arc,
        // clockwise from its start, reads the stops from 1 downwards.
        fillGradient: ConicalGradient {
            centerX: root.centerX
            centerY: root.centerY
            angle: -root.startAngle

            GradientStop {
                position: 0
                color: root.endColor
            }

            GradientStop {
                position: Math.max(0, 1 - root.sweepAngle / 360)
                color: root.endColor
            }

            GradientStop {
                position: 1
                color: root.startColor
            }
        }

        PathAngleArc {
            centerX: root.centerX
            centerY: root.centerY
            radiusX: root.outer
            radiusY: root.outer
            startAngle: root.startAngle
            sweepAngle: root.sweepAngle
        }

        PathArc {
            x: root.centerX + root.inner * Math.cos(root.endRad)
            y: root.centerY + root.inner * Math.sin(root.endRad)
            radiusX: root.thickness / 2
            radiusY: root.thickness / 2
        }

        PathAngleArc {
            centerX: root.centerX
            centerY: root.centerY
            radiusX: root.inner
            radiusY: root.inner
            startAngle: root.startAngle + root.sweepAngle
            sweepAngle: -root.sweepAngle
            moveToStart: false
        }

        PathArc {
            x: root.centerX + root.outer * Math.cos(root.startRad)
            y: root.centerY + root.outer * Math.sin(root.startRad)
            radiusX: root.thickness / 2
            radiusY: root.thickness / 2
        }
    }
}
