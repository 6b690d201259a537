import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// One page of the scan sheet: its picture as it will be filed, its place in
// the order, and the buttons that move, turn or drop it.
Rectangle {
    id: root

    required property int index
    required property url source
    required property int turns
    property bool last: false

    signal moveAsked(int step)
    signal rotateAsked
    signal removeAsked

    width: 132
    height: 168
    radius: 14
    color: MTokens.surfaceMuted
    border.width: 0.5
    border.color: MTokens.hairline

    Item {
        id: frame

        x: 8
        y: 8
        width: root.width - 16
        height: root.height - tools.height - 20
        clip: true

        KnownImage {
            readonly property bool sideways: root.turns % 2 === 1

            anchors.centerIn: parent
            width: sideways ? frame.height : frame.width
            height: sideways ? frame.width : frame.height
            rotation: -90 * root.turns
            picture: root.source
            sourceSize.width: 256
            fillMode: Image.PreserveAspectFit
            autoTransform: true
            asynchronous: true
        }
    }

    Rectangle {
        x: 6
        y: 6
        width: 22
        height: 22
        radius: 11
        color: MTokens.at(KitPalette.shadow, 0.55)

        Text {
            anchors.centerIn: parent
            text: String(root.index + 1)
            textFormat: Text.PlainText
            font: MText.adjust(MText.small, 11, 700)
            color: KitPalette.onBrand
        }
    }

    Row {
        id: tools

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        spacing: 0

        GlyphButton {
            width: 30
            height: 30
            flat: true
            glyph: Glyphs.arrowLeft
            tip: L10n.t.dssMutaInainte
            enabled: root.index > 0
            opacity: enabled ? 1 : 0.3
            onClicked: root.moveAsked(-1)
        }

        GlyphButton {
            width: 30
            height: 30
            flat: true
            glyph: Glyphs.rotateCcw
            tip: L10n.t.dssRotesteFoaia
            onClicked: root.rotateAsked()
        }

        GlyphButton {
            width: 30
            height: 30
            flat: true
            glyph: Glyphs.trash
            color: KitPalette.danger
            tip: L10n.t.dssScoateFoaia
            onClicked: root.removeAsked()
        }

        GlyphButton {
            width: 30
            height: 30
            flat: true
            glyph: Glyphs.arrowRight
            tip: L10n.t.dssMutaDupa
            enabled: !root.last
            opacity: enabled ? 1 : 0.3
            onClicked: root.moveAsked(1)
        }
    }
}
