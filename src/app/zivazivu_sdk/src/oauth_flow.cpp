/*
 * Obtains platform tokens by posting forms to the token endpoint. The identity exchange and the
 * renewal differ only in the fields they send; one shared routine adds the client id, sends the
 * request, decodes and parses the answer, and turns it into tokens or an exception. No tokens are
 * stored here, so the caller keeps the result. The object must outlive a running request, because
 * its clock is read after the answer arrives.
 */
#include "zivazivu_sdk/src/oauth_flow.h"

#include "zivazivu_sdk/src/json_text.h"
#include "zivazivu_sdk/src/zivazivu_exception.h"

#include <boost/json/parse.hpp>

#include <QStringDecoder>
#include <QUrl>

namespace zivazivu::sdk {

using namespace Qt::StringLiterals;
namespace {

QByteArray formBody(const std::vector<std::pair<QString, QString>>& form) {
    QByteArray body;
    for (const auto& [key, value] : form) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

// The body as text in the charset the answer declares (UTF-8 otherwise).
QString bodyText(const PlainResponse& response) {
    const QByteArray type = response.header("content-type").value_or(QByteArray()).toLower();
    QByteArray charset = "utf-8";
    // The 8 skips "charset=". From 'application/json; charset="ISO-8859-1"', lowered above, this
    // leaves 'iso-8859-1' once the quotes are removed.
    if (const qsizetype at = type.indexOf("charset="); at >= 0)
        charset = type.mid(at + 8).split(';').front().trimmed().replace('"', "");
    QStringDecoder decoder(charset.constData());
    // A charset Qt has no decoder for is read as UTF-8 instead of failing the request.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(response.body);
}

} // namespace

OAuthFlow::OAuthFlow(QString baseUrl, QString clientId, std::shared_ptr<PlainHttpClient> http,
                     std::function<QDateTime()> now)
    : m_baseUrl(std::move(baseUrl))
    , m_clientId(std::move(clientId))
    , m_http(std::move(http))
    , m_now(std::move(now)) {}

QCoro::Task<OAuthTokens> OAuthFlow::exchangeIdentity(QString identityToken, QString patientId) {
    auto pending = token({
        {u"grant_type"_s, u"urn:zivazivu:params:oauth:grant-type:identity"_s},
        {u"subject_token"_s, identityToken},
        {u"scope"_s, u"patient/*.cruds offline_access"_s},
        {u"patient"_s, patientId},
    });
    OAuthTokens tokens = co_await std::move(pending);
    co_return tokens;
}

QCoro::Task<OAuthTokens> OAuthFlow::refresh(QString refreshToken) {
    auto pending =
        token({{u"grant_type"_s, u"refresh_token"_s}, {u"refresh_token"_s, refreshToken}});
    OAuthTokens tokens = co_await std::move(pending);
    co_return tokens;
}

// The form is taken by value: the coroutine owns it and can append to it.
QCoro::Task<OAuthTokens> OAuthFlow::token(Form form) {
    form.emplace_back(u"client_id"_s, m_clientId);
    const HeaderList headers{
        {"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"},
        {"Accept", "application/json"},
    };
    auto exchange =
        m_http->send("POST", QUrl(m_baseUrl + u"/oauth/token"_s), headers, formBody(form));
    const PlainResponse response = co_await std::move(exchange);
    const QString text = bodyText(response);
    std::optional<boost::json::value> json;
    // An empty body is no error yet: with a failure status it still becomes a ZivazivuException,
    // just without details from JSON.
    if (!text.isEmpty()) {
        boost::system::error_code error;
        const QByteArray utf8 = text.toUtf8();
        // Parsing comes before the look at the status, so an HTML page sent with status 502 ends
        // in JsonFormatError. Text is encoded again because the parser expects UTF-8, whatever
        // charset the answer had.
        boost::json::value parsed = boost::json::parse(
            std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), error);
        if (error)
            throw JsonFormatError("the token endpoint's answer is not JSON: " + error.message());
        json = std::move(parsed);
    }
    // Exactly 200 counts as success; 201 or 204 would go to the exception below.
    if (response.status == 200) {
        if (!json)
            throw JsonTypeError("the token endpoint's answer is empty");
        // The clock is read after the answer came, not when the request was sent.
        co_return OAuthTokens::fromJson(requireObject(*json, "the token answer"), m_now());
    }
    const std::optional<QByteArray> requestId = response.header("zivazivu-request-id");
    // The request id travels with the error when the answer has one.
    throw ZivazivuException::fromResponse(
        response.status, json,
        requestId ? std::optional<QString>(QString::fromUtf8(*requestId)) : std::nullopt);
}

} // namespace zivazivu::sdk
