import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A loading placeholder with a diagonal shimmer moving across it.
Item {
    id: root

    property real borderRadius: 12
    property real shimmer
    readonly property color base: MTokens.dark ? MTokens.at(KitPalette.onBrand, 0.06) : MTokens.at(KitPalette.shadow, 0.055)
    readonly property color highlight: MTokens.dark ? MTokens.at(KitPalette.onBrand, 0.14) : MTokens.at(KitPalette.shadow, 0.09)

    implicitWidth: 240
    implicitHeight: 52

    // The gradient runs from (3.2t − 1.6, −0.3) to (3.2t − 0.6, 0.3) in the
    // block's −1…1 alignment space.
    GradientFill {
        anchors.fill: parent
        radius: root.borderRadius
        startX: (3.2 * root.shimmer - 1.6 + 1) / 2
        startY: (-0.3 + 1) / 2
        endX: (3.2 * root.shimmer - 0.6 + 1) / 2
        endY: (0.3 + 1) / 2
        colors: [root.base, root.highlight, root.base]
    }

    NumberAnimation on shimmer {
        from: 0
        to: 1
        duration: 1350
        loops: Animation.Infinite
        // Off screen it stands still, as MSkeleton does.
        running: root.visible
    }
}
