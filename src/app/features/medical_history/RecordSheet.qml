import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The editors' modal bottom sheet: a grab handle, a centred title and the
// form. The form ends it with `finish(result)`; any other dismissal (Escape,
// a tap outside) reports no result.
Popup {
    id: root

    property string title: ""
    default property alias form: body.data
    property var result: undefined

    signal finished(var result)

    function finish(value: var) {
        root.result = value;
        root.close();
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? parent.width : 0
    height: Math.min(column.implicitHeight + 40, parent ? 0.92 * parent.height : 0)
    y: parent ? parent.height - height : 0
    padding: 0
    onAboutToShow: root.result = undefined
    onClosed: root.finished(root.result)

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: -24
            radius: 24
            color: MTokens.surface
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: 20
            y: 10
            width: parent.width - 40
            spacing: 0

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 4
                radius: 2
                color: MTokens.hairline
            }

            Item {
                width: 1
                height: 16
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 19
                font.weight: Font.DemiBold
                font.letterSpacing: -0.35
                color: MTokens.textPrimary
            }

            Item {
                width: 1
                height: 14
            }

            Item {
                id: body

                width: parent.width
                height: childrenRect.height
            }
        }
    }
}
