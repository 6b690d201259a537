import QtQuick
import QtQuick.Controls
import Zivazivu.Pages
import Zivazivu.State
import Zivazivu.Theme

// The application-wide notice at the bottom of the window. A popup above
// every dialog, so that what a dialog's action says is read over the dialog,
// not hidden under its dimmer; it takes neither the keys nor a tap outside,
// and stays above the controls a screen keeps at the window's bottom.
Popup {
    id: root

    property string text: ""
    property color fill: KitPalette.noticeFill

    x: root.parent ? (root.parent.width - width) / 2 : 0
    y: root.parent ? root.parent.height - height - 24 - AppNotice.clearance : 0
    z: 1000
    width: root.parent ? Math.min(560, root.parent.width - 32) : 560
    padding: 0
    modal: false
    dim: false
    focus: false
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        objectName: "snackBar"
        radius: 10
        color: root.fill
    }

    contentItem: Text {
        topPadding: 14
        bottomPadding: 14
        leftPadding: 16
        rightPadding: 16
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: KitPalette.onBrand
        font.pixelSize: 14
    }

    Timer {
        id: hideTimer

        onTriggered: root.close()
    }

    Connections {
        target: AppNotice

        function onShown(text: string, tone: int, durationMs: int) {
            root.text = text;
            root.fill = tone === AppNotice.Warning ? KitPalette.noticeWarning : tone === AppNotice.Error ? KitPalette.noticeError : KitPalette.noticeFill;
            hideTimer.interval = durationMs;
            hideTimer.restart();
            root.open();
        }
    }
}
