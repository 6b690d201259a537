pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The kit's time picker: an hour and a minute wheel starting on `hour` and
// `minute`; confirming reports them, cancelling reports nothing.
AppDialog {
    id: root

    property int hour: 0
    property int minute: 0

    signal chosen(int hour, int minute)

    function pad(value: int): string {
        return (value < 10 ? "0" : "") + value;
    }

    modal: true
    standardButtons: Dialog.NoButton
    onAboutToShow: {
        hours.currentIndex = root.hour;
        minutes.currentIndex = root.minute;
        hours.forceActiveFocus();
    }

    Column {
        spacing: 16

        Item {
            width: wheels.width + 24
            height: wheels.height
            anchors.horizontalCenter: parent.horizontalCenter

            WheelBand {
                anchors.centerIn: parent
                width: parent.width
                rowHeight: wheels.height / hours.visibleItemCount
            }

            Row {
                id: wheels

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                KitWheel {
                    id: hours

                    model: 24
                    visibleItemCount: 5
                    Accessible.name: L10n.t.time
                    delegate: wheelText
                }

                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: ":"
                    color: MTokens.textPrimary
                    font: MText.title
                }

                KitWheel {
                    id: minutes

                    model: 60
                    visibleItemCount: 5
                    Accessible.name: L10n.t.time
                    delegate: wheelText
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 8

            AppButton {
                flat: true
                text: L10n.t.cancel
                onClicked: root.reject()
            }

            AppButton {
                text: L10n.t.confirm
                onClicked: {
                    root.chosen(hours.currentIndex, minutes.currentIndex);
                    root.accept();
                }
            }
        }
    }

    Component {
        id: wheelText

        Text {
            textFormat: Text.PlainText
            required property int index
            required property var modelData

            text: root.pad(index)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, 20, 500)
            opacity: 1.0 - Math.abs(Tumbler.displacement) / 3
        }
    }
}
