import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One configurable card: its label and hint, then a spinner while its save
// runs, "Always" for a fixed card, or the capsule that opens the choices.
Item {
    id: root

    required property var card
    required property var choices
    property bool busy: false
    property bool divider: false
    readonly property bool automatic: root.card.choice === "auto"

    signal chosen(string value)

    implicitHeight: Math.max(texts.implicitHeight, 40) + 16

    Rectangle {
        visible: root.divider
        width: parent.width
        height: 1
        color: MTokens.hairline
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12

        Column {
            id: texts

            Layout.fillWidth: true
            spacing: 2

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignLeft
                text: root.card.label
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textPrimary
                font: MText.body
            }

            Text {
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignLeft
                text: root.card.hint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }
        }

        KitBusyIndicator {
            objectName: "saving_" + root.card.id
            visible: root.busy
            running: root.busy
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
        }

        Text {
            visible: !root.busy && root.card.fixed
            text: L10n.t.hssMereu
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font: MText.small
        }

        Button {
            id: capsule

            objectName: "choice_" + root.card.id
            visible: !root.busy && !root.card.fixed
            enabled: root.enabled
            text: root.card.choiceLabel
            Accessible.name: root.card.label + ": " + root.card.choiceLabel
            onClicked: menu.open()
            Keys.onReturnPressed: menu.open()
            Keys.onEnterPressed: menu.open()

            background: Rectangle {
                radius: height / 2
                color: root.automatic ? MTokens.surfaceMuted : MTokens.at(MTokens.accent, 0.12)
                border.width: capsule.visualFocus ? 2 : 0
                border.color: MTokens.accent
            }

            contentItem: Row {
                spacing: 4

                Text {
                    text: capsule.text
                    textFormat: Text.PlainText
                    color: root.automatic ? MTokens.textSecondary : MTokens.accent
                    font: MText.small
                    anchors.verticalCenter: parent.verticalCenter
                }

                Text {
                    text: Glyphs.chevronDown
                    textFormat: Text.PlainText
                    color: root.automatic ? MTokens.textTertiary : MTokens.accent
                    font.family: Glyphs.family
                    font.pixelSize: 14
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Menu {
                id: menu

                x: capsule.width - menu.width
                y: capsule.height

                MenuItem {
                    objectName: "choice_" + root.card.id + "_" + root.choices[0].value
                    height: 48
                    text: root.choices[0].label
                    checkable: true
                    checked: root.card.choice === root.choices[0].value
                    onTriggered: root.chosen(root.choices[0].value)
                }

                MenuItem {
                    objectName: "choice_" + root.card.id + "_" + root.choices[1].value
                    height: 48
                    text: root.choices[1].label
                    checkable: true
                    checked: root.card.choice === root.choices[1].value
                    onTriggered: root.chosen(root.choices[1].value)
                }

                MenuItem {
                    objectName: "choice_" + root.card.id + "_" + root.choices[2].value
                    height: 48
                    text: root.choices[2].label
                    checkable: true
                    checked: root.card.choice === root.choices[2].value
                    onTriggered: root.chosen(root.choices[2].value)
                }
            }
        }
    }
}
