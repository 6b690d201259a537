import QtQuick
import QtQuick.Shapes
import Zivazivu.Theme

// The light inside a badge's glass, each layer held to its rounded corners:
// two soft blobs, the diagonal sheen and, while it runs, the gleam.
Shape {
    id: root

    property real radius: 0
    property bool dark: false
    // 0 to 1 while the gleam crosses, else none is drawn.
    property real sweep: -1
    readonly property bool mirrored: root.LayoutMirroring.enabled
    readonly property string outline: {
        const w = root.width;
        const h = root.height;
        const r = Math.min(root.radius, w / 2, h / 2);
        return "M " + r + " 0 H " + (w - r) + " A " + r + " " + r + " 0 0 1 " + w + " " + r
            + " V " + (h - r) + " A " + r + " " + r + " 0 0 1 " + (w - r) + " " + h
            + " H " + r + " A " + r + " " + r + " 0 0 1 0 " + (h - r)
            + " V " + r + " A " + r + " " + r + " 0 0 1 " + r + " 0 Z";
    }
    // Where a blob's centre lies from the leading edge, as the page reads.
    function fromLeading(x: real): real {
        return root.mirrored ? root.width - x : x;
    }

    // The violet blob, its top above the card and its trailing side beyond it.
    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.fromLeading(1.25 * root.width - 0.425 * root.width)
            centerY: -0.05 * root.height + 0.425 * root.width
            centerRadius: 0.425 * root.width
            focalX: centerX
            focalY: centerY
            GradientStop { position: 0; color: MTokens.at(KitPalette.badgeBlobViolet, root.dark ? 0.16 : 0.22) }
            GradientStop { position: 1; color: MTokens.at(KitPalette.badgeBlobViolet, 0) }
        }
        PathSvg { path: root.outline }
    }

    // The sky blob, beyond the leading side and below the bottom.
    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.fromLeading(-0.3 * root.width + 0.45 * root.width)
            centerY: 1.12 * root.height - 0.45 * root.width
            centerRadius: 0.45 * root.width
            focalX: centerX
            focalY: centerY
            GradientStop { position: 0; color: MTokens.at(KitPalette.badgeBlobSky, root.dark ? 0.14 : 0.22) }
            GradientStop { position: 1; color: MTokens.at(KitPalette.badgeBlobSky, 0) }
        }
        PathSvg { path: root.outline }
    }

    ShapePath {
        strokeWidth: -1
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: root.width
            y2: root.height
            GradientStop { position: 0.38; color: MTokens.at(KitPalette.onBrand, 0) }
            GradientStop { position: 0.5; color: MTokens.at(KitPalette.onBrand, root.dark ? 0.04 : 0.28) }
            GradientStop { position: 0.62; color: MTokens.at(KitPalette.onBrand, 0) }
        }
        PathSvg { path: root.outline }
    }

    // The gleam's bright band crosses the middle at 3.2 × sweep − 1 of the
    // half-widths from the centre.
    ShapePath {
        readonly property bool shown: root.sweep >= 0 && root.sweep <= 1

        strokeWidth: -1
        fillColor: "transparent"
        fillGradient: shown ? gleam : null
        PathSvg { path: root.outline }
    }

    LinearGradient {
        id: gleam

        x1: (3.2 * root.sweep - 0.6) / 2 * root.width
        y1: 0
        x2: (3.2 * root.sweep + 0.6) / 2 * root.width
        y2: root.height
        GradientStop { position: 0.4; color: MTokens.at(KitPalette.onBrand, 0) }
        GradientStop { position: 0.5; color: MTokens.at(KitPalette.onBrand, root.dark ? 0.1 : 0.45) }
        GradientStop { position: 0.6; color: MTokens.at(KitPalette.onBrand, 0) }
    }
}
