/*
 * Manages the people of the account: each server call builds a path under one prefix, sends the
 * request and, except when unlinking, reads the answer into a model. The setters each put a single
 * key in a body and hand it to the shared PATCH helper, which returns the person as the server
 * answered. Nothing is cached or retried here, so a failure in sending or reading goes straight to
 * the awaiting caller.
 */
#include "services/profiles_api.h"

#include "l10n/t.h"
#include "models/server_time.h"
#include "services/rest_request.h"
#include "zivazivu_sdk/src/path_segment.h"

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// Ends in a slash, so what is appended must not start with one: "summary" gives
// "/profiles/summary".
const QString kProfiles = u"/profiles/"_s;

// Person 5 gives "/profiles/5" with no slash at the end, so tails such as "/activate" bring their
// own.
QString personPath(qint64 id) {
    return kProfiles + rest::segment(id);
}

// An object is not required in the answer: an empty one reaches the model's reader as an object
// without members, while an array or a text fails.
QCoro::Task<PatientProfile> patch(qint64 id, boost::json::object body) {
    RestRequest request("PATCH", personPath(id), {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<PatientProfile>(answer.body);
}

} // namespace

KeyLabels ProfilesApi::relations() {
    const auto t = T();
    return {
        {u"partner"_s, t->fpRelationPartner()},
        {u"child"_s, t->fpRelationChild()},
        {u"parent"_s, t->fpRelationParent()},
        {u"other"_s, t->fpRelationOther()},
    };
}

QCoro::Task<std::vector<PatientProfile>> ProfilesApi::list() {
    RestRequest request("GET", kProfiles);
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<PatientProfile>(answer.body);
}

QCoro::Task<std::vector<ProfileSummary>> ProfilesApi::summaries() {
    RestRequest request("GET", kProfiles + u"summary"_s);
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<ProfileSummary>(answer.body);
}

QCoro::Task<PatientProfile> ProfilesApi::create(QString displayName, QString relation,
                                                std::optional<QDate> birthDate,
                                                std::optional<QString> gender) {
    boost::json::object body{{"display_name", json::toJson(displayName)},
                             {"relation", json::toJson(relation)}};
    // Without a value the key is left out altogether, whereas setBloodType and setColor send it as
    // null.
    if (birthDate)
        body["birth_date"] = json::toJson(calendarDate(*birthDate, YearDigits::AsIs));
    if (gender)
        body["gender"] = json::toJson(*gender);
    RestRequest request("POST", kProfiles, {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<PatientProfile>(answer.body);
}

QCoro::Task<PatientProfile> ProfilesApi::activate(qint64 personId) {
    RestRequest request("POST", personPath(personId) + u"/activate"_s);
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<PatientProfile>(answer.body);
}

QCoro::Task<PatientProfile> ProfilesApi::setBloodType(qint64 personId,
                                                      std::optional<QString> bloodType) {
    // The key stays in the body even without a value, as an explicit null; leaving it out would
    // give the server nothing to clear.
    boost::json::object body{{"blood_type", json::orNull(bloodType)}};
    co_return co_await patch(personId, std::move(body));
}

QCoro::Task<PatientProfile> ProfilesApi::setGender(qint64 personId, QString gender) {
    boost::json::object body{{"gender", json::toJson(gender)}};
    co_return co_await patch(personId, std::move(body));
}

QCoro::Task<PatientProfile> ProfilesApi::setBirthDate(qint64 personId, QDate birthDate) {
    // Written with the same year rule as in create, so a date takes one form on both routes.
    boost::json::object body{
        {"birth_date", json::toJson(calendarDate(birthDate, YearDigits::AsIs))}};
    co_return co_await patch(personId, std::move(body));
}

QCoro::Task<PatientProfile> ProfilesApi::setColor(qint64 personId, std::optional<QString> color) {
    boost::json::object body{{"color", json::orNull(color)}};
    co_return co_await patch(personId, std::move(body));
}

QCoro::Task<PatientProfile> ProfilesApi::setAvatar(qint64 personId, std::optional<qint64> mediaId) {
    // No photo goes out as the number 0, not as null, so a caller passing 0 asks for the same
    // removal as one passing nothing.
    boost::json::object body{{"avatar_media_id", mediaId.value_or(0)}};
    co_return co_await patch(personId, std::move(body));
}

QCoro::Task<PersonInvite> ProfilesApi::createInvite(qint64 personId) {
    RestRequest request("POST", personPath(personId) + u"/invite"_s);
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<PersonInvite>(answer.body);
}

QCoro::Task<InvitePreview> ProfilesApi::previewInvite(QString code) {
    // The code is text, so it goes through pathSegment; rest::segment takes numeric ids only.
    RestRequest request("GET", kProfiles + u"invites/"_s + sdk::pathSegment(code));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<InvitePreview>(answer.body);
}

QCoro::Task<PatientProfile> ProfilesApi::join(QString code, QString relation) {
    // Here the code travels in the body as JSON text and needs no path treatment, unlike in
    // previewInvite.
    boost::json::object body{{"code", json::toJson(code)}, {"relation", json::toJson(relation)}};
    RestRequest request("POST", kProfiles + u"join"_s, {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<PatientProfile>(answer.body);
}

QCoro::Task<void> ProfilesApi::unlink(qint64 personId) {
    // Deletes "/profiles/5/link" for person 5; without the tail the DELETE would address the
    // person.
    co_await rest::remove(personPath(personId) + u"/link"_s);
}

} // namespace zivazivu
