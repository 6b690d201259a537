import QtQuick
import Zivazivu.Features.Medications
import Zivazivu.L10n
import Zivazivu.Theme

// A sheet's section caption, in capitals above its content.
Text {
    id: root

    property string label: ""

    text: L10n.format.upperCased(root.label)
    textFormat: Text.PlainText
    color: MTokens.textTertiary
    font.pixelSize: 11
    font.weight: 600
    font.letterSpacing: 0.6
    bottomPadding: 8
}
