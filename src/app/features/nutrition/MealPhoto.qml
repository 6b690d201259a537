pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// The meal photo in a rounded frame, decoded off the UI thread at the size
// shown; a photo that does not decode shows an image icon instead.
Rectangle {
    id: root

    property string source: ""
    default property alias overlay: overlayHolder.data
    readonly property bool broken: root.source === "" || photo.failed

    radius: 20
    color: MTokens.surfaceMuted

    Text {
        objectName: "brokenPhoto"
        anchors.centerIn: parent
        visible: root.broken
        text: Glyphs.image
        textFormat: Text.PlainText
        color: MTokens.textTertiary
        font.family: Glyphs.family
        font.pixelSize: 36
    }

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: root.radius
        }

        KnownImage {
            id: photo

            anchors.fill: parent
            picture: root.source
            sourceSize.width: Math.ceil(root.width)
            sourceSize.height: Math.ceil(root.height)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            cache: false
        }
    }

    Item {
        id: overlayHolder

        anchors.fill: parent
    }
}
