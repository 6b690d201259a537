import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The home hero's rounded fill with its three drifting blobs: the only part
// of the hero that moves.
Rectangle {
    id: root

    property bool light: true
    // Off screen (the home page kept behind another, the hero scrolled out
    // of sight) or at rest the blobs stand, and go on from there.
    property bool drifting: true

    radius: 24
    clip: true
    gradient: HeroGradient {
        dark: !root.light
    }

    HeroBlobsPainter {
        id: blobs

        anchors.fill: parent
        intensity: root.light ? 0.32 : 1.0
        blue: KitPalette.brandBlue
        violet: KitPalette.brandViolet
        cyan: KitPalette.brandCyan

        // One round in 14 s, stepped about three times a second. Each step
        // redraws the whole window, which software rendering fills pixel
        // by pixel; the blobs are soft enough that a step of a few pixels
        // changes no pixel by more than a few levels of 255, and the drift
        // still reads as smooth.
        Timer {
            interval: 320
            repeat: true
            running: root.drifting && Motion.looping
            onTriggered: blobs.t = (blobs.t + interval / 14000) % 1
        }
    }
}
