import QtQuick
import Zivazivu.L10n
import Zivazivu.Theme

// The small upper-case caption of a form section.
Text {
    id: root

    property string caption: ""

    text: L10n.format.upperCased(root.caption)
    textFormat: Text.PlainText
    font.family: MText.caption.family
    font.pixelSize: 11
    font.weight: Font.Bold
    color: MTokens.textTertiary
}
