import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme

// One small figure of the day card: a value over a label of two lines.
Rectangle {
    id: root

    required property string value
    required property string label

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: column.implicitHeight + 20
    radius: 12
    color: Qt.alpha(MTokens.onInverse, 0.08)

    Column {
        id: column

        x: 10
        y: 10
        width: parent.width - 20
        spacing: 2

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.onInverse
            font: MText.adjust(MText.body, 15, 600)
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.label
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: MTokens.textFaint
            font: MText.adjust(MText.small, 11, 400)
        }
    }
}
