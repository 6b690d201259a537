import QtQuick
import QtQuick.Shapes
import Zivazivu.Features.BloodType

// One half of the tilted ring round the drop, its colours sweeping round
// with the phase; the back half sits under the drop, the front one over it.
Shape {
    id: root

    required property BloodDropGeometry geometry
    required property bool front
    property real phase

    anchors.fill: parent
    z: root.front ? 1 : -1
    opacity: root.front ? 1 : 0.55
    layer.enabled: true
    layer.samples: 4

    ShapePath {
        strokeColor: "transparent"
        fillGradient: ConicalGradient {
            centerX: root.geometry.ringCentre.x
            centerY: root.geometry.ringCentre.y
            angle: -root.phase * 180 / Math.PI

            GradientStop {
                position: 0
                color: BloodTypePalette.beadCyan
            }

            GradientStop {
                position: 0.35
                color: BloodTypePalette.ringViolet
            }

            GradientStop {
                position: 0.7
                color: BloodTypePalette.beadBlue
            }

            GradientStop {
                position: 1
                color: BloodTypePalette.beadCyan
            }
        }

        PathPolyline {
            path: root.front ? root.geometry.ringFront : root.geometry.ringBack
        }
    }
}
