import QtQuick

// A grow-in value: 0 for `delay` ms after it is first shown, then up to 1
// over 1,100 ms with an ease-out-cubic curve, once.
QtObject {
    id: root

    property int delay: 0
    property real value: 0

    readonly property SequentialAnimation animation: SequentialAnimation {
        running: true

        PauseAnimation {
            duration: root.delay
        }

        NumberAnimation {
            target: root
            property: "value"
            from: 0
            to: 1
            duration: 1100
            easing.type: Easing.OutCubic
        }
    }
}
