import QtQuick
import Zivazivu.Theme

// A small pill of the weigh-in page: an icon and a text in one colour.
Rectangle {
    id: root

    required property string icon
    required property color tone
    required property string text

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    radius: height / 2
    color: MTokens.at(root.tone, 0.13)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.icon
            textFormat: Text.PlainText
            color: root.tone
            font.family: "Material Icons"
            font.pixelSize: 15
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: root.tone
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
}
