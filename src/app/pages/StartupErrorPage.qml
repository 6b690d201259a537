import QtQuick
import Zivazivu.Pages
import Zivazivu.L10n

// Shown instead of the interface when start-up failed.
Rectangle {
    id: root

    property string reason: ""

    color: "#F5F5F5"

    Column {
        anchors.centerIn: parent
        width: Math.min(560, root.width - 48)
        spacing: 12

        Text {
            text: L10n.t.suCouldNotStart
            color: "#111111"
            font.pixelSize: 22
            font.weight: Font.DemiBold
        }

        Text {
            objectName: "startupErrorReason"
            width: parent.width
            text: root.reason
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: "#3A3A3F"
            font.pixelSize: 14
        }
    }
}
