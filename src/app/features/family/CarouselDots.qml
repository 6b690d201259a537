import QtQuick

// One dot per person under the carousel; nothing but a gap for fewer than two.
Item {
    id: root

    property int count: 0
    property int index: 0
    required property color color

    implicitWidth: dots.implicitWidth
    implicitHeight: 9

    Row {
        id: dots

        visible: root.count >= 2
        anchors.centerIn: parent

        Repeater {
            model: Array.from({ "length": root.count }, (_, i) => ({ "active": i === root.index, "tint": root.color }))

            delegate: Item {
                id: dot

                required property var modelData
                readonly property bool active: dot.modelData.active

                width: 19
                height: 9

                Rectangle {
                    anchors.centerIn: parent
                    width: dot.active ? 9 : 7
                    height: width
                    radius: width / 2
                    color: Qt.alpha(dot.modelData.tint, dot.active ? 1 : 0.3)

                    Behavior on width {
                        NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }
}
