import QtQuick
import Zivazivu.Pages
import Zivazivu.Theme

// A route whose screen is not built yet: its name alone.
Rectangle {
    id: root

    property string route: ""

    color: MTokens.background

    Text {
        anchors.centerIn: parent
        text: root.route
        textFormat: Text.PlainText
        color: MTokens.textPrimary
        font.pixelSize: 28
        font.weight: Font.DemiBold
    }
}
