pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Immunity
import QtQuick.Shapes
import Zivazivu.Theme

// Five nested rings, one per layer, outermost first: a faint track and an
// arc of the layer's completeness from 12 o'clock, with the centre view in
// the middle.
Item {
    id: root

    required property var rings
    property real size: 92
    property real stroke: 6
    default property alias centre: middle.data

    implicitWidth: root.size
    implicitHeight: root.size

    Repeater {
        model: root.rings

        Item {
            id: ring

            required property var modelData
            required property int index
            readonly property real radius: root.size / 2 - root.stroke / 2 - ring.index * 1.22 * root.stroke
            readonly property real fraction: ring.modelData.fraction

            anchors.fill: parent

            Shape {
                anchors.fill: parent
                layer.enabled: true
                layer.samples: 4

                ShapePath {
                    strokeWidth: root.stroke
                    strokeColor: MTokens.at(ring.modelData.color, MTokens.dark ? 0.22 : 0.14)
                    fillColor: "transparent"

                    PathAngleArc {
                        centerX: root.size / 2
                        centerY: root.size / 2
                        radiusX: ring.radius
                        radiusY: ring.radius
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
            }

            GradientArc {
                anchors.fill: parent
                visible: ring.fraction > 0
                centerX: root.size / 2
                centerY: root.size / 2
                radius: ring.radius
                thickness: root.stroke
                startAngle: -90
                sweepAngle: Math.min(ring.fraction, 1) * 360 - (ring.fraction >= 1 ? 0.06 : 0)
                startColor: ImmunityPalette.towardWhite(ring.modelData.color, 0.35)
                endColor: ring.modelData.color
            }
        }
    }

    Item {
        id: middle

        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
