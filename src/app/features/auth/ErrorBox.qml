import QtQuick
import Zivazivu.Features.Auth
import Zivazivu.Widgets

// A failure's message in dark red on a light red box.
Rectangle {
    id: root

    property string message: ""

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: "#FEE2E2"
    border.width: 1
    border.color: "#F87171"

    Row {
        id: row

        x: 12
        y: 12
        width: root.width - 24
        spacing: 8

        Text {
            text: "\ue077"
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 18
            color: "#B91C1C"
        }

        Text {
            objectName: "errorText"
            width: parent.width - 26
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "#991B1B"
            font.pixelSize: 14
        }
    }
}
