pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.Features.Symptoms
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// The photos chosen for a note not saved yet, with the tile that adds one
// while fewer than three are held. Disabled, it keeps the photos viewable
// but offers neither adding nor removing.
Flow {
    id: root

    // [{key, source, name}] in the order added, one row per photo.
    required property KeyedListModel photos
    property bool interactive: true

    signal add
    signal remove(int index)
    signal opened(string source, Item from)

    spacing: 10

    Repeater {
        model: root.photos

        Item {
            id: thumb

            required property var view
            required property int index

            width: 84
            height: 84
            scale: 0.7
            Component.onCompleted: thumb.scale = 1
            Behavior on scale { NumberAnimation { duration: 260; easing.type: Easing.OutBack } }

            PressScale {
                anchors.fill: parent
                focusRadius: 16
                Accessible.role: Accessible.Button
                Accessible.name: thumb.view.name
                onTapped: root.opened(thumb.view.source, thumb)

                Rectangle {
                    width: 84
                    height: 84
                    color: MTokens.surfaceMuted
                    layer.enabled: true
                    layer.effect: RoundedMask {
                        radius: 16
                    }

                    KnownImage {
                        anchors.fill: parent
                        picture: thumb.view.source
                        sourceSize.width: 168
                        sourceSize.height: 168
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                }
            }

            TapHandler {
                enabled: root.interactive
                acceptedButtons: Qt.LeftButton
                onLongPressed: root.remove(thumb.index)
            }

            PressScale {
                objectName: "removePhoto" + thumb.index
                visible: root.interactive
                x: parent.width - 18
                y: -6
                width: 24
                height: 24
                focusRadius: 12
                Accessible.role: Accessible.Button
                Accessible.name: L10n.t.fpRemovePhoto
                onTapped: root.remove(thumb.index)

                Rectangle {
                    width: 24
                    height: 24
                    radius: 12
                    color: MTokens.at(SeverityPalette.ink, 0.72)
                    border.width: 1.5
                    border.color: SeverityPalette.onAccent

                    Text {
                        anchors.centerIn: parent
                        text: "✕"
                        textFormat: Text.PlainText
                        color: SeverityPalette.onAccent
                        font.pixelSize: 12
                    }
                }
            }
        }
    }

    PressScale {
        objectName: "addPhoto"
        visible: root.photos.count < 3
        width: 84
        height: 84
        interactive: root.interactive
        focusRadius: 16
        Accessible.role: Accessible.Button
        Accessible.name: L10n.t.imAdd
        onTapped: root.add()

        Rectangle {
            width: 84
            height: 84
            radius: 16
            color: MTokens.surfaceMuted
            border.width: 1
            border.color: MTokens.hairline

            Column {
                anchors.centerIn: parent
                spacing: 4

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Glyphs.camera
                    textFormat: Text.PlainText
                    color: root.interactive ? MTokens.textSecondary : MTokens.textTertiary
                    font.family: Glyphs.family
                    font.pixelSize: 24
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.t.imAdd
                    textFormat: Text.PlainText
                    color: root.interactive ? MTokens.textSecondary : MTokens.textTertiary
                    font: MText.small
                }
            }
        }
    }
}
