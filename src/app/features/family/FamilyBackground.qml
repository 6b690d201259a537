import QtQuick
import Zivazivu.Theme

// Two soft colour ribbons and a central glow behind the entry screens.
Item {
    id: root

    property real offsetX: 0
    property real offsetY: 0
    property real intensity: 0
    property bool dark: MTokens.dark

    function ribbon(ctx: var, points: var, colors: var, alpha: real, lineWidth: real): void {
        const gradient = ctx.createLinearGradient(-0.35 * root.width, 0, 1.25 * root.width, 0);
        for (let i = 0; i < colors.length; ++i)
            gradient.addColorStop(i / (colors.length - 1), Qt.alpha(colors[i], alpha));
        ctx.lineCap = "round";
        ctx.lineWidth = lineWidth;
        ctx.strokeStyle = gradient;
        ctx.beginPath();
        ctx.moveTo(points[0], points[1]);
        ctx.bezierCurveTo(points[2], points[3], points[4], points[5], points[6], points[7]);
        ctx.bezierCurveTo(points[8], points[9], points[10], points[11], points[12], points[13]);
        ctx.stroke();
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: MTokens.entryTop }
            GradientStop { position: 1; color: MTokens.entryBottom }
        }
    }

    Canvas {
        id: ribbons

        anchors.fill: parent
        layer.enabled: true
        onPaint: {
            const ctx = getContext("2d");
            const w = width;
            const h = height;
            const ox = root.offsetX;
            const oy = root.offsetY;
            ctx.reset();
            root.ribbon(ctx, [-0.35 * w + ox, 0.28 * h + oy, 0.05 * w + ox, 0.05 * h + oy, 0.45 * w + ox, 0.62 * h + oy,
                    0.75 * w + ox, 0.38 * h + oy, 0.95 * w + ox, 0.22 * h + oy, 1.25 * w + ox, 0.55 * h + oy,
                    1.15 * w + ox, 0.78 * h + oy], [KitPalette.ribbonSky, KitPalette.brandAzure, KitPalette.ribbonViolet], 0.55, 0.26 * w);
            const bx = -0.6 * ox;
            const by = -0.6 * oy;
            root.ribbon(ctx, [1.2 * w + bx, 0.42 * h + by, 0.85 * w + bx, 0.86 * h + by, 0.45 * w + bx, 0.62 * h + by,
                    0.15 * w + bx, 0.98 * h + by, 0 + bx, 1.12 * h + by, -0.2 * w + bx, h + by,
                    -0.3 * w + bx, 0.9 * h + by], [KitPalette.ribbonLilac, KitPalette.ribbonAzure, KitPalette.ribbonCyan], root.dark ? 0.45 : 0.42, 0.16 * w);
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        Connections {
            target: root

            function onOffsetXChanged() {
                ribbons.requestPaint();
            }

            function onDarkChanged() {
                ribbons.requestPaint();
            }
        }
    }

    Rectangle {
        readonly property real r: root.width * (0.42 + 0.18 * root.intensity)

        x: 0.5 * root.width + 0.5 * root.offsetX - r
        y: 0.52 * root.height + 0.5 * root.offsetY - r
        width: 2 * r
        height: 2 * r
        radius: r
        gradient: null
        color: "transparent"

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.55
            height: width
            radius: width / 2
            color: MTokens.at(MTokens.entryGlow, 0.35 + 0.3 * root.intensity)
            layer.enabled: true
        }
    }
}
