/*
 * Runs one browser sign-in from start to finish inside authenticate(), a coroutine that suspends
 * first for the browser's redirect and then for the token exchange. Each attempt makes its own
 * verifier and state; the browser carries only the verifier's hash, and the verifier itself goes
 * out with the exchange. The listener has to exist before the authorisation address is built,
 * because its port is part of that address. The network manager and the timeout belong to the one
 * shared instance.
 */
#include "core/auth/google_sign_in.h"

#include "core/auth/auth_error.h"
#include "core/auth/loopback_redirect.h"
#include "core/deployment_settings.h"
#include "core/network/transfer.h"
#include "core/url_launcher.h"
#include "l10n/t.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace zivazivu {
namespace {

constexpr TransferLimits kTokenExchangeLimits{std::chrono::seconds(30), std::chrono::seconds(30),
                                              std::chrono::seconds(30), 0};

// The bound 66 is the number of characters in the table (26 + 26 + 10 + 4), so the terminating NUL
// at index 66 is never drawn; change the two together. All of these characters stand in a URL
// unencoded, which is why callers add the result to a query without formValue.
QString randomText(int length) {
    static constexpr char kUnreserved[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(kUnreserved[QRandomGenerator::system()->bounded(66)]);
    return text;
}

// QUrlQuery takes its items as already encoded. Without this step a '+' in a value would reach a
// form decoder as a space; here "a+b" becomes "a%2Bb".
QString formValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

GoogleSignIn& GoogleSignIn::instance() {
    static GoogleSignIn signIn;
    return signIn;
}

GoogleSignIn::Pkce GoogleSignIn::makePkce() {
    Pkce pkce{randomText(64), {}};
    // The hash is taken over the verifier's text, not over decoded bytes. Its 32 bytes make 43
    // Base64url characters once the padding is dropped, the form that S256 requires.
    pkce.challenge = QString::fromLatin1(
        QCryptographicHash::hash(pkce.verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return pkce;
}

QCoro::Task<QString> GoogleSignIn::authenticate() {
    const DeploymentSettings& settings = DeploymentSettings::instance();
    LoopbackRedirect redirect;
    const Pkce pkce = makePkce();
    const QString state = randomText(32);

    QUrl authorize = settings.googleAuthorize;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), formValue(settings.googleClientId));
    query.addQueryItem(QStringLiteral("redirect_uri"),
                       formValue(redirect.redirectUri().toString()));
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("scope"), formValue(QStringLiteral("openid email profile")));
    query.addQueryItem(QStringLiteral("code_challenge"), pkce.challenge);
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), state);
    authorize.setQuery(query);
    if (!UrlLauncher::open(authorize))
        throw AuthError(QStringLiteral("google-browser-unavailable"), T()->gsiBrowserulNuAPutut());

    const QUrlQuery answer = co_await redirect.wait(m_timeout);
    // Compared before the error and the code are read, so that neither is acted on when the
    // redirect belongs to another attempt.
    if (answer.queryItemValue(QStringLiteral("state")) != state)
        throw AuthError(QStringLiteral("google-state-mismatch"),
                        T()->gsiRaspunsulGoogleNuApartine());
    if (answer.hasQueryItem(QStringLiteral("error")))
        throw AuthError(QStringLiteral("google-sign-in-cancelled"),
                        T()->gsiAutentificareaCuGoogleAFost());
    // Decoded in full because formValue encodes it again below; a code left as "4%2Fx" would go
    // out as "4%252Fx".
    const QString code = answer.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty())
        throw AuthError(QStringLiteral("google-sign-in-cancelled"),
                        T()->gsiAutentificareaCuGoogleAFost());

    QUrlQuery form;
    form.addQueryItem(QStringLiteral("code"), formValue(code));
    form.addQueryItem(QStringLiteral("client_id"), formValue(settings.googleClientId));
    form.addQueryItem(QStringLiteral("code_verifier"), pkce.verifier);
    // Must equal the address in the authorisation request. It does, as redirect lives until the
    // coroutine ends and keeps its port.
    form.addQueryItem(QStringLiteral("redirect_uri"), formValue(redirect.redirectUri().toString()));
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    Outgoing outgoing{"POST", QNetworkRequest(settings.googleToken),
                      form.toString(QUrl::FullyEncoded).toUtf8()};
    outgoing.request.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
    const HttpResponse response =
        co_await transfer(m_network, std::move(outgoing), kTokenExchangeLimits);
    if (response.status < 200 || response.status > 299)
        throw HttpFailure(HttpFailure::Kind::BadResponse,
                          T()->gsiGoogleARefuzatCodul(response.status), response);
    const boost::json::object& tokens = requireObject(response);
    const boost::json::value* idToken = tokens.if_contains("id_token");
    if (!idToken || !idToken->is_string())
        co_return QString();
    co_return QString::fromUtf8(idToken->as_string().data(),
                                static_cast<qsizetype>(idToken->as_string().size()));
}

} // namespace zivazivu
