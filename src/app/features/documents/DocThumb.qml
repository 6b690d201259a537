pragma ComponentBehavior: Bound

import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A document's picture: the photo, the rendered first page of a PDF over
// the kind's placeholder, or the kind's icon without files.
Rectangle {
    id: root

    required property var thumb
    required property color kindColor
    required property string kindGlyph
    property int fill: Image.PreserveAspectCrop

    readonly property string state_: root.thumb ? root.thumb.state : "pending"

    radius: 14
    clip: true
    color: MTokens.surfaceMuted

    Text {
        anchors.centerIn: parent
        visible: root.state_ === "none"
        text: root.kindGlyph
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 34
        color: MTokens.textTertiary
    }

    Rectangle {
        anchors.fill: parent
        visible: root.state_ === "file"
        color: MTokens.at(root.kindColor, 0.1)

        Column {
            anchors.centerIn: parent
            visible: page.status !== Image.Ready
            spacing: 2

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Glyphs.fileText
                textFormat: Text.PlainText
                font.family: Glyphs.family
                font.pixelSize: 34
                color: root.kindColor
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.thumb.mark ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.ExtraBold
                font.letterSpacing: 0.6
                color: root.kindColor
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: (root.thumb.count ?? 0) >= 2
                text: visible ? L10n.t.ddsNFisiere(root.thumb.count) : ""
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: MTokens.textSecondary
            }
        }
    }

    KnownImage {
        id: page

        anchors.fill: parent
        visible: status === Image.Ready
        asynchronous: true
        picture: root.state_ === "image" || root.state_ === "file" ? (root.thumb.source ?? "") : ""
        fillMode: root.fill
        verticalAlignment: Image.AlignTop
        sourceSize.width: 500
    }

    Text {
        anchors.centerIn: parent
        visible: root.state_ === "image" && page.failed
        text: Glyphs.circleAlert
        textFormat: Text.PlainText
        font.family: Glyphs.family
        font.pixelSize: 34
        color: MTokens.textTertiary
    }

    Rectangle {
        anchors.fill: parent
        visible: root.state_ === "file"
        color: "transparent"
        radius: root.radius
        border.width: 1
        border.color: MTokens.at(root.kindColor, 0.35)
    }
}
