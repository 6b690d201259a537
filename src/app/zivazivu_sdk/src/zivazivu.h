// The client of the platform server: one JSON request over HTTPS with a
// bearer token, retries with back-off for an overloaded or unreachable
// server, one renewal of the credentials after a 401, and every failure as
// a ZivazivuException.
#pragma once

#include "zivazivu_sdk/src/plain_http.h"
#include "zivazivu_sdk/src/resources.h"
#include "zivazivu_sdk/src/zivazivu_auth.h"
#include "zivazivu_sdk/src/zivazivu_runtime.h"

#include <boost/json/value.hpp>

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu::sdk {

// Query parameters in the order they are sent.
using QueryItems = std::vector<std::pair<QString, QString>>;

struct ZivazivuResponse {
    // None when the body was empty or not JSON.
    std::optional<boost::json::value> body;
};

class Zivazivu {
public:
    static constexpr int kRetryLimit = 2;
    static const QString& userAgent();

    // baseUrl: the server's base address without a trailing "/".
    Zivazivu(std::shared_ptr<ZivazivuAuth> auth, QString baseUrl,
             ZivazivuRuntime runtime = ZivazivuRuntime::standard());
    Zivazivu(const Zivazivu&) = delete;
    Zivazivu& operator=(const Zivazivu&) = delete;

    QCoro::Task<ZivazivuResponse> request(QByteArray method, QString path, QueryItems query = {},
                                          std::optional<boost::json::value> json = std::nullopt);
    // Later requests fail as network failures.
    void close() { m_http.close(); }

    const QString& baseUrl() const { return m_baseUrl; }
    // The "zivazivu-request-id" of the latest answer this client received.
    const std::optional<QString>& lastRequestId() const { return m_lastRequestId; }

private:
    QCoro::Task<void> backoff(int attempt, std::optional<QByteArray> retryAfter);

    std::shared_ptr<ZivazivuAuth> m_auth;
    QString m_baseUrl;
    ZivazivuRuntime m_runtime;
    PlainHttpClient m_http;
    std::optional<QString> m_lastRequestId;

public:
    PatientsResource patients;
    ClinicalResource observations;
    ClinicalResource conditions;
    ClinicalResource medications;
    DocumentsResource documents;
    TimelineResource timeline;
    ProvenanceResource provenance;
    ContextResource context;
    GrantsResource grants;
    MeResource me;
    WebhooksResource webhooks;
    LabsResource labs;
    TerminologyResource terminology;
    FhirResource fhir;
};

// Decodes a body declared as JSON; none when it is empty, declared as
// something else, not UTF-8 or not JSON.
std::optional<boost::json::value> decodeBody(const PlainResponse& response);

// How long to wait before try attempt + 1: a numeric Retry-After (held to
// 0–60 s), else 300 ms doubled per try plus 0–199 ms of jitter.
std::chrono::milliseconds backoffDelay(int attempt, const std::optional<QByteArray>& retryAfter,
                                       const std::function<int(int)>& random);

} // namespace zivazivu::sdk
