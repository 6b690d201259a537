/*
 * Two form checks that trim the text, accept blank input, and otherwise match it against a regular
 * expression compiled once.
 */
#include "features/careteam/contact_checks.h"

#include <QRegularExpression>

namespace zivazivu {

using namespace Qt::StringLiterals;

bool plausiblePhone(const QString& text) {
    static const QRegularExpression separators(u"[\\s./()-]"_s);
    static const QRegularExpression number(u"^\\+?\\d{3,15}$"_s);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    QString digits = trimmed;
    // Separators go first so that only digits count: "+1 (23) 4-5" becomes "+12345" and passes
    // with five.
    digits.remove(separators);
    return number.match(digits).hasMatch();
}

bool plausibleEmail(const QString& text) {
    // "a@b" fails for want of a dot, and "a@b..c" for an empty domain part.
    static const QRegularExpression address(u"^[^\\s@]+@[^\\s@.]+(\\.[^\\s@.]+)+$"_s);
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || address.match(trimmed).hasMatch();
}

} // namespace zivazivu
