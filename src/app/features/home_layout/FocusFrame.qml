import QtQuick
import QtQuick.Shapes
import Zivazivu.Features.HomeStats
import Zivazivu.Theme
import Zivazivu.Widgets

// The dark frame of the server-driven home's focus cards: a diagonal from
// the base colour to its darker shade, the accent's glow beyond the top end
// corner, the card's art in that corner and the shade's shadow. The content
// stands 18 in from the sides and 16 from top and bottom, its titles 86 clear
// of the art; the whole card shrinks while pressed.
PressScale {
    id: root

    required property color base
    required property color deep
    required property color accent
    // "pressure", "weight", "condition" or "treatment".
    property string art: ""
    default property alias details: column.data

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 32
    focusRadius: 26

    SoftShadow {
        radius: 26
        blur: 22
        offsetY: 10
        color: MTokens.at(root.deep, 0.32)
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: 26
        }

        GradientFill {
            anchors.fill: parent
            colors: [root.base, root.deep]
        }

        // Beyond the end edge: anchors follow a mirrored layout.
        Shape {
            anchors.right: parent.right
            anchors.rightMargin: -70
            y: -60
            width: 230
            height: 230

            ShapePath {
                strokeWidth: 0
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: 115
                    centerY: 115
                    centerRadius: 115
                    focalX: 115
                    focalY: 115

                    GradientStop {
                        position: 0
                        color: MTokens.at(root.accent, 0.45)
                    }
                    GradientStop {
                        position: 1
                        color: MTokens.at(root.accent, 0)
                    }
                }

                PathAngleArc {
                    centerX: 115
                    centerY: 115
                    radiusX: 115
                    radiusY: 115
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }

        // Its place stays when the picture cannot be drawn.
        Item {
            anchors.right: parent.right
            anchors.rightMargin: 6
            y: 4
            width: 92
            height: 92
            rotation: -0.12 * 180 / Math.PI

            StatsPicture {
                name: root.art === "pressure" || root.art === "weight" ? root.art : ""
                size: 92
            }

            KitPicture {
                name: root.art === "condition" || root.art === "treatment" ? "focus/" + root.art : ""
                size: 92
            }
        }
    }

    Column {
        id: column

        x: 18
        y: 16
        width: root.width - 36
        spacing: 10
    }
}
