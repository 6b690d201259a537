import QtQuick
import Zivazivu.Pages

// The recorded sign-in trail, small and grey; a long press clears it.
Item {
    id: root

    property list<string> lines: []

    signal clearRequested

    visible: root.lines.length > 0
    implicitHeight: root.visible ? note.implicitHeight + 24 : 0

    TextEdit {
        id: note

        x: 24
        width: root.width - 48
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        color: "grey"
        font.pointSize: 10
        text: "Diagnostic sesiune:\n" + root.lines.join("\n")
    }

    MouseArea {
        anchors.fill: note
        acceptedButtons: Qt.LeftButton
        pressAndHoldInterval: 600
        onPressAndHold: root.clearRequested()
    }
}
