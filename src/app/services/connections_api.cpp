/*
 * Runs the consent operations of the signed-in user through the platform SDK. Each one gets a
 * client from openClient(), puts it under a ClientCloser and then awaits its calls one at a time.
 * A failure at any step leaves as an exception, and the closer still runs if a client had been
 * opened.
 */
#include "services/connections_api.h"

#include "core/auth/firebase_auth_service.h"
#include "core/deployment_settings.h"
#include "zivazivu_sdk/src/zivazivu.h"

#include <memory>

namespace zivazivu {

namespace {

// Closes the client however the operation ends.
class ClientCloser {
public:
    explicit ClientCloser(sdk::Zivazivu& client)
        : m_client(client) {}
    // A copy would close the same client a second time.
    ClientCloser(const ClientCloser&) = delete;
    ClientCloser& operator=(const ClientCloser&) = delete;
    ~ClientCloser() { m_client.close(); }

private:
    // Not owned: the client must outlive the closer.
    sdk::Zivazivu& m_client;
};

// A missing and an empty token are treated alike. The exception comes before a client exists, so
// there is nothing to close, and the caller meets it at its co_await.
QCoro::Task<std::unique_ptr<sdk::Zivazivu>> openClient() {
    const std::optional<QString> token = co_await FirebaseAuthService::instance().getAccessToken();
    if (!token || token->isEmpty())
        throw NotSignedIn();
    co_return std::make_unique<sdk::Zivazivu>(
        sdk::ZivazivuAuth::bearer(*token),
        DeploymentSettings::instance().platformServer.toString(QUrl::StripTrailingSlash));
}

// Copies the matching grants in their existing order. As own() and others() pass opposite flags,
// each grant lands in exactly one of them: creator, other, creator splits into two and one.
std::vector<sdk::GrantInfo> grantsWhere(const std::vector<sdk::GrantInfo>& grants, bool byCreator) {
    std::vector<sdk::GrantInfo> kept;
    for (const sdk::GrantInfo& grant : grants)
        if (grant.byCreator() == byCreator)
            kept.push_back(grant);
    return kept;
}

} // namespace

std::vector<sdk::GrantInfo> ConnectionRecord::own() const {
    return grantsWhere(grants, true);
}

std::vector<sdk::GrantInfo> ConnectionRecord::others() const {
    return grantsWhere(grants, false);
}

QCoro::Task<std::vector<ConnectionRecord>> ConnectionsApi::load(QString languageCode) {
    auto opening = openClient();
    const std::unique_ptr<sdk::Zivazivu> client = co_await std::move(opening);
    // Declared after the client, so it is destroyed first and close() still has a live object.
    const ClientCloser closer(*client);
    auto listing = client->me.patients();
    std::vector<sdk::MyPatient> patients = co_await std::move(listing);
    std::vector<ConnectionRecord> records;
    // Three patients mean four requests in all. If one of them fails, the records gathered so far
    // are lost with the exception.
    for (sdk::MyPatient& patient : patients) {
        auto reading = client->me.grants(patient.id, languageCode);
        std::vector<sdk::GrantInfo> grants = co_await std::move(reading);
        // The patient is moved only now, because its id was needed for the grants request.
        records.push_back({std::move(patient), std::move(grants)});
    }
    co_return records;
}

// Records loaded earlier still contain the grant; only a new load() shows the change.
QCoro::Task<void> ConnectionsApi::revoke(QString patientId, QString grantId) {
    auto opening = openClient();
    const std::unique_ptr<sdk::Zivazivu> client = co_await std::move(opening);
    const ClientCloser closer(*client);
    auto revoking = client->me.revoke(patientId, grantId);
    co_await std::move(revoking);
}

QCoro::Task<std::vector<sdk::AccessEntry>> ConnectionsApi::accessLog(QString patientId,
                                                                     QString grantId) {
    auto opening = openClient();
    const std::unique_ptr<sdk::Zivazivu> client = co_await std::move(opening);
    const ClientCloser closer(*client);
    auto reading = client->me.accessLog(patientId, grantId);
    // Awaited here and not handed back as a task: returning would run the closer before the log
    // had been read.
    co_return co_await std::move(reading);
}

} // namespace zivazivu
