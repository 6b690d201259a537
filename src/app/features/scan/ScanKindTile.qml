import QtQuick
import QtQuick.Controls
import Zivazivu.Theme
import Zivazivu.Widgets

// What the photos show, as one tile: its picture in a rounded square (a
// spinner while its work runs) and its label shrunk to fit one line.
AbstractButton {
    id: root

    // The kit's picture of the kind (KitPicture's name).
    property string picture: ""
    property bool spinning: false

    implicitWidth: 72
    implicitHeight: 84
    opacity: root.enabled || root.spinning ? 1 : 0.45
    Accessible.name: root.text

    background: Rectangle {
        radius: 14
        color: "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: MTokens.accent
    }

    contentItem: Column {
        spacing: 6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            radius: 14
            color: MTokens.surfaceMuted

            KitPicture {
                anchors.centerIn: parent
                visible: !root.spinning
                name: root.picture
                size: 40
            }

            KitBusyIndicator {
                anchors.centerIn: parent
                width: 26
                height: 26
                running: root.spinning
                visible: root.spinning
            }
        }

        Text {
            width: root.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            textFormat: Text.PlainText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.adjust(MText.caption, 12.5, 600)
        }
    }
}
