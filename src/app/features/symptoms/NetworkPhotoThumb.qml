import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A stored photo as a square tile: a plain box while it arrives, the
// broken-image box when it cannot be fetched or decoded. A tap opens it.
PressScale {
    id: root

    // The image://storedphoto source of the photo.
    required property string source
    property real size: 72

    // `from` is the tile, where the viewer's photo flies in from.
    signal opened(string source, Item from)

    width: root.size
    height: root.size
    focusRadius: 14
    Accessible.role: Accessible.Button
    onTapped: root.opened(root.source, root)

    Rectangle {
        width: root.size
        height: root.size
        radius: 14
        color: MTokens.surfaceMuted

        Text {
            anchors.centerIn: parent
            visible: photo.failed
            text: Glyphs.ban
            textFormat: Text.PlainText
            color: MTokens.textTertiary
            font.family: Glyphs.family
            font.pixelSize: 22
        }

        Item {
            anchors.fill: parent
            layer.enabled: true
            layer.effect: RoundedMask {
                radius: 14
            }

            KnownImage {
                id: photo

                anchors.fill: parent
                picture: root.source
                sourceSize.width: root.size * 2
                sourceSize.height: root.size * 2
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: true
            }
        }
    }
}
