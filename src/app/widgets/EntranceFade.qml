import QtQuick
import Zivazivu.Widgets

// Fades its content in while it rises 10 px into place, once, after `delay`
// ms (at once when zero); an element gone before its delay never starts.
Item {
    id: root

    default property alias content: body.data
    property int delay: 0
    property real progress: 0
    // Where an owner that builds its items elsewhere reparents them to.
    readonly property Item contentHolder: body

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Item {
        id: body

        width: root.width
        height: root.height
        opacity: root.progress
        y: (1 - root.progress) * Motion.entranceRise
    }

    NumberAnimation {
        id: entrance

        target: root
        property: "progress"
        from: 0
        to: 1
        duration: Motion.entranceDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Motion.entranceCurve
    }

    Timer {
        id: wait

        interval: root.delay
        onTriggered: entrance.start()
    }

    Component.onCompleted: root.delay > 0 ? wait.start() : entrance.start()
}
