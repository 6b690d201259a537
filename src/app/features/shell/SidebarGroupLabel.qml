import QtQuick
import Zivazivu.Theme

// The title of a group of the sidebar's menu.
Text {
    id: root

    leftPadding: 10
    rightPadding: 10
    bottomPadding: 5
    textFormat: Text.PlainText
    color: MTokens.navGroup
    font.family: "Inter"
    font.pixelSize: 11
    font.weight: Font.DemiBold
    font.letterSpacing: 0.2
}
