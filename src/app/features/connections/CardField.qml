import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme

// One field of the emergency card: its label in small dimmed capitals and
// its value, or the empty text dimmed with an add pill where it has one.
ItemDelegate {
    id: root

    // A field of EmergencyCardScreenState.card.
    required property var field
    readonly property bool addable: root.field.action !== ""

    signal chosen(string action)

    Layout.fillWidth: true
    padding: 6
    hoverEnabled: root.addable
    focusPolicy: root.addable ? Qt.StrongFocus : Qt.NoFocus
    onClicked: {
        if (root.addable)
            root.chosen(root.field.action);
    }
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        radius: 8
        color: root.hovered || root.visualFocus ? MTokens.at(KitPalette.onBrand, 0.12) : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: KitPalette.onBrand
    }

    contentItem: RowLayout {
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.field.label
                textFormat: Text.PlainText
                color: MTokens.at(KitPalette.onBrand, 0.7)
                font: MText.adjust(MText.small, 11, 600)
            }

            Text {
                Layout.fillWidth: true
                text: root.field.value
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.field.present ? KitPalette.onBrand : MTokens.at(KitPalette.onBrand, 0.7)
                font: MText.adjust(MText.body, 15, root.field.present ? 600 : 400)
            }
        }

        Label {
            visible: root.addable && !root.field.present
            leftPadding: 8
            rightPadding: 8
            topPadding: 3
            bottomPadding: 3
            text: "+ " + L10n.t.commonAdd
            textFormat: Text.PlainText
            color: KitPalette.emergency
            font: MText.adjust(MText.small, 12, 700)

            background: Rectangle {
                radius: height / 2
                color: KitPalette.onBrand
            }
        }
    }
}
