import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A photo over the whole window on black, fitted whole, zoomable from 1 to
// 5 times and pannable. A tap, the close button or Escape closes it.
Popup {
    id: root

    property string source: ""

    function show(source: string): void {
        root.source = source;
        root.open();
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Rectangle {
        color: SeverityPalette.ink
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 260 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 260 }
    }

    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: frame.width
        contentHeight: frame.height
        clip: true

        Item {
            id: frame

            width: Math.max(flick.width, flick.width * photo.scale)
            height: Math.max(flick.height, flick.height * photo.scale)

            Image {
                id: photo

                anchors.centerIn: parent
                width: flick.width
                height: flick.height
                source: root.opened ? root.source : ""
                sourceSize.width: flick.width * 2
                sourceSize.height: flick.height * 2
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }

        PinchHandler {
            target: photo
            minimumScale: 1
            maximumScale: 5
        }

        WheelHandler {
            target: photo
            property: "scale"
            targetScaleMultiplier: 1.2
        }

        TapHandler {
            onTapped: root.close()
        }
    }

    RoundButton {
        id: close

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        text: "✕"
        palette.buttonText: SeverityPalette.onAccent
        flat: true
        Accessible.name: L10n.t.trClose
        onClicked: root.close()

        AppToolTip {
            visible: close.hovered || close.visualFocus
            text: L10n.t.trClose
        }
    }
}
