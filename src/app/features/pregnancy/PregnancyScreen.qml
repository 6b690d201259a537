import QtQuick
import QtQuick.Controls
import Zivazivu.Features.Pregnancy
import Zivazivu.Theme

// The pregnancy companion of one condition as a dialog card over the page
// that opened it.
Popup {
    id: root

    readonly property PregnancyBody body: content

    function openFor(entry: var): void {
        content.openFor(entry);
        root.open();
    }

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(760, parent ? parent.width - 48 : 760)
    height: Math.min(860, parent ? parent.height - 48 : 860)
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 26
        color: MTokens.background

        Behavior on color {
            ColorAnimation {
                duration: 200
            }
        }
    }

    PregnancyBody {
        id: content

        anchors.fill: parent
    }
}
