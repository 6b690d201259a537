/*
 * Opens platform connections and keeps them by person. forProfile answers from the stored handles
 * or the recent failure times, and otherwise waits for resolve, which runs connect and files a
 * handle or a failure time. connect asks the directory for the address, checks the host, exchanges
 * the identity token for platform tokens and builds the client. The directory has to be installed
 * first, or forProfile yields none. Sign-out empties both maps and moves the generation on, so
 * that an attempt still running discards its result.
 */
#include "core/platform/platform_session.h"

#include "core/auth/firebase_auth_service.h"
#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/error_text.h"
#include "core/platform/single_flight.h"
#include "core/url_launcher.h"
#include "zivazivu_sdk/src/oauth_flow.h"
#include "zivazivu_sdk/src/oauth_token_auth.h"

#include <QDebug>

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

constexpr qint64 kRefusedForSeconds = 60;

std::unique_ptr<PlatformSession>& slot() {
    static std::unique_ptr<PlatformSession> session;
    return session;
}

PlatformDirectory& directory() {
    static PlatformDirectory installed;
    return installed;
}

sdk::ZivazivuRuntime runtime(std::chrono::milliseconds timeout) {
    // Time and sleep go through Clock at each call, so a clock replaced later is followed by
    // clients already built.
    sdk::ZivazivuRuntime r = sdk::ZivazivuRuntime::standard();
    r.now = [] { return Clock::instance().now().toLocalTime(); };
    r.sleep = [](std::chrono::milliseconds delay) { return Clock::instance().sleep(delay); };
    r.timeout = timeout;
    return r;
}

} // namespace

PlatformSession& PlatformSession::instance() {
    if (!slot())
        slot().reset(new PlatformSession());
    return *slot();
}

void PlatformSession::setDirectory(PlatformDirectory installed) {
    directory() = std::move(installed);
}

void PlatformSession::reset() {
    // The old session's clients are closed before the session itself is replaced.
    if (slot())
        slot()->clear();
    slot().reset(new PlatformSession());
}

PlatformSession::PlatformSession() {
    // Every sign-out, the refused session's included, ends the connections.
    QObject::connect(&FirebaseAuthService::instance(), &FirebaseAuthService::signedOut,
                     &FirebaseAuthService::instance(), [] {
                         // Looked up through slot() instead of a captured this, so the handler
                         // stays valid after a reset and clears whichever session is current.
                         if (slot())
                             slot()->clear();
                     });
}

QCoro::Task<std::optional<PlatformHandle>>
PlatformSession::forProfile(std::optional<qint64> profileId) {
    const PlatformDirectory& people = directory();
    if (!people.activeProfile || !people.isLinked || !people.address)
        co_return std::nullopt;
    if (!profileId)
        profileId = people.activeProfile();
    if (!profileId)
        co_return std::nullopt;
    const qint64 id = *profileId;
    // Tested before the stored handles, so a person who has become linked gets none even when a
    // handle from earlier is still kept.
    if (people.isLinked(id))
        co_return std::nullopt;
    // The copy shares its client with the stored handle, so clear closes it for those who hold a
    // copy too.
    if (const auto handle = m_handles.find(id); handle != m_handles.end())
        co_return PlatformHandle(handle->second);
    // After a failure at 12:00:00 a call at 12:00:59 gets none at once, and one at 12:01:00 tries
    // again.
    if (const auto failed = m_failureTimes.find(id);
        failed != m_failureTimes.end() &&
        Clock::instance().now() < failed->second.addSecs(kRefusedForSeconds))
        co_return std::nullopt;
    const Resolve shared = singleFlight<qint64, std::optional<PlatformHandle>>(
        m_resolves, id, [this, id] { return resolve(id); });
    auto waiting = shared.wait();
    std::optional<PlatformHandle> handle = co_await std::move(waiting);
    co_return handle;
}

QCoro::Task<std::optional<PlatformHandle>> PlatformSession::resolve(qint64 profileId) {
    // Taken before the first suspension, to be compared once the connection attempt is over.
    const quint64 generation = m_generation;
    std::optional<PlatformHandle> handle;
    std::exception_ptr failure;
    try {
        auto pending = connect(profileId);
        std::optional<PlatformHandle> connected = co_await std::move(pending);
        handle = std::move(connected);
    } catch (...) {
        failure = std::current_exception();
    }
    // This test comes before anything is stored: otherwise a connection of the signed-out account,
    // or its failure time, would be left for the next one.
    if (generation != m_generation) {
        // Signed out meanwhile: the connection belongs to nobody now.
        if (handle)
            handle->client->close();
        co_return std::nullopt;
    }
    if (failure) {
        qDebug().noquote() << u"PlatformSession: platforma nu e disponibilă pentru profilul "_s +
                                  QString::number(profileId) + u": "_s + errorText(failure);
        m_failureTimes.insert_or_assign(profileId, Clock::instance().now());
        co_return std::nullopt;
    }
    // No record on the platform or nobody signed in: asked again next time.
    if (!handle)
        co_return std::nullopt;
    m_handles.insert_or_assign(profileId, *handle);
    // An expired failure time may still be there, since forProfile only compares it and does not
    // remove it.
    m_failureTimes.erase(profileId);
    co_return handle;
}

QCoro::Task<std::optional<PlatformHandle>> PlatformSession::connect(qint64 profileId) {
    // Relies on forProfile having checked that the directory's address function is installed.
    auto asking = directory().address(profileId);
    const PlatformAddress address = co_await std::move(asking);
    if (!address.patient)
        co_return std::nullopt;
    const DeploymentSettings& settings = DeploymentSettings::instance();
    const QString baseUrl = address.baseUrl.value_or(settings.platformServer.toString());
    // The identity token goes only to a platform server the settings name.
    if (!UrlLauncher::isAllowedOn(QUrl(baseUrl), settings.platformHosts))
        throw std::runtime_error(
            "the platform address is not on a host of ZIVAZIVU_PLATFORM_HOSTS");
    auto identity = FirebaseAuthService::instance().getAccessToken();
    const std::optional<QString> identityToken = co_await std::move(identity);
    if (!identityToken)
        co_return std::nullopt;

    const sdk::ZivazivuRuntime clientRuntime = runtime(m_timeout);
    // Shared, because the refresh function below keeps the flow in use long after this coroutine
    // has ended.
    auto flow = std::make_shared<sdk::OAuthFlow>(baseUrl, settings.platformClientId,
                                                 std::make_shared<sdk::PlainHttpClient>(m_timeout),
                                                 clientRuntime.now);
    auto exchange = flow->exchangeIdentity(*identityToken, *address.patient);
    const sdk::OAuthTokens tokens = co_await std::move(exchange);
    auto auth = std::make_shared<sdk::OAuthTokenAuth>(
        tokens.accessToken, tokens.refreshToken, tokens.expiresAt(),
        [flow](QString refreshToken) { return flow->refresh(std::move(refreshToken)); },
        clientRuntime.now);
    // The patient named with the tokens wins over the one in the address.
    co_return PlatformHandle{tokens.patient.value_or(*address.patient),
                             std::make_shared<sdk::Zivazivu>(auth, baseUrl, clientRuntime)};
}

void PlatformSession::clear() {
    for (auto& [id, handle] : m_handles)
        handle.client->close();
    // m_resolves is left alone: attempts under way end by themselves and see the changed
    // generation.
    m_handles.clear();
    m_failureTimes.clear();
    ++m_generation;
}

} // namespace zivazivu
