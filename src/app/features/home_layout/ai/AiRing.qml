import QtQuick
import Zivazivu.Theme
import Zivazivu.Features.HomeLayout.Ai

// The learned card's progress ring: a faint track and a cyan-violet arc
// from the top, clockwise; nothing but the track at 0 or below.
Canvas {
    id: root

    required property real fraction
    readonly property real sweep: root.fraction > 0 ? Math.min(root.fraction, 1) : 0

    implicitWidth: 46
    implicitHeight: 46
    antialiasing: true
    onSweepChanged: root.requestPaint()
    onWidthChanged: root.requestPaint()

    onPaint: {
        const context = root.getContext("2d");
        const centre = root.width / 2;
        const radius = centre - 2.5;
        context.reset();
        context.lineWidth = 5;
        context.strokeStyle = MTokens.at(AiCardPalette.white, 0.2);
        context.beginPath();
        context.arc(centre, centre, radius, 0, 2 * Math.PI);
        context.stroke();
        if (root.sweep <= 0)
            return;
        const gradient = context.createConicalGradient(centre, centre, Math.PI / 2);
        gradient.addColorStop(0, AiCardPalette.cyan);
        gradient.addColorStop(0.5, AiCardPalette.violet);
        gradient.addColorStop(1, AiCardPalette.cyan);
        context.strokeStyle = gradient;
        context.lineCap = "round";
        context.beginPath();
        context.arc(centre, centre, radius, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * root.sweep);
        context.stroke();
    }
}
