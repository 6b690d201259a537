import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme

// One entry of an import preview: a checkbox for what can go in, a plain
// greyed row with the reason for what is skipped.
Item {
    id: root

    required property var item
    property bool busy: false

    signal toggled

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        CheckBox {
            objectName: "import-item-" + root.item.key
            visible: !root.item.skipped
            checked: root.item.checked
            enabled: !root.busy
            Accessible.name: root.item.title
            onToggled: root.toggled()
        }

        Text {
            objectName: "import-skipped-" + root.item.key
            visible: root.item.skipped
            Layout.leftMargin: 10
            Layout.rightMargin: 6
            text: Glyphs.ban
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.textTertiary
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.item.title
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.item.skipped ? MTokens.textTertiary : MTokens.textPrimary
                font: MText.adjust(MText.body, 0, 600)
            }

            Text {
                Layout.fillWidth: true
                text: root.item.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: root.item.skipped ? MTokens.textTertiary : MTokens.textSecondary
                font: MText.small
            }
        }
    }
}
