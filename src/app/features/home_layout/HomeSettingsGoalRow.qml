import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zivazivu.Theme

// One goal with its switch; the switch follows what the server stored.
Switch {
    id: root

    required property var goal

    signal toggledTo(bool on)

    objectName: "goal_" + root.goal.id
    text: root.goal.label
    checked: root.goal.on
    onToggled: {
        root.checked = Qt.binding(() => root.goal.on);
        root.toggledTo(!root.goal.on);
    }
    Keys.onReturnPressed: root.toggledTo(!root.goal.on)
    Keys.onEnterPressed: root.toggledTo(!root.goal.on)

    contentItem: RowLayout {
        spacing: 10

        Item {
            implicitWidth: root.indicator.width
        }

        Text {
            text: root.goal.icon
            textFormat: Text.PlainText
            color: MTokens.accent
            font.family: Glyphs.family
            font.pixelSize: 18
        }

        Text {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: MTokens.textPrimary
            font: MText.body
            verticalAlignment: Text.AlignVCenter
        }
    }
}
