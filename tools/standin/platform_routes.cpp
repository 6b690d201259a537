#include "standin/platform_routes.h"

#include "standin/caller.h"
#include "standin/demo_documents.h"
#include "standin/json_io.h"
#include "standin/person_scope.h"
#include "standin/platform_record.h"
#include "standin/seed_languages.h"

#include <QTimeZone>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>

namespace zivazivu::standin {

using namespace Qt::StringLiterals;
using boost::json::array;
using boost::json::object;
using boost::json::value;

namespace {

constexpr qint64 kTokenLifetime = 1800;
const QByteArray kClientId = "client_Hq7Tz2LwN9cVb4Xe";
// A one-page blank PDF for a file that is not a stored upload, whole with
// its cross-reference table as a real server's files are.
const QByteArray& smallPdf() {
    static const QByteArray pdf = textPdf({{}}, "Document");
    return pdf;
}

// The upload behind "document-<document>-<media id>[.ext]", when stored.
const StoredMedia* uploadOf(const MediaLibrary* media, const QString& file) {
    if (!media)
        return nullptr;
    bool ok = false;
    const qint64 id = file.section(u'.', 0, 0).section(u'-', 2, 2).toLongLong(&ok);
    return ok ? media->find(id) : nullptr;
}

object& platformData(JsonStore& store) {
    value& data = store["platform"];
    if (!data.is_object())
        data = object{};
    return data.as_object();
}

object& section(JsonStore& store, std::string_view name) {
    value& part = platformData(store)[name];
    if (!part.is_object())
        part = object{};
    return part.as_object();
}

array& listIn(object& parent, const QString& key) {
    value& list = parent[key.toStdString()];
    if (!list.is_array())
        list = array{};
    return list.as_array();
}

void answer(http::Exchange& ex, int status, const value& body) {
    respondJson(ex, status, body,
                {{"zivazivu-request-id", QUuid::createUuid().toByteArray(QUuid::WithoutBraces)}});
}

[[noreturn]] void oauthError(const char* error, const char* description) {
    throw HttpError(400, {{"error", error}, {"error_description", description}});
}

QString queryValue(const http::Request& request, const QString& key) {
    for (const auto& [name, value] : request.query)
        if (name == key)
            return value;
    return {};
}

// The patient a platform access token was issued for.
QString tokenPatient(JsonStore& store, const http::Request& request) {
    const QByteArray header = request.header("Authorization").value_or(QByteArray());
    if (!header.startsWith("Bearer "))
        throw HttpError(401, {{"error", {{"type", "unauthorized"}, {"message", "no token"}}}});
    const value* token = section(store, "tokens").if_contains(header.mid(7).toStdString());
    if (!token || token->at("kind") != "access" ||
        token->at("expires_at").to_number<qint64>() < QDateTime::currentSecsSinceEpoch())
        throw HttpError(401, {{"error", {{"type", "invalid_token"}, {"message", "expired"}}}});
    return fromJson(token->at("patient").as_string());
}

// A grant as the platform sends it: "scopes_text" in the language asked for.
object grantView(const object& grant, const QString& lang) {
    value view = grant;
    answerInLanguage(view, lang);
    return std::move(view.as_object());
}

// The patient, which must belong to the account the identity token names.
const object& accountPatient(JsonStore& store, const QString& email, const QString& patient) {
    const value* record = section(store, "patients").if_contains(patient.toStdString());
    if (!record || record->at("account") != toJson(email))
        throw HttpError(404, {{"resourceType", "OperationOutcome"},
                              {"issue",
                               {{{"severity", "error"},
                                 {"code", "not-found"},
                                 {"diagnostics", "no such patient"},
                                 {"expression", {"Patient.id"}}}}}});
    return record->as_object();
}

object issueTokens(JsonStore& store, const QString& email, const QString& patient) {
    const std::string access = "pa-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    const std::string refresh = "pr-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    const qint64 expires = QDateTime::currentSecsSinceEpoch() + kTokenLifetime;
    object& tokens = section(store, "tokens");
    tokens[access] = {{"kind", "access"},
                      {"patient", toJson(patient)},
                      {"email", toJson(email)},
                      {"expires_at", expires}};
    tokens[refresh] = {{"kind", "refresh"},
                       {"patient", toJson(patient)},
                       {"email", toJson(email)},
                       {"expires_at", expires + 30 * 86400}};
    return {{"access_token", access},
            {"token_type", "Bearer"},
            {"refresh_token", refresh},
            {"expires_in", kTokenLifetime},
            {"scope", "patient/*.cruds offline_access"},
            {"patient", toJson(patient)},
            {"grant_id", "g-" + patient.toStdString() + "-tamsel"}};
}

void token(JsonStore& store, http::Exchange& ex) {
    const QUrlQuery form(QString::fromUtf8(ex.request().body));
    const auto field = [&form](const char* name) {
        return form.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    if (field("client_id").toUtf8() != kClientId)
        oauthError("invalid_client", "unknown client");
    const QString grant = field("grant_type");
    if (grant == u"urn:zivazivu:params:oauth:grant-type:identity"_s) {
        const std::optional<boost::json::object> payload =
            jwtPayload(field("subject_token").toUtf8());
        const value* email = payload ? payload->if_contains("email") : nullptr;
        if (!email || !email->is_string())
            oauthError("invalid_grant", "the identity token is not readable");
        const QString patient = field("patient");
        accountPatient(store, fromJson(email->as_string()).toLower(), patient);
        answer(ex, 200, issueTokens(store, fromJson(email->as_string()).toLower(), patient));
        return;
    }
    if (grant == u"refresh_token"_s) {
        object& tokens = section(store, "tokens");
        const std::string refresh = field("refresh_token").toStdString();
        const value* known = tokens.if_contains(refresh);
        if (!known || known->at("kind") != "refresh")
            oauthError("invalid_grant", "unknown refresh token");
        const QString email = fromJson(known->at("email").as_string());
        const QString patient = fromJson(known->at("patient").as_string());
        tokens.erase(refresh);
        object issued = issueTokens(store, email, patient);
        answer(ex, 200, issued);
        return;
    }
    oauthError("unsupported_grant_type", "unknown grant");
}

// The time a search sorts by; a date alone counts from its start.
QDateTime resourceDate(const object& resource) {
    for (const char* key :
         {"effectiveDateTime", "occurrenceDateTime", "recordedDate", "onsetDateTime"})
        if (const value* date = resource.if_contains(key); date && date->is_string()) {
            const QString text = fromJson(date->as_string());
            QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
            if (!time.isValid())
                time = QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0),
                                 QTimeZone::utc());
            return time;
        }
    return {};
}

// The profile whose record the patient is.
qint64 profileOf(JsonStore& store, const QString& patient) {
    const value* record = section(store, "patients").if_contains(patient.toStdString());
    return record ? record->at("profile_id").to_number<qint64>() : 0;
}

// The patient of the token, which must be the one the request names.
QString requestPatient(JsonStore& store, const http::Request& request, const QString& named) {
    const QString patient = tokenPatient(store, request);
    if (named != patient)
        throw HttpError(
            403,
            {{"resourceType", "OperationOutcome"},
             {"issue",
              {{{"code", "forbidden"}, {"diagnostics", "the token is for another patient"}}}}});
    return patient;
}

bool inCategory(const object& resource, const QString& category) {
    if (category.isEmpty())
        return true;
    const value* categories = resource.if_contains("category");
    return categories && QString::fromStdString(boost::json::serialize(*categories))
                             .contains(u'"' + category + u'"');
}

void search(JsonStore& store, http::Exchange& ex, const QString& type) {
    const QString patient =
        requestPatient(store, ex.request(), queryValue(ex.request(), u"patient"_s));
    const QString category = queryValue(ex.request(), u"category"_s);
    const array resources = platformResources(store, profileOf(store, patient), patient, type);
    std::vector<const object*> found;
    for (const value& resource : resources) {
        const object& r = resource.as_object();
        if (inCategory(r, category))
            found.push_back(&r);
    }
    if (queryValue(ex.request(), u"_sort"_s) == u"-date"_s)
        std::stable_sort(found.begin(), found.end(), [](const object* a, const object* b) {
            return resourceDate(*a) > resourceDate(*b);
        });
    bool counted = false;
    const int count = queryValue(ex.request(), u"_count"_s).toInt(&counted);
    if (counted && count >= 0 && found.size() > std::size_t(count))
        found.resize(std::size_t(count));
    array entries;
    for (const object* resource : found)
        entries.push_back(
            {{"fullUrl", "urn:zivazivu:" + fromJson(resource->at("id").as_string()).toStdString()},
             {"resource", *resource},
             {"search", {{"mode", "match"}}}});
    answer(ex, 200,
           {{"resourceType", "Bundle"},
            {"type", "searchset"},
            {"total", entries.size()},
            {"entry", std::move(entries)}});
}

// The connections page's calls carry the identity token itself.
QString identityEmail(const http::Request& request) {
    return requireCaller(request).email;
}

object patientView(const QString& id, const object& patient) {
    return {{"id", toJson(id)},
            {"given", patient.at("given")},
            {"family", patient.at("family")},
            {"birth_date", patient.at("birth_date")},
            {"relationship", patient.at("relationship")}};
}

} // namespace

void addPlatformAddressRoute(Router& app, JsonStore& store, const Frame& platform) {
    app.add("GET", u"/profiles/{id}/platform"_s,
            [&store, &platform](http::Exchange& ex, const PathParams& params) {
                const qint64 id = params.value(u"id"_s).toLongLong();
                if (!accountHasPerson(callerAccount(store, ex.request()), id))
                    throw HttpError(403, {{"detail", "profile_not_accessible"}});
                for (const auto& [patient, record] : section(store, "patients")) {
                    if (record.at("profile_id").to_number<qint64>() == id) {
                        respondJson(ex, 200,
                                    {{"patient", patient},
                                     {"base_url", toJson(platform.baseUrl().toString(
                                                      QUrl::StripTrailingSlash))}});
                        return;
                    }
                }
                respondJson(ex, 200, {{"patient", nullptr}, {"base_url", nullptr}});
            });
}

void addPlatformRoutes(Frame& frame, JsonStore& store, const MediaLibrary* media) {
    Router& platform = frame.router();
    platform.add("POST", u"/oauth/token"_s,
                 [&store](http::Exchange& ex, const PathParams&) { token(store, ex); });
    platform.add("GET", u"/fhir/R4/{type}"_s,
                 [&store](http::Exchange& ex, const PathParams& params) {
                     search(store, ex, params.value(u"type"_s));
                 });
    platform.add("DELETE", u"/fhir/R4/{type}/{id}"_s,
                 [&store](http::Exchange& ex, const PathParams& params) {
                     const QString patient = tokenPatient(store, ex.request());
                     if (!deletePlatformResource(store, profileOf(store, patient), patient,
                                                 params.value(u"type"_s), params.value(u"id"_s)))
                         throw HttpError(404, {{"resourceType", "OperationOutcome"},
                                               {"issue",
                                                {{{"severity", "error"},
                                                  {"code", "not-found"},
                                                  {"diagnostics", "no such resource"}}}}});
                     ex.respond(204);
                 });
    platform.add(
        "GET", u"/v1/patients/{id}/documents"_s,
        [&store, &frame, media](http::Exchange& ex, const PathParams& params) {
            const QString patient = tokenPatient(store, ex.request());
            if (params.value(u"id"_s) != patient)
                throw HttpError(
                    403, {{"error", {{"type", "forbidden"}, {"message", "another patient"}}}});
            array documents = platformDocuments(store, profileOf(store, patient), patient);
            const std::string base =
                frame.baseUrl().toString(QUrl::StripTrailingSlash).toStdString();
            for (value& document : documents) {
                object& entry = document.as_object();
                if (const StoredMedia* upload =
                        uploadOf(media, fromJson(entry.at("id").as_string()))) {
                    entry["content_type"] = upload->record.at("mime");
                    entry["size"] = upload->bytes.size();
                }
                value& url = document.as_object()["download_url"];
                if (url.is_string() && url.as_string().starts_with("/"))
                    url = base + std::string(url.as_string());
            }
            answer(ex, 200,
                   {{"data", documents}, {"total", documents.size()}, {"next_cursor", nullptr}});
        });
    platform.add("GET", u"/files/{name}"_s, [media](http::Exchange& ex, const PathParams& params) {
        if (const StoredMedia* upload = uploadOf(media, params.value(u"name"_s)))
            ex.respond(200, {{"Content-Type", upload->record.at("mime").as_string().c_str()}},
                       upload->bytes);
        else
            ex.respond(200, {{"Content-Type", "application/pdf"}}, smallPdf());
    });
    platform.add("GET", u"/me/patients"_s, [&store](http::Exchange& ex, const PathParams&) {
        const QString email = identityEmail(ex.request());
        array data;
        for (const auto& [id, patient] : section(store, "patients"))
            if (patient.at("account") == toJson(email))
                data.push_back(patientView(fromJson(boost::json::string(id)), patient.as_object()));
        answer(ex, 200, {{"data", std::move(data)}});
    });
    platform.add("GET", u"/me/patients/{id}/grants"_s,
                 [&store](http::Exchange& ex, const PathParams& params) {
                     const QString patient = params.value(u"id"_s);
                     accountPatient(store, identityEmail(ex.request()), patient);
                     const QString lang = queryValue(ex.request(), u"lang"_s);
                     array data;
                     for (const value& grant : listIn(section(store, "grants"), patient))
                         data.push_back(grantView(grant.as_object(), lang));
                     answer(ex, 200, {{"data", std::move(data)}});
                 });
    platform.add("POST", u"/me/patients/{id}/grants/{grant}/revoke"_s,
                 [&store](http::Exchange& ex, const PathParams& params) {
                     const QString patient = params.value(u"id"_s);
                     accountPatient(store, identityEmail(ex.request()), patient);
                     for (value& grant : listIn(section(store, "grants"), patient)) {
                         if (grant.at("id") != toJson(params.value(u"grant"_s)))
                             continue;
                         if (grant.at("status") == "revoked")
                             throw HttpError(409, {{"resourceType", "OperationOutcome"},
                                                   {"issue",
                                                    {{{"severity", "error"},
                                                      {"code", "conflict"},
                                                      {"diagnostics", "already revoked"}}}}});
                         grant.as_object()["status"] = "revoked";
                         grant.as_object()["revoked_at"] =
                             toJson(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
                         answer(ex, 200, grantView(grant.as_object(), {}));
                         return;
                     }
                     throw HttpError(
                         404, {{"error", {{"type", "not_found"}, {"message", "no such grant"}}}});
                 });
    platform.add("GET", u"/me/patients/{id}/grants/{grant}/access-log"_s,
                 [&store](http::Exchange& ex, const PathParams& params) {
                     accountPatient(store, identityEmail(ex.request()), params.value(u"id"_s));
                     array lines = listIn(section(store, "access_log"), params.value(u"grant"_s));
                     bool limited = false;
                     const int limit = queryValue(ex.request(), u"limit"_s).toInt(&limited);
                     if (limited && limit >= 0 && lines.size() > std::size_t(limit))
                         lines.resize(std::size_t(limit));
                     answer(ex, 200, {{"data", std::move(lines)}});
                 });
}

} // namespace zivazivu::standin
