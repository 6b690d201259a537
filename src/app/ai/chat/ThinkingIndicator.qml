import QtQuick
import Zivazivu.Ai
import Zivazivu.Theme
import Zivazivu.Widgets

// Three dots orbiting a small circle beside a label that a bright band
// sweeps across, one period every 2.4 s. Shown, it is announced by its label
// alone, as an alert is, so that a screen reader tells that an answer comes.
Item {
    id: root

    property string label: ""
    // 0 to 1 over each period.
    property real t

    implicitWidth: 30 + 10 + shimmer.implicitWidth
    implicitHeight: 30
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.label

    NumberAnimation on t {
        from: 0
        to: 1
        duration: 2400
        loops: Animation.Infinite
        running: root.visible
    }

    Canvas {
        id: orbit

        readonly property var colors: [AiPalette.accent, AiPalette.violet, AiPalette.pink]

        width: 30
        height: 30
        Accessible.ignored: true
        onPaint: {
            const ctx = orbit.getContext("2d");
            ctx.reset();
            const radius = orbit.width / 2 - 4;
            const centre = orbit.width / 2;
            function at(i, lag) {
                const phase = ((2 * root.t - 0.09 * i - lag) % 1 + 1) % 1;
                const angle = Motion.eased(Motion.easeInOutCubic, phase) * 2 * Math.PI - Math.PI / 2;
                return Qt.point(centre + radius * Math.cos(angle), centre + radius * Math.sin(angle));
            }
            function disc(p, r, color, alpha) {
                ctx.globalAlpha = alpha;
                ctx.fillStyle = color;
                ctx.beginPath();
                ctx.arc(p.x, p.y, r, 0, 2 * Math.PI);
                ctx.fill();
            }
            for (let i = 0; i < 3; ++i) {
                const color = orbit.colors[i];
                for (let n = 3; n >= 1; --n)
                    disc(at(i, n * 0.018), 3.6 - 0.7 * n, color, (4 - n) * 0.18);
                const head = at(i, 0);
                ctx.shadowColor = color;
                ctx.shadowBlur = 8;
                disc(head, 6, color, 0.35);
                ctx.shadowBlur = 0;
                disc(head, 3.6, color, 1);
            }
        }

        Connections {
            target: root
            function onTChanged(): void {
                orbit.requestPaint();
            }
        }
    }

    Text {
        id: shimmer

        x: 40
        width: root.width - 40
        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 15
        font.weight: Font.Medium
        color: AiPalette.white
        visible: false
        layer.enabled: true
        Accessible.ignored: true
    }

    ShaderEffect {
        readonly property real s: Math.min(1, Math.max(0, root.t * 1.35))

        anchors.fill: shimmer
        property var source: shimmer
        property color mutedColor: AiPalette.dim
        property color brightColor: AiPalette.text
        property real band: Motion.eased(Motion.easeInOut, s) * 2.2 - 0.6
        property real rightToLeft: root.LayoutMirroring.enabled ? 1 : 0
        fragmentShader: Qt.resolvedUrl("../widgets/shaders/shimmer_mask.frag.qsb")
    }
}
