import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// A row of the editor's groups, 52 high: icon, label, value, then a chevron
// or, with `clearable`, a clear button.
ItemDelegate {
    id: root

    property string glyph: ""
    property string label: ""
    property string value: ""
    property bool clearable: false

    signal cleared

    height: 52
    leftPadding: 14
    rightPadding: 8
    Accessible.name: root.label + " " + root.value

    // The group's surface shows through; a pointer over the row tints it.
    background: Rectangle {
        color: root.down || root.hovered ? MTokens.hoverTint : "transparent"
    }

    TextMetrics {
        id: metrics

        text: root.value
        font: MText.body
    }

    contentItem: Item {
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            text: root.glyph
            font.family: Glyphs.family
            font.pixelSize: 18
            color: MTokens.accent
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 34
            width: parent.width - 34 - metrics.advanceWidth - 48
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MTokens.textPrimary
            font: MText.body
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 36
            text: root.value
            textFormat: Text.PlainText
            color: MTokens.textSecondary
            font: MText.body
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 6
            visible: !root.clearable
            text: Glyphs.chevronRight
            font.family: Glyphs.family
            font.pixelSize: 16
            color: MTokens.textTertiary
        }
    }

    GlyphButton {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 6
        width: 32
        height: 32
        visible: root.clearable
        flat: true
        glyph: Glyphs.cross
        Accessible.name: L10n.t.aemOraSfarsit
        onClicked: root.cleared()
    }
}
