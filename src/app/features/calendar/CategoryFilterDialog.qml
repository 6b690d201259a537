pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Calendar
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The category filter: all categories, then every category but weight; a
// choice closes the dialog and applies it.
AppDialog {
    id: root

    required property CalendarPageState page

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(360, parent ? parent.width - 32 : 360)
    modal: true
    focus: true
    title: L10n.t.cpFiltreazaEvenimente
    standardButtons: Dialog.NoButton

    footer: Item {
        implicitHeight: close.implicitHeight + 24

        AppButton {
            id: close

            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: L10n.t.trClose
            onClicked: root.reject()
        }
    }

    Column {
        width: parent.width
        spacing: 2

        Repeater {
            model: root.page.filterOptions

            Column {
                id: option

                required property var modelData
                required property int index

                width: parent.width

                ItemDelegate {
                    width: option.width
                    height: 44
                    focus: option.index === 0
                    Accessible.name: option.modelData.label
                    onClicked: {
                        root.close();
                        root.page.setFilter(option.modelData.value);
                    }

                    contentItem: Row {
                        spacing: 8

                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            visible: option.modelData.glyph !== ""
                            text: option.modelData.glyph
                            font.family: Glyphs.family
                            font.pixelSize: 18
                            color: option.modelData.color
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: option.width - 70
                            text: option.modelData.label
                            textFormat: Text.PlainText
                            color: MTokens.textPrimary
                            font: MText.adjust(MText.body, 15, option.modelData.selected ? 600 : 400)
                        }

                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            visible: option.modelData.selected
                            text: Glyphs.check
                            font.family: Glyphs.family
                            font.pixelSize: 20
                            color: KitPalette.blue
                        }
                    }
                }

                Rectangle {
                    visible: option.index === 0
                    width: option.width
                    height: 1
                    color: MTokens.hairline
                }
            }
        }
    }
}
