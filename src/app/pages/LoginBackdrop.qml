import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme
import Zivazivu.Widgets

// The login page's background: a diagonal gradient and three soft glows
// partly off screen. It takes no input.
Item {
    id: root

    readonly property real strength: MTokens.dark ? 0.3 : 0.42

    clip: true

    GradientFill {
        anchors.fill: parent
        colors: [MTokens.loginTop, MTokens.loginMiddle, MTokens.loginBottom]
    }

    SoftGlow {
        tint: KitPalette.brandCyan
        diameter: 520
        strength: root.strength
        x: -160
        y: -120
    }

    SoftGlow {
        tint: KitPalette.brandViolet
        diameter: 460
        strength: 0.7 * root.strength
        x: root.width + 140 - 460
        y: 120
    }

    SoftGlow {
        tint: KitPalette.brandBlue
        diameter: 560
        strength: 0.6 * root.strength
        x: 240
        y: root.height + 220 - 560
    }
}
