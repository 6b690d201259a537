/*
 * Holds one process-wide session of identity token, refresh token and account id, and answers from
 * the clock whether the token still counts and whether it should be renewed. store() replaces the
 * session and works out both moments in advance; the queries only compare them with the current
 * time, and clear() empties everything. After the token's end token() gives nothing, while the
 * refresh token and uid remain available. The claim readers at the end work on a token's text
 * alone and leave the session untouched.
 */
#include "core/auth/mac_os_rest_auth.h"

#include "core/clock.h"

#include <boost/json/parse.hpp>

#include <algorithm>

namespace zivazivu {
namespace {

// How long before its end a token is renewed, at most.
constexpr qint64 kRenewalMarginSeconds = 300;

// The fields are set together by store() and are all empty before it and after clear().
struct RestSession {
    std::optional<QString> token;
    std::optional<QDateTime> expiry;
    std::optional<QDateTime> renewal;
    std::optional<QString> refreshToken;
    // The account stays known for the whole session, also once its token
    // has ended: a refused renewal must still sign that account out.
    std::optional<QString> uid;
};

RestSession& session() {
    static RestSession state;
    return state;
}

} // namespace

void MacOsRestAuth::store(qint64 lifetimeSeconds, const QString& idToken,
                          const QString& refreshToken) {
    const QDateTime now = Clock::instance().now();
    // The token is treated as ended 60 seconds early. A lifetime of 3600 leaves 3540 usable
    // seconds with a margin of 300, so renewal is due after 3240; a lifetime of 60 or less gives a
    // token that has already ended.
    const qint64 usable = lifetimeSeconds - 60;
    RestSession& s = session();
    s.token = idToken;
    s.expiry = now.addSecs(usable);
    s.renewal = now.addSecs(usable - renewalMargin(usable));
    // An empty refresh token becomes none and also removes an earlier one, after which
    // renewalDue() stays false. A caller whose answer brought no new one must pass the old one
    // again.
    s.refreshToken = refreshToken.isEmpty() ? std::nullopt : std::optional(refreshToken);
    s.uid = uidFromIdToken(idToken);
}

qint64 MacOsRestAuth::renewalMargin(qint64 lifetimeSeconds) {
    // Half the lifetime caps the margin, so that a short token is not due as soon as it is stored:
    // 300 seconds give a margin of 150, 3540 give the full 300.
    return std::min(kRenewalMarginSeconds, lifetimeSeconds / 2);
}

void MacOsRestAuth::clear() {
    session() = {};
}

bool MacOsRestAuth::hasToken() {
    const RestSession& s = session();
    // A token without an expiry counts as lasting; at the exact moment of expiry it no longer
    // does.
    return s.token && (!s.expiry || Clock::instance().now() < *s.expiry);
}

std::optional<QString> MacOsRestAuth::token() {
    return hasToken() ? session().token : std::nullopt;
}

std::optional<QString> MacOsRestAuth::refreshToken() {
    return session().refreshToken;
}

bool MacOsRestAuth::renewalDue() {
    const RestSession& s = session();
    // Does not look at the token itself, so a renewal is still due after the token has ended.
    return s.refreshToken && (!s.renewal || Clock::instance().now() >= *s.renewal);
}

std::optional<QString> MacOsRestAuth::uid() {
    return session().uid;
}

namespace {

// The payload of an identity token, when it is one.
std::optional<boost::json::object> claimsOf(const QString& idToken) {
    const QStringList parts = idToken.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    // Aborting on errors matters: by default Qt skips characters that are not Base64 and would
    // decode a damaged payload into something else.
    const auto decoded = QByteArray::fromBase64Encoding(
        parts[1].toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    boost::system::error_code error;
    boost::json::value payload = boost::json::parse(
        std::string_view((*decoded).constData(), static_cast<std::size_t>((*decoded).size())),
        error);
    if (error || !payload.is_object())
        return std::nullopt;
    return std::move(payload.as_object());
}

} // namespace

std::optional<QString> MacOsRestAuth::uidFromIdToken(const std::optional<QString>& idToken) {
    if (!idToken)
        return std::nullopt;
    const std::optional<boost::json::object> claims = claimsOf(*idToken);
    if (!claims)
        return std::nullopt;
    const boost::json::value* id = claims->if_contains("sub");
    // Only an absent or null "sub" falls back to "user_id"; one that is empty or not text gives no
    // id at all.
    if (!id || id->is_null())
        id = claims->if_contains("user_id");
    if (!id || !id->is_string() || id->as_string().empty())
        return std::nullopt;
    return QString::fromUtf8(id->as_string().data(),
                             static_cast<qsizetype>(id->as_string().size()));
}

std::optional<qint64> MacOsRestAuth::lifetimeOf(const QString& idToken) {
    const std::optional<boost::json::object> claims = claimsOf(idToken);
    const boost::json::value* issued = claims ? claims->if_contains("iat") : nullptr;
    const boost::json::value* expires = claims ? claims->if_contains("exp") : nullptr;
    // Both claims must be whole numbers with the end after the issue: 1000 and 4600 give 3600,
    // equal values give none. The difference does not depend on the local clock.
    if (!issued || !expires || !issued->is_int64() || !expires->is_int64() ||
        expires->as_int64() <= issued->as_int64())
        return std::nullopt;
    return expires->as_int64() - issued->as_int64();
}

} // namespace zivazivu
