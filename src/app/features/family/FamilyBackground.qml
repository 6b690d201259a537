pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Zivazivu.Features.Family
import Zivazivu.Theme

// Two soft, blurred colour ribbons and a central glow behind the entry
// screens. The offset moves the ribbons and the glow (parallax), the
// intensity grows and brightens the glow; neither paints the ribbons anew.
Item {
    id: root

    property real offsetX: 0
    property real offsetY: 0
    property real intensity: 0
    property bool dark: MTokens.dark
    // How far the ribbons may move before their painted edge would show.
    readonly property real reach: 48

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: MTokens.entryTop }
            GradientStop { position: 1; color: MTokens.entryBottom }
        }
    }

    Repeater {
        model: [
            { colors: [KitPalette.ribbonSky, KitPalette.brandAzure, KitPalette.ribbonViolet], alpha: 0.55 },
            { colors: [KitPalette.ribbonLilac, KitPalette.ribbonAzure, KitPalette.ribbonCyan], alpha: root.dark ? 0.45 : 0.42 }
        ]

        FamilyRibbon {
            id: band

            required property var modelData
            required property int index
            readonly property point moved: band.shift(band.index, root.offsetX, root.offsetY)

            objectName: "family-ribbon-" + band.index
            x: band.moved.x - root.reach
            y: band.moved.y - root.reach
            width: root.width + 2 * root.reach
            height: root.height + 2 * root.reach
            ribbon: band.index
            margin: root.reach
            colors: band.modelData.colors
            alpha: band.modelData.alpha
            shine: root.dark ? 0.06 : 0.35
        }
    }

    // The glow: a radial gradient that fades out at its rim.
    Shape {
        id: glow

        readonly property real r: root.width * (0.42 + 0.18 * root.intensity)
        readonly property real cx: 0.5 * root.width + 0.5 * root.offsetX
        readonly property real cy: 0.52 * root.height + 0.5 * root.offsetY

        objectName: "family-glow"
        x: glow.cx - glow.r
        y: glow.cy - glow.r
        width: 2 * glow.r
        height: 2 * glow.r

        ShapePath {
            strokeWidth: -1
            startX: 0
            startY: 0
            fillGradient: RadialGradient {
                centerX: glow.r
                centerY: glow.r
                centerRadius: glow.r
                focalX: glow.r
                focalY: glow.r

                GradientStop { position: 0; color: MTokens.at(MTokens.entryGlow, 0.65 + 0.3 * root.intensity) }
                GradientStop { position: 0.55; color: MTokens.at(KitPalette.glowHalo, 0.18 + 0.25 * root.intensity) }
                GradientStop { position: 1; color: MTokens.at(KitPalette.onBrand, 0) }
            }

            PathLine { x: glow.width; y: 0 }
            PathLine { x: glow.width; y: glow.height }
            PathLine { x: 0; y: glow.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
