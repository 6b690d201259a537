import QtQuick
import QtQuick.Controls
import Zivazivu.Theme

// The frame of the export screen's dialogs: centred over the window, at most
// 468 px wide, on the theme's surface in both themes.
Dialog {
    id: root

    readonly property real bodyWidth: Math.min(420, (root.parent ? root.parent.width : 516) - 96)

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(468, (root.parent ? root.parent.width : 516) - 48)
    modal: true
    focus: true
    padding: 24
    topPadding: 8
    background: Rectangle {
        radius: 20
        color: MTokens.surface
        border.width: 1
        border.color: KitPalette.hairline
    }
    header: Text {
        padding: 24
        bottomPadding: 0
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MTokens.textPrimary
        font: MText.adjust(MText.body, 17, 700)
    }
}
