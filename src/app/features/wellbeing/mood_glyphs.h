// The glyphs the wellbeing screens draw. Notes and the catalogue name Lucide
// icons by the code points of an older numbering; the Lucide font the
// application ships numbers them differently, so each is looked up here.
#pragma once

#include <QString>

#include <vector>

namespace zivazivu {

// The text that draws the catalogue's icon in the shipped Lucide font; the
// glyph of the default mood icon for a code point the catalogue does not use.
QString lucideGlyph(char32_t catalogueIcon);
// Every shipped code point lucideGlyph can give.
std::vector<char32_t> shippedLucideCodes();
// A code point of the Material Icons font as text.
QString materialGlyph(char32_t code);

} // namespace zivazivu
