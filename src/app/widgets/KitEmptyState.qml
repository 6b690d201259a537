import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme
import Zivazivu.Widgets

// The centred placeholder of an empty list; the button shows only when it
// has both a label and an action.
Item {
    id: root

    property string icon: Glyphs.inbox
    property string message: ""
    property string actionLabel: ""
    property bool actionable: false
    property bool dense: false

    signal action

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + (root.dense ? 8 : 68)

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: root.icon
            textFormat: Text.PlainText
            color: KitPalette.grey
            font.family: Glyphs.family
            font.pixelSize: root.dense ? 20 : 40
        }

        Text {
            Layout.topMargin: root.dense ? 4 : 12
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.message
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: root.dense ? MText.caption : MText.body
            wrapMode: Text.WordWrap
            maximumLineCount: root.dense ? 4 : 100000
            elide: root.dense ? Text.ElideRight : Text.ElideNone
            clip: !root.dense
        }

        KitButton {
            Layout.topMargin: root.dense ? 4 : 16
            Layout.alignment: Qt.AlignHCenter
            visible: root.actionLabel !== "" && root.actionable
            label: root.actionLabel
            variant: root.dense ? KitButtonVariant.Text : KitButtonVariant.Secondary
            onClicked: root.action()
        }
    }
}
