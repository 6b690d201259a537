/*
 * Builds the two process-wide clients lazily and gives both the same identity sources. Each client
 * sits in a function-local static that instance() or aiInstance() fills when it is empty. The
 * deployment settings and time-outs are read at that moment, so later changes reach a client only
 * after reset().
 */
#include "core/network/dio_client.h"

#include "core/auth/firebase_auth_service.h"
#include "core/deployment_settings.h"
#include "core/network/active_profile_source.h"
#include "core/sync/live_sync_client_id.h"

#include <memory>

namespace zivazivu {
namespace {

struct Timeouts {
    std::chrono::milliseconds connect{30'000};
    std::chrono::milliseconds send{30'000};
    std::chrono::milliseconds receive{60'000};
};

Timeouts& timeouts() {
    static Timeouts value;
    return value;
}

std::unique_ptr<HttpClient>& appClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

std::unique_ptr<HttpClient>& aiClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

std::unique_ptr<HttpClient> build(const QUrl& base, bool h2c) {
    HttpClientOptions options;
    options.baseUrl = base;
    options.http2PriorKnowledge = h2c;
    options.connectTimeout = timeouts().connect;
    options.sendTimeout = timeouts().send;
    options.receiveTimeout = timeouts().receive;
    // The identity is passed as functions, not values, so a client that lives long asks for the
    // current token and profile at each request.
    RequestIdentity identity{
        [](bool forceRefresh) {
            return FirebaseAuthService::instance().getAccessToken(forceRefresh);
        },
        &ActiveProfileSource::current,
        [] { return LiveSyncClientId::get(); },
    };
    return std::make_unique<HttpClient>(std::move(options), std::move(identity));
}

} // namespace

HttpClient& DioClient::instance() {
    if (!appClient())
        appClient() = build(DeploymentSettings::instance().appServer,
                            DeploymentSettings::instance().appServerH2c);
    return *appClient();
}

HttpClient& DioClient::aiInstance() {
    // Prior-knowledge HTTP/2 is a setting of the app server alone.
    if (!aiClient())
        aiClient() = build(DeploymentSettings::instance().aiServer, false);
    return *aiClient();
}

// Destroys both clients, so references obtained earlier must not be used afterwards; the time-outs
// stay as set.
void DioClient::reset() {
    appClient().reset();
    aiClient().reset();
}

void DioClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds send,
                            std::chrono::milliseconds receive) {
    // Clients that exist already keep their own copy of the old values.
    timeouts() = {connect, send, receive};
}

QUrl NetworkConfig::ai() {
    return joinUrl(DeploymentSettings::instance().aiServer, QStringLiteral("/ai/chat/stream"));
}

} // namespace zivazivu
