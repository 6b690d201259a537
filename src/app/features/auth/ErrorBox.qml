import QtQuick
import Zivazivu.Theme

// A failure's message in dark red on a light red box.
Rectangle {
    id: root

    property string message: ""

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: KitPalette.errorFill
    border.width: 1
    border.color: KitPalette.errorBorder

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
            color: KitPalette.errorText
        }

        Text {
            objectName: "errorText"
            width: parent.width - 26
            text: root.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.errorTitle
            font.pixelSize: 14
        }
    }
}
