// The design names its icons by code points of another build of the outline
// icon font; this table gives the glyph of the embedded build for each.
#pragma once

#include <QString>

namespace zivazivu {

// The embedded font's glyph for a design code point; empty for one the table
// does not hold.
QString designGlyph(char32_t designCodePoint);

} // namespace zivazivu
