import QtQuick
import Zivazivu.Theme

// The home hero's fill, from its start colour on the left to its end colour,
// in the light or the dark theme's pair.
Gradient {
    id: root

    property bool dark: false

    orientation: Gradient.Horizontal

    GradientStop {
        position: 0
        color: root.dark ? KitPalette.heroDarkStart : KitPalette.heroLightStart
    }

    GradientStop {
        position: 1
        color: root.dark ? KitPalette.heroDarkEnd : KitPalette.heroLightEnd
    }
}
