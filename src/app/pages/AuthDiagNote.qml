import QtQuick
import Zivazivu.Theme
import Zivazivu.Pages
import Zivazivu.L10n

// The recorded sign-in trail, small and grey; a long press clears it.
Item {
    id: root

    // The trail's lines, one a line; empty hides the note.
    property string text: ""

    signal clearRequested

    visible: root.text !== ""
    implicitHeight: root.visible ? note.implicitHeight + 24 : 0

    TextEdit {
        id: note

        x: 24
        width: root.width - 48
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: KitPalette.diagnostic
        font.pointSize: 10
        text: L10n.t.lpDiagnosticSesiune + "\n" + root.text
    }

    MouseArea {
        anchors.fill: note
        pressAndHoldInterval: 600
        onPressAndHold: root.clearRequested()
    }
}
