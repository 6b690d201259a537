import QtQuick
import QtQuick.Controls
import Zivazivu.L10n
import Zivazivu.Theme
import Zivazivu.Widgets

// Where a disease's attachment comes from: one entry, a file.
Popup {
    id: root

    signal fileChosen

    parent: Overlay.overlay
    x: ((parent ? parent.width : 0) - root.width) / 2
    y: (parent ? parent.height : 0) - root.height
    width: Math.min(520, parent ? parent.width : 520)
    modal: true
    focus: true
    padding: 20
    background: Rectangle {
        color: MTokens.surface
        radius: 24
    }

    Column {
        width: parent.width
        spacing: 14

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: MTokens.hairline
        }

        KitListRow {
            objectName: "diseaseFile"
            width: parent.width
            focus: true
            actionable: true
            title: L10n.t.dpFisier
            icon: Glyphs.fileText
            onTapped: {
                root.close();
                root.fileChosen();
            }
        }
    }
}
