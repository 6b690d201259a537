import QtQuick
import Zivazivu.Theme

// The person chooser of the route "/family".
Rectangle {
    id: root

    color: MTokens.background

    Text {
        anchors.centerIn: parent
        text: "/family"
        color: MTokens.textPrimary
        font.pixelSize: 28
        font.weight: Font.DemiBold
    }
}
