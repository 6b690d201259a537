import QtQuick
import Zivazivu.Theme

// The pregnancy progress ring: a faint full circle and, from the top
// clockwise, the arc of the progress; always white.
Canvas {
    id: root

    property real progress: 0

    onProgressChanged: root.requestPaint()
    onPaint: {
        const ctx = root.getContext("2d");
        ctx.reset();
        const radius = Math.min(root.width, root.height) / 2 - 4.5;
        const cx = root.width / 2;
        const cy = root.height / 2;
        ctx.lineWidth = 9;
        ctx.strokeStyle = MTokens.at(KitPalette.onBrand, 0.28);
        ctx.beginPath();
        ctx.arc(cx, cy, radius, 0, 2 * Math.PI);
        ctx.stroke();
        const sweep = Math.max(0, Math.min(1, root.progress)) * 2 * Math.PI;
        ctx.strokeStyle = KitPalette.onBrand;
        ctx.lineCap = "round";
        ctx.beginPath();
        ctx.arc(cx, cy, radius, -Math.PI / 2, -Math.PI / 2 + sweep);
        ctx.stroke();
    }
}
