/*
 * Plays the authorisation-code flow with PKCE in two steps that share m_grants. authorize() checks
 * the request, stores a grant under a fresh random code and redirects with that code; token()
 * looks the grant up, checks the redirect address and the verifier against it, and trades it for
 * an identity token. A code works for one exchange, because token() removes the grant before it
 * answers. Requests that fail a check end in an HttpError with status 400.
 */
#include "standin/google_authorization.h"

#include "standin/json_io.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace zivazivu::standin {
namespace {

// Must match an entry of kAccounts: token() looks the address up there and answers 400 for one it
// can't find.
constexpr const char* kDemoEmail = "demo@zivazivu.test";

struct GoogleAccount {
    const char* email;
    const char* sub;
    const char* name;
};
constexpr GoogleAccount kAccounts[] = {
    {"demo@zivazivu.test", "104857300000000000001", "Ana Popescu"},
    {"demo2@zivazivu.test", "104857300000000000002", "Mihai Ionescu"},
};

QString parameter(const std::vector<http::QueryItem>& items, QStringView name) {
    // The first match wins; a missing parameter and an empty one both come back as an empty
    // string.
    for (const auto& [key, value] : items) {
        if (key == name)
            return value;
    }
    return {};
}

QByteArray base64Url(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool isLoopback(const QUrl& url) {
    const QHostAddress host(url.host());
    return url.scheme() == u"http" && !host.isNull() && host.isLoopback();
}

QByteArray idToken(const GoogleAccount& account, const QString& clientId) {
    const boost::json::object payload{{"iss", "https://accounts.google.com"},
                                      {"aud", toJson(clientId)},
                                      {"sub", account.sub},
                                      {"email", account.email},
                                      {"email_verified", true},
                                      {"name", account.name}};
    // The signature part is empty, so the token ends in a dot.
    return base64Url(R"({"alg":"none","typ":"JWT"})") + '.' +
           base64Url(QByteArray::fromStdString(boost::json::serialize(payload))) + '.';
}

} // namespace

void GoogleAuthorization::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/o/oauth2/v2/auth"),
               [this](http::Exchange& exchange, const PathParams&) { authorize(exchange); });
    router.add("POST", QStringLiteral("/token"),
               [this](http::Exchange& exchange, const PathParams&) { token(exchange); });
}

void GoogleAuthorization::authorize(http::Exchange& exchange) {
    const auto& query = exchange.request().query;
    const QUrl redirect(parameter(query, u"redirect_uri"));
    // Only the desktop's loopback listener may receive a code.
    if (!isLoopback(redirect))
        throw HttpError(400, {{"error", "invalid_request"}, {"error_description", "redirect_uri"}});
    if (parameter(query, u"code_challenge_method") != u"S256" ||
        parameter(query, u"code_challenge").isEmpty())
        throw HttpError(400,
                        {{"error", "invalid_request"}, {"error_description", "code_challenge"}});
    const QString hint = parameter(query, u"login_hint");
    const QString code = QString::number(QRandomGenerator::system()->generate64(), 36);
    // The hint isn't checked here: an unknown address gets a code too, and token() refuses it
    // later.
    m_grants.insert(code, {parameter(query, u"code_challenge"), redirect.toString(),
                           parameter(query, u"client_id"),
                           hint.isEmpty() ? QString::fromLatin1(kDemoEmail) : hint});
    QUrl back = redirect;
    QUrlQuery answer(redirect);
    answer.addQueryItem(QStringLiteral("code"), code);
    // Encoded beforehand because QUrlQuery leaves a plus sign alone, which form decoding reads as
    // a space: a+b travels as a%2Bb.
    answer.addQueryItem(QStringLiteral("state"),
                        QString::fromLatin1(QUrl::toPercentEncoding(parameter(query, u"state"))));
    back.setQuery(answer);
    exchange.respond(302, {{"Location", back.toEncoded()}});
}

void GoogleAuthorization::token(http::Exchange& exchange) {
    const std::vector<http::QueryItem> form = http::parseQuery(exchange.request().body);
    const auto grant = m_grants.find(parameter(form, u"code"));
    if (grant == m_grants.end() || parameter(form, u"redirect_uri") != grant->redirectUri)
        throw HttpError(400, {{"error", "invalid_grant"}});
    const QByteArray verifier = parameter(form, u"code_verifier").toLatin1();
    // S256 compares the unpadded base64url text of the verifier's SHA-256, 43 characters for 32
    // bytes. On a mismatch the grant stays, so the same code can be tried again.
    if (base64Url(QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)) !=
        grant->challenge.toLatin1())
        throw HttpError(400, {{"error", "invalid_grant"}, {"error_description", "code_verifier"}});
    // Copied first, since erase() invalidates the iterator and the email and client id are still
    // needed.
    const Grant used = *grant;
    m_grants.erase(grant);
    for (const GoogleAccount& account : kAccounts) {
        if (used.email == QLatin1String(account.email)) {
            respondJson(
                exchange, 200,
                {{"access_token", "standin-google-access"},
                 {"token_type", "Bearer"},
                 {"expires_in", 3599},
                 {"id_token", toJson(QString::fromLatin1(idToken(account, used.clientId)))}});
            return;
        }
    }
    throw HttpError(400, {{"error", "invalid_grant"}, {"error_description", "unknown account"}});
}

} // namespace zivazivu::standin
