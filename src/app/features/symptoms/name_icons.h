// Icons picked for free-text symptom and condition names by Romanian word
// stems found in the folded name. An icon is the design's code point of the
// outline icon font; designGlyph gives the embedded glyph.
#pragma once

#include <QString>

namespace zivazivu {

char32_t symptomIcon(const QString& symptomName);
char32_t conditionNameIcon(const QString& conditionName);

} // namespace zivazivu
