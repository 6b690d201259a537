import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.Theme

// A sheet's section caption, in capitals above its content.
Text {
    id: root

    property string label: ""

    text: root.label.toUpperCase()
    textFormat: Text.PlainText
    color: MTokens.textTertiary
    font.pixelSize: 11
    font.weight: 600
    font.letterSpacing: 0.6
    bottomPadding: 8
}
