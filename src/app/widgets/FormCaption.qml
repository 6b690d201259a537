import QtQuick
import Zivazivu.Theme

// The small upper-case caption of a form section.
Text {
    textFormat: Text.PlainText
    font.family: MText.caption.family
    font.pixelSize: 11
    font.weight: Font.Bold
    font.capitalization: Font.AllUppercase
    color: MTokens.textTertiary
}
