import QtQuick

// A flag that follows `value` only while nothing is being typed (`typing`
// false), so that a row it shows or hides never moves the controls below
// it under the pointer of someone typing above them; it catches up as soon
// as the typing stops.
QtObject {
    id: root

    property bool value: false
    property bool typing: false
    property bool settled: false

    function follow(): void {
        if (!root.typing)
            root.settled = root.value;
    }

    onValueChanged: root.follow()
    onTypingChanged: root.follow()
    Component.onCompleted: root.settled = root.value
}
