pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A meal entered by hand: its name, energy and time, its ingredients, and
// "Delete meal". Escape or a press outside close it with nothing.
Popup {
    id: root

    // A row of NutritionScreenState.meals.
    property var meal: ({})

    signal deleteRequested(int id)

    parent: Overlay.overlay
    width: Math.min(560, parent ? parent.width : 560)
    height: Math.min(content.implicitHeight + 40, parent ? parent.height : 400)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: deleteButton.forceActiveFocus()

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

    Column {
        id: content

        width: parent.width
        spacing: 4

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: root.meal.name ?? ""
            textFormat: Text.PlainText
            color: MTokens.textPrimary
            font: MText.adjust(MText.body, 19, Font.DemiBold)
        }

        Text {
            text: root.meal.title ?? ""
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.body
        }

        Item {
            width: 1
            height: 12
            visible: (root.meal.items ?? []).length > 0
        }

        Repeater {
            model: root.meal.items ?? []

            delegate: RowLine {
                required property var modelData

                width: content.width
                topDivider: true
                name: modelData.name
                value: modelData.value
            }
        }

        Item {
            width: 1
            height: 14
        }

        AppButton {
            id: deleteButton

            objectName: "deleteMeal"
            flat: true
            danger: true
            text: L10n.t.nuDeleteMeal
            onClicked: {
                root.close();
                root.deleteRequested(root.meal.id);
            }

            contentItem: Row {
                spacing: 8

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Glyphs.trash
                    textFormat: Text.PlainText
                    color: KitPalette.dangerStrong
                    font.family: Glyphs.family
                    font.pixelSize: 16
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: deleteButton.text
                    textFormat: Text.PlainText
                    color: KitPalette.dangerStrong
                    font: MText.adjust(MText.body, 14, Font.DemiBold)
                }
            }
        }
    }
}
