import QtQuick
import Zivazivu.Pages
import Zivazivu.State
import Zivazivu.Theme

// The application-wide notice at the bottom of the window.
Rectangle {
    id: root

    property string text: ""

    objectName: "snackBar"
    implicitWidth: 560
    height: label.implicitHeight + 28
    radius: 10
    visible: hideTimer.running
    color: "#323232"

    Text {
        id: label

        anchors.centerIn: parent
        width: parent.width - 32
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: KitPalette.onBrand
        font.pixelSize: 14
    }

    Timer {
        id: hideTimer
    }

    Connections {
        target: AppNotice

        function onShown(text: string, tone: int, durationMs: int) {
            root.text = text;
            root.color = tone === AppNotice.Warning ? "#F57C00" : tone === AppNotice.Error ? "#D32F2F" : "#323232";
            hideTimer.interval = durationMs;
            hideTimer.restart();
        }
    }
}
