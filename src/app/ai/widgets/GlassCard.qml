pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme
import Zivazivu.Widgets

// Content on a frosted panel: what lies behind it blurred (sigma 18) and
// clipped to the rounded outline, a tint, a diagonal sheen and a thin edge.
// `backdrop` is the item behind the card; without one only the tint shows.
// The one child fills the space inside the padding.
Pane {
    id: root

    property real radius: 22
    property color tint: AiPalette.white
    property real tintOpacity: 0.14
    property Item backdrop: null
    // Moves with the scrolling that carries the card, so the frosted part
    // of the backdrop follows it.
    property real backdropShift: 0

    // Where the card lies on the backdrop; `shift` only marks the scrolling
    // that moves it.
    function placeOn(backdrop: Item, shift: real): point {
        return backdrop ? root.mapToItem(backdrop, 0, 0) : Qt.point(0, 0);
    }

    padding: 12

    background: Item {
        Item {
            anchors.fill: parent
            layer.enabled: true
            layer.effect: RoundedMask {
                radius: root.radius
            }

            BackdropBlur {
                // Read again whenever the carrying list scrolls.
                readonly property point place: root.placeOn(root.backdrop, root.backdropShift)

                anchors.fill: parent
                visible: root.backdrop !== null
                source: root.backdrop
                sigma: 18
                live: true
                sourceRect: Qt.rect(place.x, place.y, root.width, root.height)
            }

            Rectangle {
                anchors.fill: parent
                color: MTokens.at(root.tint, root.tintOpacity)
            }

            // White at 10 % in the top-left corner to 2 % in the bottom-right.
            Rectangle {
                anchors.centerIn: parent
                width: Math.hypot(root.width, root.height)
                height: width
                rotation: -45
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: MTokens.at(AiPalette.white, 0.10)
                    }
                    GradientStop {
                        position: 1
                        color: MTokens.at(AiPalette.white, 0.02)
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            border.width: 0.8
            border.color: MTokens.at(AiPalette.white, 0.16)
        }
    }
}
