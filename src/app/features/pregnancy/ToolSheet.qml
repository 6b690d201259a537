import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The dialog card of a pregnancy tool: a handle, a title and a hint above
// the tool's own content; no close button, Escape or a tap outside closes it.
Popup {
    id: root

    default property alias content: holder.data
    property string title: ""
    property string hint: ""

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(440, parent ? parent.width - 48 : 440)
    height: Math.min(640, body.implicitHeight + topPadding + bottomPadding)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 24
        color: MTokens.surface
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            width: parent.width
            spacing: 14

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 4
                radius: 2
                color: MTokens.hairline
            }

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: MTokens.textPrimary
                font: MText.adjust(MText.title, 19, 600)
            }

            Text {
                width: parent.width
                text: root.hint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: MTokens.textSecondary
                font: MText.adjust(MText.body, 13.5, 400)
            }

            Column {
                id: holder

                width: parent.width
                spacing: 14
            }
        }
    }
}
