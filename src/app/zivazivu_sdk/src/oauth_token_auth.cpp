/*
 * Hands out the access token and renews it through the given refresher, either shortly before it
 * expires or when a caller asks for recovery. Callers that need a renewal at the same time share
 * one running request, and each then stores its result. The shared request is forgotten once done,
 * so a later need starts a new one.
 */
#include "zivazivu_sdk/src/oauth_token_auth.h"

#include <memory>

namespace zivazivu::sdk {
namespace {
// A token that expires at 12:00:00 is renewed once the clock is past 11:59:00.
constexpr qint64 kRenewAheadSeconds = 60;
}

OAuthTokenAuth::OAuthTokenAuth(QString accessToken, std::optional<QString> refreshToken,
                               QDateTime expiresAt, Refresher refresher,
                               std::function<QDateTime()> now)
    : m_accessToken(std::move(accessToken))
    , m_refreshToken(std::move(refreshToken))
    , m_expiresAt(std::move(expiresAt))
    , m_refresher(std::move(refresher))
    , m_now(std::move(now)) {}

bool OAuthTokenAuth::expiringSoon() const {
    return m_now() > m_expiresAt.addSecs(-kRenewAheadSeconds);
}

QCoro::Task<QString> OAuthTokenAuth::token() {
    // Without a refresh token the current access token is returned as it is, even after its
    // expiry.
    if (expiringSoon() && m_refreshToken) {
        auto pending = refresh();
        co_await std::move(pending);
    }
    co_return QString(m_accessToken);
}

// Renews whatever the expiry time says. A failed renewal is reported as false and its exception
// goes no further, while token() lets it through.
QCoro::Task<bool> OAuthTokenAuth::recover() {
    if (!m_refreshToken)
        co_return false;
    bool renewed = true;
    try {
        auto pending = refresh();
        co_await std::move(pending);
    } catch (...) {
        renewed = false;
    }
    co_return renewed;
}

QCoro::Task<void> OAuthTokenAuth::refresh() {
    std::optional<SharedResult<OAuthTokens>> shared = m_refreshInFlight;
    if (!shared) {
        shared.emplace(m_refresher(*m_refreshToken));
        m_refreshInFlight = shared;
        // The strategy may be gone when a refresh nobody waits for ends.
        std::weak_ptr<bool> alive = m_alive;
        shared->onDone([this, alive, started = *shared] {
            // Clears the slot only if it still holds the request that ended, so that a newer one
            // is not dropped.
            if (alive.lock() && m_refreshInFlight && m_refreshInFlight->sameAs(started))
                m_refreshInFlight.reset();
        });
    }
    auto waiting = shared->wait();
    const OAuthTokens tokens = co_await std::move(waiting);
    m_accessToken = tokens.accessToken;
    // An answer without a refresh token leaves the old one in use.
    if (tokens.refreshToken)
        m_refreshToken = tokens.refreshToken;
    m_expiresAt = tokens.expiresAt();
}

} // namespace zivazivu::sdk
