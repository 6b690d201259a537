// The one rule for what the sign-in and registration forms take as an
// e-mail address before the identity provider sees it.
#pragma once

#include <QString>

namespace zivazivu {

// An ASCII address as people write them: a dot-atom before the "@" (plus
// signs, dots, hyphens and the other atom characters, no leading, trailing or
// doubled dot) and a host name of two or more labels whose last is alphabetic
// or punycode. Quoted parts, address literals and blanks are refused. The
// caller trims.
bool isEmailAddress(const QString& text);

} // namespace zivazivu
