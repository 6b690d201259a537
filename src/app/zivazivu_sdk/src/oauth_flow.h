// The platform's token endpoint: the identity token of the signed-in user
// exchanged for platform tokens of one patient, and their renewal.
#pragma once

#include "zivazivu_sdk/src/oauth_tokens.h"
#include "zivazivu_sdk/src/plain_http.h"

#include <QCoroTask>
#include <QDateTime>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zivazivu::sdk {

class OAuthFlow {
public:
    OAuthFlow(QString baseUrl, QString clientId, std::shared_ptr<PlainHttpClient> http,
              std::function<QDateTime()> now);

    QCoro::Task<OAuthTokens> exchangeIdentity(QString identityToken, QString patientId);
    QCoro::Task<OAuthTokens> refresh(QString refreshToken);

private:
    using Form = std::vector<std::pair<QString, QString>>;
    // Failures: ZivazivuException for any status but 200, JsonFormatError
    // for a body that is not JSON, JsonTypeError for tokens of the wrong
    // shape, TransportError when no answer came.
    QCoro::Task<OAuthTokens> token(Form form);

    QString m_baseUrl;
    QString m_clientId;
    std::shared_ptr<PlainHttpClient> m_http;
    std::function<QDateTime()> m_now;
};

} // namespace zivazivu::sdk
