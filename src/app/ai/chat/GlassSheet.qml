import QtQuick
import QtQuick.Controls
import Zivazivu.Ai
import Zivazivu.Theme

// A modal sheet from the bottom over a 45 % black barrier, at most 70 % of
// the window high, its one child on a card of the assistant's surface
// (nothing of the page shows through the barrier to be frosted).
Popup {
    id: root

    parent: Overlay.overlay
    modal: true
    focus: true
    padding: 18
    width: Math.min(560, (root.parent ? root.parent.width : 560) - 24)
    x: ((root.parent ? root.parent.width : 0) - root.width) / 2
    y: (root.parent ? root.parent.height : 0) - root.height - 12
    height: Math.min(root.implicitHeight, (root.parent ? root.parent.height : 600) * 0.7)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    Overlay.modal: Rectangle {
        color: MTokens.at(AiPalette.black, 0.45)
    }

    background: Rectangle {
        radius: 26
        color: AiPalette.surface
        border.width: 0.8
        border.color: MTokens.at(AiPalette.white, 0.16)
    }
}
