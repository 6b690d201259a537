import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One page of a lab report's document: the photo or the PDF's first page,
// cropped to the tile, over its icon until (or unless) it loads.
PressScale {
    id: root

    // {source, isImage, isPdf}
    required property var file

    Accessible.role: Accessible.Button
    Accessible.name: L10n.t.lrOpenPageHint
    focusRadius: 10
    implicitWidth: 66
    implicitHeight: 88

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: MTokens.surface
        border.width: 1
        border.color: MTokens.hairline
        clip: true

        SoftShadow {
            radius: 10
            blur: 8
            offsetY: 2
            color: MTokens.at(KitPalette.shadow, 0.06)
        }

        Text {
            anchors.centerIn: parent
            visible: page.status !== Image.Ready
            text: Glyphs.fileText
            textFormat: Text.PlainText
            font.family: Glyphs.family
            font.pixelSize: 24
            color: MTokens.textTertiary
        }

        KnownImage {
            id: page

            anchors.fill: parent
            anchors.margins: 1
            visible: status === Image.Ready
            asynchronous: true
            picture: root.file.isImage || root.file.isPdf ? (root.file.source ?? "") : ""
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: root.file.isPdf ? Image.AlignTop : Image.AlignVCenter
            sourceSize.width: 132
        }
    }
}
