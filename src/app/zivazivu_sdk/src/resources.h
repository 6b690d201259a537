// The platform's API as the resource members of a client. Documents, me and
// fhir send their requests through the client that holds them; the other
// resources have no operation here.
#pragma once

#include "zivazivu_sdk/src/models.h"

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QString>

#include <utility>
#include <vector>

namespace zivazivu::sdk {

class Zivazivu;

struct PatientsResource {};
struct ClinicalResource {};
struct TimelineResource {};
struct ProvenanceResource {};
struct ContextResource {};
struct GrantsResource {};
struct WebhooksResource {};
struct LabsResource {};
struct TerminologyResource {};

class FhirResource {
public:
    explicit FhirResource(Zivazivu& client)
        : m_client(client) {}

    // GET "/fhir/R4/<type>"; the answer must be an object (a Bundle).
    QCoro::Task<boost::json::object> search(QString resourceType,
                                            std::vector<std::pair<QString, QString>> parameters);

private:
    Zivazivu& m_client;
};

class DocumentsResource {
public:
    explicit DocumentsResource(Zivazivu& client)
        : m_client(client) {}

    // The first page: at most 100 documents.
    QCoro::Task<Page<Document>> list(QString patientId);

private:
    Zivazivu& m_client;
};

class MeResource {
public:
    explicit MeResource(Zivazivu& client)
        : m_client(client) {}

    QCoro::Task<std::vector<MyPatient>> patients();
    QCoro::Task<std::vector<GrantInfo>> grants(QString patientId, QString languageCode);
    QCoro::Task<GrantInfo> revoke(QString patientId, QString grantId);
    // The first 100 lines.
    QCoro::Task<std::vector<AccessEntry>> accessLog(QString patientId, QString grantId);

private:
    Zivazivu& m_client;
};

} // namespace zivazivu::sdk
