pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A pill-shaped choice of one option among a few, the chosen one raised on
// the card colour.
Rectangle {
    id: root

    property var options: []
    property int current: 0
    property bool compact: false
    property var colors: ({})

    signal chosen(int index)

    implicitWidth: row.implicitWidth + 6
    implicitHeight: row.implicitHeight + 6
    radius: height / 2
    color: root.colors.control ?? MTokens.surface

    Row {
        id: row

        x: 3
        y: 3

        Repeater {
            model: root.options

            delegate: TapButton {
                id: option

                required property string modelData
                required property int index
                readonly property bool selected: option.index === root.current

                text: option.modelData
                checkable: true
                checked: option.selected
                leftPadding: root.compact ? 10 : 14
                rightPadding: root.compact ? 10 : 14
                topPadding: root.compact ? 5 : 7
                bottomPadding: root.compact ? 5 : 7
                Accessible.role: Accessible.RadioButton
                Accessible.checked: option.selected
                onClicked: root.chosen(option.index)

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                contentItem: Text {
                    text: option.modelData
                    textFormat: Text.PlainText
                    font: MText.adjust(MText.body, root.compact ? 12 : 13, option.selected ? 600 : 500)
                    color: option.selected ? root.colors.text : root.colors.secondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    radius: height / 2
                    color: option.selected ? root.colors.card : "transparent"
                    border.width: option.visualFocus ? 2 : 0
                    border.color: root.colors.blue ?? MTokens.accent

                    Behavior on color {
                        ColorAnimation {
                            duration: 160
                        }
                    }
                }
            }
        }
    }
}
