/*
 * Runs four patterns over the text in turn and puts an ellipsis where each one matches, keeping
 * the prefix that three of them capture.
 */
#include "core/auth/redact.h"

#include <QRegularExpression>

namespace zivazivu {

QString withoutSecrets(QString text) {
    // The name and its "=" are captured and kept: "?key=abc&x=1" becomes "?key=…&x=1". A value
    // ends at "&", white space or a quote.
    static const QRegularExpression query(
        QStringLiteral("([?&](?:key|k|token|id_token|access_token|refresh_token|code|"
                       "code_verifier|password)=)[^&\\s\"']+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bearer(QStringLiteral("(Bearer\\s+)\\S+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jwt(
        QStringLiteral("eyJ[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]*"));
    // The device login's code stands in its poll path, a person invite's in
    // its preview path.
    static const QRegularExpression codeInPath(
        QStringLiteral("(/auth/device-login/|/profiles/invites/)[^/?#\\s]+"));
    text.replace(query, QStringLiteral("\\1…"));
    text.replace(codeInPath, QStringLiteral("\\1…"));
    text.replace(bearer, QStringLiteral("\\1…"));
    text.replace(jwt, QStringLiteral("…"));
    return text;
}

} // namespace zivazivu
