import QtQuick
import Zivazivu.Features.MedicalHistory
import Zivazivu.Theme

// A value against its reference range: the track, the normal band from `a`
// to `b` and the value's dot at `t` (fractions of the width).
Canvas {
    id: root

    property real a: 0
    property real b: 1
    property real t: 0.5
    property bool outside: false
    readonly property bool dark: MTokens.dark

    implicitWidth: 60
    implicitHeight: 16
    onTChanged: root.requestPaint()
    onOutsideChanged: root.requestPaint()
    onDarkChanged: root.requestPaint()
    onPaint: {
        const ctx = root.getContext("2d");
        ctx.reset();
        const w = root.width;
        const y = root.height / 2;
        ctx.lineWidth = 4;
        ctx.lineCap = "round";
        ctx.strokeStyle = MTokens.hairline;
        ctx.beginPath();
        ctx.moveTo(2, y);
        ctx.lineTo(w - 2, y);
        ctx.stroke();
        ctx.strokeStyle = MTokens.at(RecordPalette.accent(root.dark), 0.3);
        ctx.beginPath();
        ctx.moveTo(Math.max(root.a * w, 2), y);
        ctx.lineTo(Math.min(root.b * w, w - 2), y);
        ctx.stroke();
        ctx.fillStyle = MTokens.surface;
        ctx.beginPath();
        ctx.arc(root.t * w, y, 5, 0, 2 * Math.PI);
        ctx.fill();
        ctx.fillStyle = root.outside ? RecordPalette.alert(root.dark) : RecordPalette.accent(root.dark);
        ctx.beginPath();
        ctx.arc(root.t * w, y, 4, 0, 2 * Math.PI);
        ctx.fill();
    }
}
