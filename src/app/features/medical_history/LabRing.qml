import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// The share of a report's values in range: a white arc from twelve o'clock,
// the rest in light red with a small gap at both ends. A report none of whose
// values has a range shows the track alone.
Canvas {
    id: root

    property real fraction: 1
    property bool judged: true

    onFractionChanged: root.requestPaint()
    onJudgedChanged: root.requestPaint()
    onPaint: {
        const ctx = root.getContext("2d");
        ctx.reset();
        const r = Math.min(root.width, root.height) / 2 - 5 - 3.5;
        const cx = root.width / 2;
        const cy = root.height / 2;
        const top = -Math.PI / 2;
        ctx.lineWidth = 7;
        ctx.lineCap = "round";
        ctx.strokeStyle = MTokens.at(KitPalette.onBrand, 0.18);
        ctx.beginPath();
        ctx.arc(cx, cy, r, 0, 2 * Math.PI);
        ctx.stroke();
        if (!root.judged)
            return;
        ctx.strokeStyle = KitPalette.onBrand;
        if (root.fraction >= 1) {
            ctx.beginPath();
            ctx.arc(cx, cy, r, 0, 2 * Math.PI);
            ctx.stroke();
            return;
        }
        const end = top + Math.max(0, root.fraction) * 2 * Math.PI;
        if (root.fraction > 0) {
            ctx.beginPath();
            ctx.arc(cx, cy, r, top, end);
            ctx.stroke();
        }
        const rest = 2 * Math.PI - (end - top) - 0.12;
        if (rest > 0) {
            ctx.strokeStyle = RecordPalette.ringRest;
            ctx.beginPath();
            ctx.arc(cx, cy, r, end + 0.06, end + 0.06 + rest);
            ctx.stroke();
        }
    }
}
