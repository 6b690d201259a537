/*
 * Wraps each provider operation in a coroutine that builds an address and a body, posts them
 * through call() and reads the answer into a value. The four sign-in operations differ only in
 * name and fields and go through accounts(); update, lookup and refresh call call() directly,
 * since their answers or encodings differ. The status check sits in call() alone, so the readers
 * see nothing but successful answers. Callers can take a caught failure through providerMessage()
 * and then sdkCode() to get a stable code.
 */
#include "core/auth/identity_toolkit.h"

#include "core/deployment_settings.h"
#include "zivazivu_sdk/src/json_text.h"

#include <QHash>
#include <QUrlQuery>

#include <boost/json/serialize.hpp>

namespace zivazivu {
namespace {

constexpr TransferLimits kIdentityLimits{std::chrono::seconds(30), std::chrono::seconds(30),
                                         std::chrono::seconds(30), 0};

// setQuery replaces the whole query, so a query already on the address would be lost. The address
// is taken by value and the caller's copy stays as it was.
QUrl withKey(QUrl url) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), DeploymentSettings::instance().webApiKey);
    url.setQuery(query);
    return url;
}

} // namespace

// A failure need not carry a response, so that is tested before the body is read.
QString IdentityToolkit::providerMessage(const HttpFailure& failure) {
    return failure.response() ? providerMessageOf(failure.response()->body) : QString();
}

// Messages are matched by their first word, and the keys must be written exactly as the provider
// sends them, since the lookup is case-sensitive. The table is built once, on the first call, and
// holds the codes that cannot be derived by rule as well as some that could.
QString IdentityToolkit::sdkCode(const QString& providerMessage) {
    static const QHash<QString, QString> codes{
        {QStringLiteral("USER_DISABLED"), QStringLiteral("user-disabled")},
        {QStringLiteral("USER_NOT_FOUND"), QStringLiteral("user-not-found")},
        {QStringLiteral("TOKEN_EXPIRED"), QStringLiteral("user-token-expired")},
        {QStringLiteral("INVALID_REFRESH_TOKEN"), QStringLiteral("invalid-user-token")},
        {QStringLiteral("INVALID_ID_TOKEN"), QStringLiteral("invalid-user-token")},
        {QStringLiteral("INVALID_IDP_RESPONSE"), QStringLiteral("invalid-credential")},
        {QStringLiteral("INVALID_GRANT_TYPE"), QStringLiteral("invalid-credential")},
        {QStringLiteral("MISSING_REFRESH_TOKEN"), QStringLiteral("invalid-credential")},
        {QStringLiteral("PROJECT_NUMBER_MISMATCH"), QStringLiteral("user-mismatch")},
        {QStringLiteral("EMAIL_EXISTS"), QStringLiteral("email-already-in-use")},
        {QStringLiteral("WEAK_PASSWORD"), QStringLiteral("weak-password")},
        {QStringLiteral("INVALID_EMAIL"), QStringLiteral("invalid-email")},
        {QStringLiteral("OPERATION_NOT_ALLOWED"), QStringLiteral("operation-not-allowed")},
    };
    // "TOKEN_EXPIRED : detail" carries a detail after the code.
    const QString head = providerMessage.section(u' ', 0, 0).section(u':', 0, 0).trimmed();
    // "TOKEN_EXPIRED : detail" is cut to "TOKEN_EXPIRED" and found as "user-token-expired". The
    // cut at the colon serves messages without a space before it, such as "TOKEN_EXPIRED:detail".
    // A head outside the table, say "QUOTA_EXCEEDED", becomes "quota-exceeded", and an empty
    // message gives an empty code.
    return codes.value(head, head.toLower().replace(u'_', u'-'));
}

// The parameters are taken by value because the coroutine may outlive the caller's temporaries
// while it is suspended; a reference could dangle after the first co_await.
QCoro::Task<boost::json::object> IdentityToolkit::call(QUrl url, QByteArray body,
                                                       QByteArray contentType) {
    Outgoing outgoing{"POST", QNetworkRequest(url), std::move(body)};
    outgoing.request.setRawHeader("Content-Type", contentType);
    const HttpResponse response = co_await m_network.send(std::move(outgoing), kIdentityLimits);
    // Any status outside 200 to 299 becomes an exception here, redirects included, before the body
    // is required to be an object.
    if (response.status < 200 || response.status > 299) {
        // Built first with a general text, because providerMessage() reads from a failure. If the
        // provider gave a message, a second failure carries that as its text; both hold the
        // response, so status and body reach the caller either way.
        HttpFailure failure(
            HttpFailure::Kind::BadResponse,
            QStringLiteral("The identity service answered with status %1.").arg(response.status),
            response);
        const QString message = providerMessage(failure);
        if (!message.isEmpty())
            throw HttpFailure(HttpFailure::Kind::BadResponse, message, response);
        throw failure;
    }
    co_return requireObject(response);
}

// The operation is kept as a bare pointer across the suspension, so pass a string literal or other
// text that lives as long as the task. It is appended after the colon: "signUp" gives the path
// "/v1/accounts:signUp".
QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::accounts(const char* operation,
                                                               boost::json::object body) {
    const QUrl url = withKey(joinUrl(DeploymentSettings::instance().identityToolkit,
                                     QStringLiteral("/v1/accounts:") + QLatin1String(operation)));
    const boost::json::object answer = co_await call(
        url, QByteArray::fromStdString(boost::json::serialize(body)), "application/json");
    co_return signInFromAnswer(answer);
}

QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::signInWithPassword(QString email,
                                                                         QString password) {
    // Not a coroutine itself: the task from accounts() is handed straight on. The body is built
    // before the call and owned by that task, so email and password may go when this returns. The
    // three operations below work the same way.
    return accounts("signInWithPassword", {{"email", sdk::toJson(email)},
                                           {"password", sdk::toJson(password)},
                                           {"returnSecureToken", true}});
}

QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::signInWithCustomToken(QString token) {
    return accounts("signInWithCustomToken",
                    {{"token", sdk::toJson(token)}, {"returnSecureToken", true}});
}

QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::signInWithIdp(QString postBody,
                                                                    QString requestUri) {
    return accounts("signInWithIdp", {{"postBody", sdk::toJson(postBody)},
                                      {"requestUri", sdk::toJson(requestUri)},
                                      {"returnSecureToken", true}});
}

QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::signUp(QString email, QString password) {
    return accounts("signUp", {{"email", sdk::toJson(email)},
                               {"password", sdk::toJson(password)},
                               {"returnSecureToken", true}});
}

QCoro::Task<void> IdentityToolkit::setDisplayName(QString idToken, QString displayName) {
    const QUrl url = withKey(joinUrl(DeploymentSettings::instance().identityToolkit,
                                     QStringLiteral("/v1/accounts:update")));
    // With returnSecureToken false no new tokens are asked for, so this cannot go through
    // accounts(), whose reader throws when the identity token is absent.
    const boost::json::object body{{"idToken", sdk::toJson(idToken)},
                                   {"displayName", sdk::toJson(displayName)},
                                   {"returnSecureToken", false}};
    // The answer is dropped, but the wait is needed: it is what brings a refusal to the caller as
    // an exception.
    co_await call(url, QByteArray::fromStdString(boost::json::serialize(body)), "application/json");
}

QCoro::Task<AuthUser> IdentityToolkit::lookup(QString idToken) {
    const QUrl url = withKey(joinUrl(DeploymentSettings::instance().identityToolkit,
                                     QStringLiteral("/v1/accounts:lookup")));
    const boost::json::object body{{"idToken", sdk::toJson(idToken)}};
    const boost::json::object answer = co_await call(
        url, QByteArray::fromStdString(boost::json::serialize(body)), "application/json");
    co_return accountFromLookup(answer);
}

// Unlike the other operations this one posts a form, to the Secure Token host, and its answer
// needs renewalFromAnswer() for the different key names.
QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::refresh(QString refreshToken) {
    const QUrl url =
        withKey(joinUrl(DeploymentSettings::instance().secureToken, QStringLiteral("/v1/token")));
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    // Encoded by hand because QUrlQuery leaves a '+' as it is, and a form decoder would turn it
    // into a space and so change the token.
    form.addQueryItem(QStringLiteral("refresh_token"),
                      QString::fromLatin1(QUrl::toPercentEncoding(refreshToken)));
    const boost::json::object answer = co_await call(
        url, form.toString(QUrl::FullyEncoded).toUtf8(), "application/x-www-form-urlencoded");
    co_return renewalFromAnswer(answer);
}

} // namespace zivazivu
