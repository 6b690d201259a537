import QtQuick
import QtQuick.Layouts
import Zivazivu.L10n
import Zivazivu.Theme

// A section of the blood type sheet, in small spaced capitals.
Text {
    id: root

    property string caption: ""

    Layout.fillWidth: true
    Layout.topMargin: 6
    text: L10n.format.upperCased(root.caption)
    textFormat: Text.PlainText
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 0.8
    color: MTokens.textTertiary
}
