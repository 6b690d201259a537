import QtQuick

// The completeness ring: the track as a full circle and, from 12 o'clock
// clockwise, the arc of the progress; the child sits in the centre. The
// first value is drawn at once, later ones animate to it.
Item {
    id: root

    property real progress: 0
    property real size: 122
    property color color: "transparent"
    property color trackColor: "transparent"
    default property alias child: centre.data
    readonly property real stroke: 6
    property real shown: Math.max(0, Math.min(1, root.progress))
    property bool built: false

    implicitWidth: root.size
    implicitHeight: root.size
    width: root.size
    height: root.size
    Component.onCompleted: root.built = true
    onShownChanged: painter.requestPaint()
    onColorChanged: painter.requestPaint()
    onTrackColorChanged: painter.requestPaint()

    Behavior on shown {
        enabled: root.built

        NumberAnimation {
            duration: 900
            easing.type: Easing.OutCubic
        }
    }

    Canvas {
        id: painter

        anchors.fill: parent
        onPaint: {
            const ctx = painter.getContext("2d");
            ctx.reset();
            const radius = root.size / 2 - root.stroke / 2;
            const c = root.size / 2;
            ctx.lineWidth = root.stroke;
            ctx.lineCap = "round";
            ctx.strokeStyle = root.trackColor;
            ctx.beginPath();
            ctx.arc(c, c, radius, 0, 2 * Math.PI);
            ctx.stroke();
            if (root.shown <= 0)
                return;
            ctx.strokeStyle = root.color;
            ctx.beginPath();
            ctx.arc(c, c, radius, -Math.PI / 2, -Math.PI / 2 + root.shown * 2 * Math.PI);
            ctx.stroke();
        }
    }

    Item {
        id: centre

        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}
