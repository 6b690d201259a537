import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One photo of the capture strip: cropped to fill, its number at the top
// start and, unless a scan runs, a remove button at the top end. A photo
// that does not decode shows an image icon.
Rectangle {
    id: root

    property string source: ""
    property int number: 1
    property bool busy: false

    signal removed

    width: 96
    height: 120
    radius: 16
    color: MTokens.surfaceMuted
    opacity: root.busy ? 0.55 : 1
    clip: true

    KnownImage {
        id: photo

        anchors.fill: parent
        picture: root.source
        sourceSize.width: 192
        sourceSize.height: 240
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }

    Text {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        visible: photo.failed
        text: Glyphs.image
        font.family: Glyphs.family
        font.pixelSize: 28
        color: MTokens.textTertiary
    }

    Rectangle {
        x: 6
        y: 6
        width: 22
        height: 22
        radius: 11
        color: MedColors.onScan

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: String(root.number)
            color: MedColors.boxInk
            font: MText.adjust(MText.caption, 12, 700)
        }
    }

    RoundButton {
        objectName: "scan-photo-remove"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        width: 26
        height: 26
        visible: !root.busy
        text: Glyphs.x
        font.family: Glyphs.family
        Accessible.name: L10n.t.trClose
        onClicked: root.removed()
    }
}
