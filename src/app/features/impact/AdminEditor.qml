import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The frame of the four ledger editors: title, subtitle, the fields, and
// the publish button, disabled while a write runs. `submit` asks the
// editor to check and send; the panel closes it when its write worked. It
// stays open while its write runs, and is gone once closed.
Popup {
    id: root

    property string title: ""
    property string subtitle: ""
    property bool busy: false
    default property alias fields: column.data

    signal submit

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(480, parent ? parent.width - 32 : 480)
    height: Math.min(frame.implicitHeight + 48, parent ? parent.height - 32 : 720)
    modal: true
    focus: true
    padding: 24
    closePolicy: root.busy ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.destroy()

    background: Rectangle {
        radius: 24
        color: MTokens.surface
        border.width: 0.5
        border.color: MTokens.hairline
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: frame.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: frame

            width: parent.width
            spacing: 12

            Text {
                width: parent.width
                text: root.title
                textFormat: Text.PlainText
                color: MTokens.textPrimary
                font: MText.adjust(MText.title, 19, 600)
            }

            Text {
                width: parent.width
                text: root.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: MTokens.textSecondary
                font: MText.small
            }

            Column {
                id: column

                width: parent.width
                spacing: 10
            }

            AppButton {
                objectName: "adminPublish"
                width: parent.width
                highlighted: true
                enabled: !root.busy
                text: root.busy ? L10n.t.ipSePublica : L10n.t.ipPublica
                onClicked: root.submit()
            }
        }
    }

    FocusFollower {
        flickable: scroller
    }
}
