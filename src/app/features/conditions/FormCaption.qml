import QtQuick
import Zivazivu.Theme

// The small upper-case caption of a form section.
Text {
    textFormat: Text.PlainText
    font: MText.adjust(MText.caption, 11, 700)
    font.capitalization: Font.AllUppercase
    color: MTokens.textTertiary
}
