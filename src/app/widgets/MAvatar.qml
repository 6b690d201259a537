import QtQuick
import Zivazivu.Theme
import Zivazivu.Widgets

// A round avatar: the initials of `name` on a gradient, or the photo inside
// a ring; a photo that fails to load falls back to the initials.
Item {
    id: root

    property string name: ""
    property real size: 40
    property string photoUrl: ""
    property list<color> colors: [KitPalette.brandCyan, KitPalette.brandBlue, KitPalette.brandViolet]
    property bool ring: true
    readonly property bool hasPhoto: root.photoUrl !== ""
    readonly property bool ringShown: root.hasPhoto && root.ring
    readonly property real outerInset: Format.ringOuterInset(root.size, root.ringShown)
    readonly property real innerInset: Format.ringInnerInset(root.size, root.ringShown)
    readonly property real photoSize: root.size - 2 * (root.outerInset + root.innerInset)
    readonly property color middleColor: root.colors.length > 0 ? root.colors[Math.floor(root.colors.length / 2)] : "transparent"

    implicitWidth: root.size
    implicitHeight: root.size

    GradientFill {
        anchors.fill: parent
        radius: root.size / 2
        colors: root.colors

        SoftShadow {
            radius: parent.radius
            blur: 12
            offsetY: 4
            color: MTokens.at(root.middleColor, 0.28)
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.outerInset
        visible: root.ringShown
        radius: width / 2
        color: MTokens.surface
    }

    Item {
        id: photoCircle

        anchors.centerIn: parent
        width: root.photoSize
        height: root.photoSize
        visible: root.hasPhoto && photo.status === Image.Ready
        layer.enabled: true
        layer.effect: RoundedMask {
            radius: width / 2
        }

        KnownImage {
            id: photo

            anchors.fill: parent
            // Through the stored-photo provider: no identity headers, only
            // from an allowed address, within a size limit.
            picture: Format.photoSource(root.photoUrl)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }

    GradientFill {
        anchors.centerIn: parent
        width: root.photoSize
        height: root.photoSize
        radius: width / 2
        visible: root.hasPhoto && photo.failed
        colors: root.colors
    }

    Text {
        anchors.centerIn: parent
        visible: !photoCircle.visible
        text: Format.initials(root.name)
        color: KitPalette.onBrand
        font.family: "Inter"
        font.pixelSize: 0.38 * root.size
        font.weight: Font.Bold
        font.letterSpacing: 0.5
        textFormat: Text.PlainText
    }
}
