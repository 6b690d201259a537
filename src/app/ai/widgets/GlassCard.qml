pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme
import Zivazivu.Widgets

// Content on a frosted panel: what lies behind it blurred (sigma 18) and
// clipped to the rounded outline, a tint, a diagonal sheen and a thin edge.
// `backdrop` is the item behind the card; without one only the tint shows.
// Cards that move over a backdrop that stands still (a list scrolling over
// the sky) show their part of `frost`, one blurred picture of the backdrop
// that they share, instead of blurring what lies behind each of them again
// whenever they move. The one child fills the space inside the padding.
Pane {
    id: root

    property real radius: 22
    property color tint: AiPalette.white
    property real tintOpacity: 0.14
    property Item backdrop: null
    // A blurred picture of the whole backdrop, placed over it (FrostedBackdrop).
    property Item frost: null
    // Moves with the scrolling that carries the card, so the frosted part
    // of the backdrop follows it.
    property real backdropShift: 0

    // Whether the card shows its part of the shared picture.
    readonly property bool frosted: root.backdrop !== null && root.frost !== null
    // Read again whenever the carrying list scrolls.
    readonly property point place: root.placeOn(root.backdrop, root.backdropShift)
    // The sheen: white at 10 % in the top-left corner to 2 % in the bottom-right.
    readonly property color sheenStart: MTokens.at(AiPalette.white, 0.10)
    readonly property color sheenEnd: MTokens.at(AiPalette.white, 0.02)
    // A card taller than its backdrop draws its glass only where it lies over
    // the backdrop, and as far beyond as the blur reaches (three sigmas): a
    // long answer drawn whole, most of it scrolled away, cost a slow frame on
    // every line it gained. A shorter card is drawn whole, so it never
    // depends on a place read before its layout placed it.
    readonly property bool cropped: root.backdrop !== null && root.height > root.backdrop.height
    readonly property real glassTop: root.cropped ? Math.max(0, Math.min(root.height, -root.place.y - 54)) : 0
    readonly property real glassBottom: root.cropped ? Math.max(root.glassTop, Math.min(root.height, root.backdrop.height - root.place.y + 54)) : root.height

    // Where the card lies on the backdrop; `shift` only marks the scrolling
    // that moves it.
    function placeOn(backdrop: Item, shift: real): point {
        return backdrop ? root.mapToItem(backdrop, 0, 0) : Qt.point(0, 0);
    }

    padding: 12

    background: Item {
        // Over the shared picture the glass is one pass: its part of the
        // picture, tinted, sheened and rounded. Drawn through a layer, every
        // card on screen was drawn twice more whenever the list scrolled.
        ShaderEffect {
            y: root.glassTop
            width: parent.width
            // Of no height, and so never drawn, without the shared picture.
            height: root.frosted ? root.glassBottom - root.glassTop : 0
            property var source: root.frost
            readonly property rect frostRect: root.frosted ? Qt.rect(root.place.x / root.frost.width, (root.place.y + root.glassTop) / root.frost.height, root.width / root.frost.width, height / root.frost.height) : Qt.rect(0, 0, 0, 0)
            readonly property size boxSize: Qt.size(root.width, root.height)
            readonly property point boxOrigin: Qt.point(0, root.glassTop)
            readonly property size areaSize: Qt.size(width, height)
            readonly property real radius: root.radius
            readonly property color tint: MTokens.at(root.tint, root.tintOpacity)
            readonly property color sheenStart: root.sheenStart
            readonly property color sheenEnd: root.sheenEnd
            fragmentShader: Qt.resolvedUrl("shaders/frosted_glass.frag.qsb")
        }

        Item {
            y: root.glassTop
            width: parent.width
            height: root.glassBottom - root.glassTop
            visible: !root.frosted && height > 0
            layer.enabled: visible
            layer.effect: RoundedMask {
                radius: root.radius
                boxSize: Qt.size(root.width, root.height)
                boxOrigin: Qt.point(0, root.glassTop)
            }

            BackdropBlur {
                anchors.fill: parent
                visible: root.backdrop !== null
                source: visible ? root.backdrop : null
                sigma: 18
                live: true
                sourceRect: Qt.rect(root.place.x, root.place.y + root.glassTop, root.width, root.glassBottom - root.glassTop)
            }

            Rectangle {
                anchors.fill: parent
                color: MTokens.at(root.tint, root.tintOpacity)
            }

            Rectangle {
                x: (root.width - width) / 2
                y: (root.height - height) / 2 - root.glassTop
                width: Math.hypot(root.width, root.height)
                height: width
                rotation: -45
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: root.sheenStart
                    }
                    GradientStop {
                        position: 1
                        color: root.sheenEnd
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
