import QtQuick
import QtQuick.Shapes
import Zivazivu.Theme

// The doctor of the insight card's badge, drawn on a 24-unit grid scaled to
// its size: the head, the shoulders, the collar and a small plus, in
// rounded strokes.
Shape {
    id: root

    property color color: MTokens.textSecondary
    property real size: 25.6
    readonly property real unit: root.size / 24

    implicitWidth: root.size
    implicitHeight: root.size

    // The head, the shoulders and the collar.
    ShapePath {
        strokeColor: root.color
        strokeWidth: 1.6 * root.unit
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        scale: Qt.size(root.unit, root.unit)
        startX: 15.6
        startY: 6.8

        PathAngleArc {
            centerX: 12
            centerY: 6.8
            radiusX: 3.6
            radiusY: 3.6
            startAngle: 0
            sweepAngle: 360
        }
        PathMove {
            x: 4.2
            y: 21.5
        }
        PathLine {
            x: 4.2
            y: 19
        }
        PathCubic {
            control1X: 4.2
            control1Y: 15.6
            control2X: 6.7
            control2Y: 13.4
            x: 10
            y: 13.4
        }
        PathLine {
            x: 14
            y: 13.4
        }
        PathCubic {
            control1X: 17.3
            control1Y: 13.4
            control2X: 19.8
            control2Y: 15.6
            x: 19.8
            y: 19
        }
        PathLine {
            x: 19.8
            y: 21.5
        }
        PathMove {
            x: 10
            y: 13.6
        }
        PathLine {
            x: 12
            y: 16.8
        }
        PathLine {
            x: 14
            y: 13.6
        }
        PathMove {
            x: 12
            y: 16.8
        }
        PathLine {
            x: 12
            y: 21.5
        }
    }

    // The plus, a little finer.
    ShapePath {
        strokeColor: root.color
        strokeWidth: 1.4 * root.unit
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        scale: Qt.size(root.unit, root.unit)
        startX: 15.9
        startY: 17.2

        PathLine {
            x: 15.9
            y: 19.8
        }
        PathMove {
            x: 14.6
            y: 18.5
        }
        PathLine {
            x: 17.2
            y: 18.5
        }
    }
}
