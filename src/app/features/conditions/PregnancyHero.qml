pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme

// A pregnancy's progress: the ring with the week inside, and beside it the
// week and day, trimester, the days left, the due date and three bars.
Row {
    id: root

    // See the pregnancy of conditionView.
    property var info: ({progress: 0, weekNumber: 0, weekWord: "", weekDay: "", trimester: "", due: "", dueOn: "", trimesterNumber: 0})
    property color color: KitPalette.onBrand

    spacing: 16

    Item {
        width: 104
        height: 104

        ProgressRing {
            anchors.fill: parent
            progress: root.info.progress
        }

        Column {
            anchors.centerIn: parent

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: String(root.info.weekNumber)
                textFormat: Text.PlainText
                color: root.color
                font: MText.adjust(MText.display, 30, 800)
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.info.weekWord
                textFormat: Text.PlainText
                color: root.color
                font: MText.adjust(MText.caption, 11, 600)
            }
        }
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            text: root.info.weekDay
            textFormat: Text.PlainText
            color: root.color
            font: MText.adjust(MText.body, 15, 700)
        }

        Text {
            text: root.info.trimester
            textFormat: Text.PlainText
            color: MTokens.at(root.color, 0.85)
            font: MText.small
        }

        Text {
            text: root.info.due
            textFormat: Text.PlainText
            color: MTokens.at(root.color, 0.85)
            font: MText.small
        }

        Text {
            text: root.info.dueOn
            textFormat: Text.PlainText
            color: MTokens.at(root.color, 0.85)
            font: MText.small
        }

        Row {
            spacing: 4

            Repeater {
                model: 3

                Rectangle {
                    id: segment

                    required property int index

                    width: 28
                    height: 5
                    radius: 2.5
                    color: root.color
                    opacity: root.info.trimesterNumber >= segment.index + 1 ? 0.95 : 0.3
                }
            }
        }
    }
}
