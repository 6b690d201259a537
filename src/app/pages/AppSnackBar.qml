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
    color: KitPalette.noticeFill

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
            root.color = tone === AppNotice.Warning ? KitPalette.noticeWarning : tone === AppNotice.Error ? KitPalette.noticeError : KitPalette.noticeFill;
            hideTimer.interval = durationMs;
            hideTimer.restart();
        }
    }
}
