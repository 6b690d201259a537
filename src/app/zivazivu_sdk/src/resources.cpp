/*
 * Turns the operations of fhir, documents and me into requests of the client and their answers
 * into typed values. Each operation builds a path with the caller's ids encoded by pathSegment(),
 * awaits Zivazivu::request() and converts the JSON body. A missing body or missing "data" is
 * thrown as JsonTypeError, and failures of the request pass through unchanged.
 */
#include "zivazivu_sdk/src/resources.h"

#include "zivazivu_sdk/src/path_segment.h"
#include "zivazivu_sdk/src/zivazivu.h"

namespace zivazivu::sdk {

using namespace Qt::StringLiterals;
namespace {

// Ids "p/1" and "g2" give "/me/patients/p%2F1/grants/g2", to which the callers append the action.
QString grantPath(const QString& patientId, const QString& grantId) {
    return u"/me/patients/"_s + pathSegment(patientId) + u"/grants/"_s + pathSegment(grantId);
}

// The result points into response, so the response must outlive it; the callers keep it in a local
// variable.
const boost::json::object& answerObject(const ZivazivuResponse& response) {
    if (!response.body)
        throw JsonTypeError("the answer has no JSON body");
    return requireObject(*response.body, "the answer");
}

// T has to be named in the call, because it cannot be deduced from a function pointer passed as a
// std::function.
template <class T>
std::vector<T> dataOf(const ZivazivuResponse& response,
                      const std::function<T(const boost::json::object&)>& item) {
    const boost::json::object& body = answerObject(response);
    const boost::json::value* data = body.if_contains("data");
    if (!data)
        throw JsonTypeError("\"data\" is missing");
    return readItems(*data, item);
}

// Sent as "environment" with every request of MeResource.
const QString kProduction = u"production"_s;

} // namespace

QCoro::Task<boost::json::object>
FhirResource::search(QString resourceType, std::vector<std::pair<QString, QString>> parameters) {
    // The task works on this resource and its client by reference, so both must live until it
    // ends. The parameters are taken by value to survive the suspension.
    const QString path = u"/fhir/R4/"_s + pathSegment(resourceType);
    auto pending = m_client.request("GET", path, std::move(parameters));
    const ZivazivuResponse response = co_await std::move(pending);
    // Copied, since the response goes away with this coroutine.
    co_return boost::json::object(answerObject(response));
}

QCoro::Task<Page<Document>> DocumentsResource::list(QString patientId) {
    const QString path = u"/v1/patients/"_s + pathSegment(patientId) + u"/documents"_s;
    auto pending = m_client.request("GET", path, {{u"limit"_s, u"100"_s}});
    const ZivazivuResponse response = co_await std::move(pending);
    co_return Page<Document>::fromJson(answerObject(response), &Document::fromJson);
}

QCoro::Task<std::vector<MyPatient>> MeResource::patients() {
    auto pending = m_client.request("GET", u"/me/patients"_s, {{u"environment"_s, kProduction}});
    const ZivazivuResponse response = co_await std::move(pending);
    co_return dataOf<MyPatient>(response, &MyPatient::fromJson);
}

QCoro::Task<std::vector<GrantInfo>> MeResource::grants(QString patientId, QString languageCode) {
    const QString path = u"/me/patients/"_s + pathSegment(patientId) + u"/grants"_s;
    // The language code goes in as it is: the client encodes query values itself, whereas path
    // segments have to be encoded here.
    auto pending =
        m_client.request("GET", path, {{u"lang"_s, languageCode}, {u"environment"_s, kProduction}});
    const ZivazivuResponse response = co_await std::move(pending);
    co_return dataOf<GrantInfo>(response, &GrantInfo::fromJson);
}

// As a POST this is sent again only when the server cannot have acted on it: no connection was
// made, or it answered 429, 503 or a 401 followed by a renewal.
QCoro::Task<GrantInfo> MeResource::revoke(QString patientId, QString grantId) {
    const QString path = grantPath(patientId, grantId) + u"/revoke"_s;
    auto pending = m_client.request("POST", path, {{u"environment"_s, kProduction}},
                                    boost::json::value{{"reason", "patient"}});
    const ZivazivuResponse response = co_await std::move(pending);
    co_return GrantInfo::fromJson(answerObject(response));
}

// A GET, so unlike revoke() it is also repeated after a broken connection or a 502.
QCoro::Task<std::vector<AccessEntry>> MeResource::accessLog(QString patientId, QString grantId) {
    const QString path = grantPath(patientId, grantId) + u"/access-log"_s;
    auto pending =
        m_client.request("GET", path, {{u"limit"_s, u"100"_s}, {u"environment"_s, kProduction}});
    const ZivazivuResponse response = co_await std::move(pending);
    co_return dataOf<AccessEntry>(response, &AccessEntry::fromJson);
}

} // namespace zivazivu::sdk
