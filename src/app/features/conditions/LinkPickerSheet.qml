pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Conditions
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// What can still be linked to a condition, one type at a time; a tap links
// an item at once. However it is left, `finished` tells whether anything
// was linked.
Popup {
    id: root

    signal finished(bool linked)

    function openFor(conditionId: int): void {
        picker.open(conditionId);
        root.open();
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(520, parent ? parent.width - 32 : 520)
    height: Math.min(640, parent ? parent.height - 32 : 640)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.finished(picker.linked)

    background: Rectangle {
        radius: 22
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    LinkPickerState {
        id: picker
    }

    Column {
        anchors.fill: parent
        spacing: 14

        Text {
            id: title

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.t.cdLinkPickerTitle
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.title, 0, 700)
        }

        Flickable {
            id: chips

            width: parent.width
            height: 36
            contentWidth: types.implicitWidth
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Row {
                id: types

                spacing: 8

                Repeater {
                    model: picker.types

                    ChoicePill {
                        required property var modelData

                        text: modelData.label
                        glyph: modelData.icon
                        fill: modelData.color
                        tint: modelData.color
                        selected: modelData.selected
                        onClicked: picker.chooseType(modelData.type)
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: root.availableHeight - title.height - chips.height - 28

            KitBusyIndicator {
                anchors.centerIn: parent
                visible: picker.loading
                running: picker.loading
            }

            Text {
                anchors.centerIn: parent
                visible: !picker.loading && picker.items.count === 0
                text: L10n.t.cdLinkPickerEmpty
                textFormat: Text.PlainText
                color: MTokens.textSecondary
                font: MText.body
            }

            ListView {
                anchors.fill: parent
                visible: !picker.loading
                clip: true
                spacing: 8
                model: picker.items

                delegate: TimelineRow {
                    id: candidate

                    required property var view
                    required property int index

                    width: ListView.view.width
                    row: candidate.view
                    enabled: picker.linkingId < 0
                    trailing: [
                        KitBusyIndicator {
                            width: 22
                            height: 22
                            visible: candidate.view.id === picker.linkingId
                            running: visible
                        },
                        Text {
                            visible: candidate.view.id !== picker.linkingId
                            text: Glyphs.link
                            textFormat: Text.PlainText
                            color: MTokens.accent
                            font.family: Glyphs.family
                            font.pixelSize: 18
                        }
                    ]
                    onClicked: picker.link(candidate.index)
                }
            }
        }
    }
}
