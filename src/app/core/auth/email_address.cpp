/*
 * Accepts a text only if one pattern covers all of it and two length limits hold, which are
 * checked outside the pattern.
 */
#include "core/auth/email_address.h"

#include <QRegularExpression>

namespace zivazivu {

bool isEmailAddress(const QString& text) {
    // RFC 5321 limits: 64 for the local part, 254 for a whole forward path.
    constexpr qsizetype kLongestLocalPart = 64;
    constexpr qsizetype kLongestAddress = 254;
    // \z, unlike $, refuses a trailing line break. A host label is 1 + 61 + 1 = 63 characters at
    // most, and a punycode one 4 + 59 = 63.
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?<local>[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        "@(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\\.)+"
        "(?:[A-Za-z]{2,63}|xn--[A-Za-z0-9-]{1,59})\\z"));
    if (text.size() > kLongestAddress)
        return false;
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() && match.capturedLength(u"local") <= kLongestLocalPart;
}

} // namespace zivazivu
