import QtQuick
import Zivazivu.Features.HomeLayout
import Zivazivu.Theme

// The small caption at the top of a dark focus card, with its chevron, at
// the card's start edge: the right one when the card is mirrored.
GlyphLabel {
    anchors.left: parent?.left
    glyph: Glyphs.chevronRight
    glyphAfter: true
    font: MText.adjust(MText.small, 12.5, 400)
    color: MTokens.at(HomePalette.ink, 0.85)
}
