import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A photo over the whole window on black, fitted whole, zoomable from 1 to
// 5 times (pinched or by the wheel) and pannable; it flies in from the
// thumbnail that opened it. A tap, the close button or Escape closes it.
Popup {
    id: root

    property string source: ""
    readonly property real minZoom: 1
    readonly property real maxZoom: 5
    // Where the thumbnail stood in the window, empty when none is known.
    property rect origin: Qt.rect(0, 0, 0, 0)

    function show(source: string, from: Item): void {
        root.source = source;
        root.origin = from ? from.mapToItem(null, 0, 0, from.width, from.height) : Qt.rect(0, 0, 0, 0);
        photo.scale = root.minZoom;
        root.open();
    }

    // From the thumbnail's place and size to the photo fitted whole.
    function flyIn(): void {
        if (!root.opened || photo.status !== Image.Ready || root.origin.width <= 0 || photo.paintedWidth <= 0)
            return;
        const centre = flick.mapToItem(null, flick.width / 2, flick.height / 2);
        const start = Math.max(root.origin.width / photo.paintedWidth, root.origin.height / photo.paintedHeight);
        heroScale.xScale = start;
        heroScale.yScale = start;
        heroShift.x = root.origin.x + root.origin.width / 2 - centre.x;
        heroShift.y = root.origin.y + root.origin.height / 2 - centre.y;
        root.origin = Qt.rect(0, 0, 0, 0);
        flight.restart();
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
    onOpened: root.flyIn()

    ParallelAnimation {
        id: flight

        NumberAnimation {
            target: heroScale
            properties: "xScale,yScale"
            to: 1
            duration: 260
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: heroShift
            properties: "x,y"
            to: 0
            duration: 260
            easing.type: Easing.OutCubic
        }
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

            KnownImage {
                id: photo

                objectName: "viewerPhoto"
                anchors.centerIn: parent
                width: flick.width
                height: flick.height
                picture: root.opened ? root.source : ""
                sourceSize.width: flick.width * 2
                sourceSize.height: flick.height * 2
                fillMode: Image.PreserveAspectFit
                asynchronous: true
                transform: [
                    Scale {
                        id: heroScale

                        origin.x: photo.width / 2
                        origin.y: photo.height / 2
                    },
                    Translate {
                        id: heroShift
                    }
                ]
                onStatusChanged: root.flyIn()
            }
        }

        PinchHandler {
            target: photo
            minimumScale: root.minZoom
            maximumScale: root.maxZoom
        }

        // Each notch zooms by a fifth, within the pinch's bounds.
        WheelHandler {
            onWheel: event => {
                const zoomed = photo.scale * Math.pow(1.2, event.angleDelta.y / 120);
                photo.scale = Math.min(root.maxZoom, Math.max(root.minZoom, zoomed));
            }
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
