import QtQuick
import QtQuick.Shapes
import Zivazivu.Theme

// A ring: the track (the colour at 15 % unless told) and, over it from 12
// o'clock clockwise, the arc of the fraction in the full colour.
Shape {
    id: root

    required property real fraction
    required property color color
    property real stroke: 4.5
    property color trackColor: MTokens.at(root.color, 0.15)
    readonly property real radius: Math.min(root.width, root.height) / 2 - root.stroke / 2
    readonly property real sweep: Math.min(Math.max(root.fraction, 0), 1) * 360 - (root.fraction >= 1 ? 0.06 : 0)

    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeWidth: root.stroke
        strokeColor: root.trackColor
        fillColor: "transparent"

        PathAngleArc {
            centerX: root.width / 2
            centerY: root.height / 2
            radiusX: root.radius
            radiusY: root.radius
            startAngle: 0
            sweepAngle: 360
        }
    }

    ShapePath {
        strokeWidth: root.fraction > 0 ? root.stroke : 0
        strokeColor: root.fraction > 0 ? root.color : "transparent"
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: root.width / 2
            centerY: root.height / 2
            radiusX: root.radius
            radiusY: root.radius
            startAngle: -90
            sweepAngle: root.fraction > 0 ? root.sweep : 0
        }
    }
}
