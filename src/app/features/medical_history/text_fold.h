// Case folding and grapheme cutting that do not depend on the interface
// language: the record's rules compare texts the same way in every locale.
#pragma once

#include <QString>

namespace zivazivu {

// Full Unicode lower-casing in the root locale ("İ" becomes "i̇", "ß" stays).
QString rootLower(const QString& text);

// The first user-perceived character (an emoji with its modifier, a letter
// with its combining accents); empty for an empty text.
QString firstGrapheme(const QString& text);

} // namespace zivazivu
