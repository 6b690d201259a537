import QtQuick
import QtQuick.Layouts
import Zivazivu.Theme

// A section of the blood type sheet, in small spaced capitals.
Text {
    Layout.fillWidth: true
    Layout.topMargin: 6
    text: ""
    textFormat: Text.PlainText
    font.capitalization: Font.AllUppercase
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 0.8
    color: MTokens.textTertiary
}
