// Letter case as a language writes it: Turkish capitals "i" as "İ", Greek
// capitals drop their accents, German "ß" becomes "SS". QString's own case
// mapping knows no language.
#pragma once

#include <QString>

namespace zivazivu {

// `tag` as appLocaleTag() gives it: "ro_RO", "tr".
QString upperCased(const QString& text, const QString& tag);
// The first grapheme (a letter with its marks, a surrogate pair) in title
// case, the rest unchanged.
QString capitalized(const QString& text, const QString& tag);

// In the interface's language.
QString upperCased(const QString& text);
QString capitalized(const QString& text);

} // namespace zivazivu
