// Platform tokens as a client's credentials: renewed shortly before they
// run out and once after a 401, with one shared refresh at a time.
#pragma once

#include "zivazivu_sdk/src/oauth_tokens.h"
#include "zivazivu_sdk/src/shared_result.h"
#include "zivazivu_sdk/src/zivazivu_auth.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

namespace zivazivu::sdk {

class OAuthTokenAuth final : public ZivazivuAuth {
public:
    using Refresher = std::function<QCoro::Task<OAuthTokens>(QString refreshToken)>;

    OAuthTokenAuth(QString accessToken, std::optional<QString> refreshToken, QDateTime expiresAt,
                   Refresher refresher, std::function<QDateTime()> now);

    // A failed refresh reaches the caller.
    QCoro::Task<QString> token() override;
    // False when there is nothing to renew with or the refresh failed.
    QCoro::Task<bool> recover() override;

    const QDateTime& expiresAt() const { return m_expiresAt; }

private:
    bool expiringSoon() const;
    QCoro::Task<void> refresh();

    QString m_accessToken;
    std::optional<QString> m_refreshToken;
    QDateTime m_expiresAt;
    std::optional<SharedResult<OAuthTokens>> m_refreshInFlight;
    Refresher m_refresher;
    std::function<QDateTime()> m_now;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zivazivu::sdk
