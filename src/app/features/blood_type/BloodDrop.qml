import QtQuick
import Zivazivu.Features.BloodType
import Zivazivu.Theme

// The drop that fills as the blood type choice becomes complete: its liquid
// rises to `level` behind a travelling wave, and it swells on each pulse.
Item {
    id: root

    property real level: 0.14
    property string label: "?"
    property bool done: false
    property real phase
    readonly property real dropWidth: 132
    readonly property color blood: BloodTypePalette.blood

    function pulse(): void {
        swell.restart();
    }

    implicitWidth: root.dropWidth * 1.75
    implicitHeight: root.dropWidth * 1.56

    Behavior on level {
        NumberAnimation {
            duration: 950
            easing.type: Easing.OutCubic
        }
    }

    NumberAnimation on phase {
        from: 0
        to: 2 * Math.PI
        duration: 2600
        loops: Animation.Infinite
        // The wave stands still where the platform asks for less motion.
        running: root.visible && !BloodTypeText.reduceMotion
    }

    Canvas {
        id: body

        property real bob: 3 * Math.sin(root.phase)
        // What the painting reads: the wave stands still where the platform
        // asks for less motion, and the drop must still fill and recolour.
        readonly property var painted: [root.level, root.phase, root.blood, MTokens.surfaceMuted]

        width: root.dropWidth
        height: root.dropWidth * 1.28
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height - height) / 2 - root.dropWidth * 0.1 + bob
        onPaintedChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            const w = width;
            const h = height;
            const r = w / 2;
            // A point at the top, two shoulders and a half-circle bottom.
            const outline = () => {
                ctx.beginPath();
                ctx.moveTo(r, 0);
                ctx.bezierCurveTo(r + r * 0.35, h * 0.25, w, h - r * 1.35, w, h - r);
                ctx.arc(r, h - r, r, 0, Math.PI, false);
                ctx.bezierCurveTo(0, h - r * 1.35, r - r * 0.35, h * 0.25, r, 0);
                ctx.closePath();
            };
            ctx.reset();
            outline();
            ctx.fillStyle = MTokens.surfaceMuted;
            ctx.fill();
            ctx.save();
            ctx.clip();
            const surface = h * (1 - root.level);
            const amplitude = 4 + 3 * (1 - root.level);
            for (const layer of [{ shift: 0.8 * Math.PI, alpha: 0.45 }, { shift: 0, alpha: 1 }]) {
                ctx.beginPath();
                ctx.moveTo(0, h);
                for (let x = 0; x <= w; x += 4)
                    ctx.lineTo(x, surface + amplitude * Math.sin(2 * Math.PI * x / w + root.phase + layer.shift));
                ctx.lineTo(w, h);
                ctx.closePath();
                ctx.globalAlpha = layer.alpha;
                ctx.fillStyle = root.blood;
                ctx.fill();
            }
            ctx.restore();
            ctx.globalAlpha = 1;
            outline();
            ctx.lineWidth = 1.5;
            ctx.strokeStyle = MTokens.at(BloodTypePalette.blood, 0.35);
            ctx.stroke();
        }

        Text {
            y: parent.height * 0.46
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.done ? "\u2713" : root.label
            textFormat: Text.PlainText
            color: root.level > 0.42 ? BloodTypePalette.onChosen : root.blood
            font.family: "Inter"
            font.weight: Font.ExtraBold
            font.pixelSize: root.dropWidth * (root.label.length < 3 ? 0.3 : 0.25)
        }

        transform: Scale {
            id: swellScale

            property real progress: 0

            origin.x: body.width / 2
            origin.y: body.height / 2
            xScale: 1 + 0.07 * Math.sin(Math.PI * progress)
            yScale: xScale
        }
    }

    NumberAnimation {
        id: swell

        target: swellScale
        property: "progress"
        from: 0
        to: 1
        duration: 420
        easing.type: Easing.OutCubic
    }
}
