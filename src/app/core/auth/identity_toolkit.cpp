#include "core/auth/identity_toolkit.h"

#include "core/deployment_settings.h"
#include "core/network/transfer.h"
#include "zivazivu_sdk/src/json_text.h"

#include <QHash>
#include <QUrlQuery>

#include <boost/json/serialize.hpp>

namespace zivazivu {
namespace {

constexpr TransferLimits kLimits{std::chrono::seconds(30), std::chrono::seconds(30),
                                 std::chrono::seconds(30), 0};

QString text(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    if (!value || !value->is_string())
        return {};
    return sdk::fromJson(value->as_string());
}

QUrl withKey(QUrl url) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("key"), DeploymentSettings::instance().webApiKey);
    url.setQuery(query);
    return url;
}

// The provider gives lifetimes as decimal text; a missing or odd one is a
// failure of the answer, not a session without end.
qint64 lifetime(const boost::json::object& answer, std::string_view key) {
    bool ok = false;
    const qint64 seconds = text(answer, key).toLongLong(&ok);
    if (!ok || seconds <= 0)
        throw HttpFailure(HttpFailure::Kind::BadResponse,
                          QStringLiteral("The sign-in answer has no token lifetime."));
    return seconds;
}

IdentityToolkit::SignIn signInFrom(const boost::json::object& answer) {
    IdentityToolkit::SignIn result{
        text(answer, "idToken"), text(answer, "refreshToken"), 0,
        text(answer, "localId"), text(answer, "email"),        text(answer, "displayName")};
    if (result.idToken.isEmpty())
        throw HttpFailure(HttpFailure::Kind::BadResponse,
                          QStringLiteral("The sign-in answer has no identity token."));
    result.expiresIn = lifetime(answer, "expiresIn");
    return result;
}

} // namespace

QString IdentityToolkit::providerMessage(const HttpFailure& failure) {
    if (!failure.response() || !failure.response()->body.is_object())
        return {};
    const boost::json::value* error = failure.response()->body.as_object().if_contains("error");
    if (!error || !error->is_object())
        return {};
    return text(error->as_object(), "message");
}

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
    return codes.value(head, head.toLower().replace(u'_', u'-'));
}

QCoro::Task<boost::json::object> IdentityToolkit::call(QUrl url, QByteArray body,
                                                       QByteArray contentType) {
    Outgoing outgoing{"POST", QNetworkRequest(url), std::move(body)};
    outgoing.request.setRawHeader("Content-Type", contentType);
    const HttpResponse response = co_await transfer(m_network, std::move(outgoing), kLimits);
    if (response.status < 200 || response.status > 299) {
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

QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::accounts(const char* operation,
                                                               boost::json::object body) {
    const QUrl url = withKey(joinUrl(DeploymentSettings::instance().identityToolkit,
                                     QStringLiteral("/v1/accounts:") + QLatin1String(operation)));
    const boost::json::object answer = co_await call(
        url, QByteArray::fromStdString(boost::json::serialize(body)), "application/json");
    co_return signInFrom(answer);
}

QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::signInWithPassword(QString email,
                                                                         QString password) {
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
    const boost::json::object body{{"idToken", sdk::toJson(idToken)},
                                   {"displayName", sdk::toJson(displayName)},
                                   {"returnSecureToken", false}};
    co_await call(url, QByteArray::fromStdString(boost::json::serialize(body)), "application/json");
}

QCoro::Task<AuthUser> IdentityToolkit::lookup(QString idToken) {
    const QUrl url = withKey(joinUrl(DeploymentSettings::instance().identityToolkit,
                                     QStringLiteral("/v1/accounts:lookup")));
    const boost::json::object body{{"idToken", sdk::toJson(idToken)}};
    const boost::json::object answer = co_await call(
        url, QByteArray::fromStdString(boost::json::serialize(body)), "application/json");
    const boost::json::value* users = answer.if_contains("users");
    if (!users || !users->is_array() || users->as_array().empty() ||
        !users->as_array().front().is_object())
        throw HttpFailure(HttpFailure::Kind::BadResponse,
                          QStringLiteral("The identity service does not know this account."));
    const boost::json::object& user = users->as_array().front().as_object();
    co_return AuthUser{text(user, "localId"), text(user, "email"), text(user, "displayName")};
}

QCoro::Task<IdentityToolkit::SignIn> IdentityToolkit::refresh(QString refreshToken) {
    const QUrl url =
        withKey(joinUrl(DeploymentSettings::instance().secureToken, QStringLiteral("/v1/token")));
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
    form.addQueryItem(QStringLiteral("refresh_token"),
                      QString::fromLatin1(QUrl::toPercentEncoding(refreshToken)));
    const boost::json::object answer = co_await call(
        url, form.toString(QUrl::FullyEncoded).toUtf8(), "application/x-www-form-urlencoded");
    SignIn result{text(answer, "id_token"),
                  text(answer, "refresh_token"),
                  0,
                  text(answer, "user_id"),
                  {},
                  {}};
    if (result.idToken.isEmpty())
        throw HttpFailure(HttpFailure::Kind::BadResponse,
                          QStringLiteral("The token refresh gave no identity token."));
    result.expiresIn = lifetime(answer, "expires_in");
    co_return result;
}

} // namespace zivazivu
