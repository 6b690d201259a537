import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// A bottom sheet with a day, month and year wheel between two dates; its
// done button reports the date shown. Closing it otherwise changes nothing.
Popup {
    id: root

    property string title: ""
    property string doneLabel: ""
    property date first: new Date(1900, 0, 1)
    property date last: new Date()
    property date start: new Date()

    signal chosen(date date)

    readonly property int firstYear: root.first.getFullYear()
    readonly property int lastYear: root.last.getFullYear()
    readonly property var yearLabels: Array.from({ length: root.lastYear - root.firstYear + 1 }, (_, i) => String(root.firstYear + i))

    function pending(): date {
        const year = root.firstYear + years.currentIndex;
        const month = months.currentIndex;
        const days = new Date(year, month + 1, 0).getDate();
        const chosen = new Date(year, month, Math.min(daysWheel.currentIndex + 1, days));
        if (chosen < root.first)
            return root.first;
        if (chosen > root.last)
            return root.last;
        return chosen;
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 20
    width: root.parent ? Math.min(root.parent.width, 520) : 0
    height: body.implicitHeight + root.topPadding + root.bottomPadding
    x: root.parent ? (root.parent.width - root.width) / 2 : 0
    y: root.parent ? root.parent.height - root.height : 0
    onAboutToShow: {
        years.currentIndex = root.start.getFullYear() - root.firstYear;
        months.currentIndex = root.start.getMonth();
        daysWheel.currentIndex = root.start.getDate() - 1;
    }

    background: Rectangle {
        color: MTokens.surface
        radius: 24

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 24
            color: MTokens.surface
        }
    }

    Column {
        id: body

        width: parent.width
        spacing: 12

        Item {
            width: parent.width
            height: 40

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font.pixelSize: 17
                font.weight: Font.Bold
            }

            Button {
                objectName: "wheelDone"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: root.doneLabel
                onClicked: {
                    root.chosen(root.pending());
                    root.close();
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 216

            Tumbler {
                id: daysWheel

                height: parent.height
                width: 80
                model: new Date(root.firstYear + years.currentIndex, months.currentIndex + 1, 0).getDate()
                delegate: wheelText
            }

            Tumbler {
                id: months

                height: parent.height
                width: 80
                model: 12
                delegate: wheelText
            }

            Tumbler {
                id: years

                height: parent.height
                width: 100
                model: root.yearLabels
                delegate: Text {
                    required property string modelData

                    text: modelData
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: MTokens.textPrimary
                    font.pixelSize: 18
                }
            }
        }
    }

    Component {
        id: wheelText

        Text {
            required property int index

            text: String(index + 1).padStart(2, "0")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: MTokens.textPrimary
            font.pixelSize: 18
        }
    }
}
