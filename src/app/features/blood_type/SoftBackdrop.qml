pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The sheet's ground: its surface under three large soft glows, cyan,
// violet and blue, fainter in the dark theme, kept inside its rounded box.
Item {
    id: root

    property real radius: 0
    readonly property real strength: MTokens.dark ? 0.12 : 0.2

    layer.enabled: true
    layer.effect: RoundedMask {
        radius: root.radius
    }

    Rectangle {
        anchors.fill: parent
        color: MTokens.surface
    }

    SoftGlow {
        tint: KitPalette.brandCyan
        strength: root.strength
        diameter: 1.1 * root.width
        x: -0.45 * root.width
        y: -0.35 * root.width
    }

    SoftGlow {
        tint: KitPalette.brandViolet
        strength: root.strength
        diameter: root.width
        x: 0.5 * root.width
        y: 0.3 * root.height - 0.5 * root.width
    }

    SoftGlow {
        tint: KitPalette.brandBlue
        strength: 0.8 * root.strength
        diameter: 1.2 * root.width
        x: -0.1 * root.width
        y: root.height - 0.55 * root.width
    }
}
