import QtQuick
import Zivazivu.Theme

// One fact of the summary in its tone: muted, a warning, fine, or the
// condition's colour.
Rectangle {
    id: root

    property var chip: ({icon: "", text: "", tone: "muted"})
    property color accent: MTokens.accent
    readonly property color tone: {
        switch (root.chip.tone) {
        case "warning":
            return KitPalette.warning;
        case "ok":
            return KitPalette.success;
        case "accent":
            return root.accent;
        default:
            return MTokens.textSecondary;
        }
    }

    implicitWidth: Math.min(row.implicitWidth + 16, parent ? parent.width : 400)
    implicitHeight: 26
    radius: height / 2
    color: MTokens.at(root.tone, 0.10)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.chip.icon
            textFormat: Text.PlainText
            color: root.tone
            font.family: Glyphs.family
            font.pixelSize: 13
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 34)
            text: root.chip.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.tone
            font: MText.adjust(MText.caption, 12, 600)
        }
    }
}
