pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The bottom sheet that asks how long a session was. `chosen` carries the
// minutes; "Cancel", Escape or a press outside close it with nothing.
Popup {
    id: root

    readonly property var lengths: [3, 5, 10, 15, 20, 30]

    signal chosen(int minutes)

    parent: Overlay.overlay
    width: Math.min(560, parent ? parent.width : 560)
    height: Math.min(content.implicitHeight + 36, parent ? parent.height : 400)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    padding: 20
    topPadding: 16
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: chips.itemAt(0).forceActiveFocus()

    // Rounded at the top only: the lower corners are covered.
    background: Rectangle {
        color: MTokens.surface
        radius: 24

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 24
            color: MTokens.surface
        }
    }

    ColumnLayout {
        id: content

        width: parent.width
        spacing: 8

        Text {
            text: L10n.t.hdAddSession
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 16, 600)
        }

        Text {
            text: L10n.t.hdMinutes
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.adjust(MText.small, 12, 400)
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                id: chips

                model: root.lengths

                delegate: TapButton {
                    id: chip

                    required property int modelData

                    implicitWidth: implicitContentWidth + 28
                    implicitHeight: 36
                    text: Format.fmtMinutes(chip.modelData)
                    Accessible.name: chip.text
                    onClicked: {
                        root.close();
                        root.chosen(chip.modelData);
                    }

                    background: Rectangle {
                        radius: 18
                        color: MTokens.at(KitPalette.sessionTeal, 0.12)
                    }

                    contentItem: Text {
                        text: chip.text
                        textFormat: Text.PlainText
                        color: KitPalette.sessionTeal
                        font: MText.adjust(MText.small, 13, 700)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    FocusRing {
                        control: chip
                    }
                }
            }
        }

        AppButton {
            Layout.alignment: Qt.AlignRight
            flat: true
            tone: KitPalette.slate
            text: L10n.t.commonCancel
            onClicked: root.close()
        }
    }
}
