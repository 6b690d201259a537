import QtQuick
import Zivazivu.Pages
import Zivazivu.L10n
import Zivazivu.Theme

// Shown instead of the interface when start-up failed.
Rectangle {
    id: root

    property string reason: ""

    color: KitPalette.plainGround

    Column {
        anchors.centerIn: parent
        width: Math.min(560, root.width - 48)
        spacing: 12

        Text {
            text: L10n.t.suCouldNotStart
            textFormat: Text.PlainText
            color: KitPalette.plainInk
            font.pixelSize: 22
            font.weight: Font.DemiBold
        }

        Text {
            objectName: "startupErrorReason"
            width: parent.width
            text: root.reason
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: KitPalette.plainInkSoft
            font.pixelSize: 14
        }
    }
}
