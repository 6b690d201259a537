/*
 * Turns typed or scanned text into a person code, and a failed share request into a message. The
 * text side needs no network. On the failure side, shareErrorCode digs the code out of the
 * exception and joinMessageFor picks the translated text for it.
 */
#include "features/family/person_code.h"

#include "core/network/http_failure.h"
#include "l10n/t.h"

#include <boost/json/serialize.hpp>

namespace zivazivu {
namespace {
// Both prefixes are lower case because they are compared with lowered text.
const QString kPersonPrefix = QStringLiteral("zivazivu:person:");
const QString kLoginPrefix = QStringLiteral("zivazivu:login:");
} // namespace

std::optional<QString> personCodeFrom(const QString& text) {
    QString rest = text.trimmed();
    if (rest.toLower().startsWith(kPersonPrefix))
        rest = rest.mid(kPersonPrefix.size());
    QString code;
    // Separators are skipped and letters raised: "ab12-cd34" gives "AB12CD34". Only ASCII letters
    // and digits count.
    for (const QChar c : rest) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            code += c.toUpper();
    }
    if (code.size() != 8)
        return std::nullopt;
    return code;
}

bool isLoginCode(const QString& text) {
    return text.trimmed().toLower().startsWith(kLoginPrefix);
}

std::optional<QString> shareErrorCode(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        if (!http.response() || !http.response()->body.is_object())
            return std::nullopt;
        const boost::json::value* detail = http.response()->body.as_object().if_contains("detail");
        if (!detail || !detail->is_object())
            return std::nullopt;
        const boost::json::value* code = detail->as_object().if_contains("code");
        if (!code)
            return std::nullopt;
        // A code that is not a string is given as its JSON text, so a number 7 becomes "7".
        if (code->is_string())
            return QString::fromUtf8(code->as_string().data(), qsizetype(code->as_string().size()));
        return QString::fromStdString(boost::json::serialize(*code));
    } catch (...) {
        return std::nullopt;
    }
}

// No code, or one not listed here, gives the network message.
QString joinMessageFor(const std::optional<QString>& code) {
    const auto t = T();
    if (code == u"invite_expired")
        return t->fshErrExpired();
    if (code == u"invite_used")
        return t->fshErrUsed();
    if (code == u"invite_invalid")
        return t->fshErrInvalid();
    if (code == u"already_in_account")
        return t->fshErrAlready();
    if (code == u"profile_shared_full")
        return t->fshErrFull();
    return t->fshErrNetwork();
}

} // namespace zivazivu
