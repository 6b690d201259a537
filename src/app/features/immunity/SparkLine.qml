pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Zivazivu.Theme

// Fourteen nights against the baseline: the dashed baseline, the area under
// the line, the line and a dot on the last night.
Item {
    id: root

    required property var spark
    required property color lineColor
    required property color baselineColor

    readonly property var points: root.spark.points
    readonly property bool drawn: root.points.length > 0
    readonly property var plotted: root.points.map(p => Qt.point(p.x * (root.width - 4), root.yOf(p.y)))
    readonly property point last: root.drawn ? root.plotted[root.plotted.length - 1] : Qt.point(0, 0)

    function yOf(fraction: real): real {
        return (root.height - 4) - fraction * (root.height - 8);
    }

    implicitHeight: 38
    LayoutMirroring.enabled: false

    Row {
        visible: root.drawn
        y: root.yOf(root.spark.baseline)
        width: root.width
        clip: true
        spacing: 3

        Repeater {
            model: Math.max(0, Math.ceil(root.width / 6))

            Rectangle {
                required property int index

                width: 3
                height: 1
                color: MTokens.at(root.baselineColor, 0.6)
            }
        }
    }

    Shape {
        anchors.fill: parent
        visible: root.drawn
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: 0
                y2: root.height

                GradientStop {
                    position: 0
                    color: MTokens.at(root.lineColor, 0.25)
                }

                GradientStop {
                    position: 1
                    color: MTokens.at(root.lineColor, 0)
                }
            }

            PathPolyline {
                path: root.drawn ? root.plotted.concat([Qt.point(root.last.x, root.height), Qt.point(root.plotted[0].x, root.height)]) : []
            }
        }

        ShapePath {
            strokeWidth: 2.2
            strokeColor: root.lineColor
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap

            PathPolyline {
                path: root.plotted
            }
        }
    }

    Rectangle {
        visible: root.drawn
        x: root.last.x - 3.5
        y: root.last.y - 3.5
        width: 7
        height: 7
        radius: 3.5
        color: root.lineColor
    }
}
