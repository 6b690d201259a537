/*
 * Manages care-team contacts and family links, one request per call through rest::send. Creating
 * and updating a contact share sendDraft and differ in method and path. The remaining calls build
 * their own request and, except for deletion, parse the answer into a model. setParents returns
 * the links as the server answers them, so no separate links call is needed afterwards.
 */
#include "services/family_care_api.h"

#include "models/json_fields.h"
#include "models/model_list.h"
#include "services/rest_request.h"

namespace zivazivu {

namespace {

// The path of one contact: id 5 gives "/care-team/5".
QString contactPath(qint64 id) {
    return QStringLiteral("/care-team/") + rest::segment(id);
}

// Sends the draft as the JSON body and reads the contact back from the answer, which is marked
// Required. The parameters are taken by value so that the coroutine owns them while it is
// suspended.
QCoro::Task<CareContact> sendDraft(QByteArray method, QString path, CareContactDraft draft) {
    RestRequest request{std::move(method), std::move(path), {}, draft.toJson()};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return CareContact::fromJson(
        rest::expectObject(std::move(answer.body), rest::Answer::Required));
}

} // namespace

QCoro::Task<std::vector<CareContact>> FamilyCareApi::careTeam(bool forActiveProfile) {
    RestRequest request{"GET", QStringLiteral("/care-team")};
    // The scope is sent in both cases, never left to a server default.
    request.query["scope"] = forActiveProfile ? "profile" : "account";
    RestAnswer answer = co_await rest::send(std::move(request));
    // With NonObjects::Fail an element that is not an object fails the call instead of being
    // dropped from the list.
    co_return json::listOf<CareContact>(rest::expectArray(std::move(answer.body)),
                                        json::NonObjects::Fail);
}

QCoro::Task<CareContact> FamilyCareApi::create(CareContactDraft draft) {
    // Not a coroutine itself: it passes on sendDraft's task, so the draft has to be moved in
    // rather than referred to.
    return sendDraft("POST", QStringLiteral("/care-team"), std::move(draft));
}

QCoro::Task<CareContact> FamilyCareApi::update(qint64 id, CareContactDraft draft) {
    return sendDraft("PATCH", contactPath(id), std::move(draft));
}

QCoro::Task<void> FamilyCareApi::delete_(qint64 id) {
    RestRequest request{"DELETE", contactPath(id)};
    co_await rest::send(std::move(request));
}

QCoro::Task<FamilyHistory> FamilyCareApi::familyHistory() {
    RestRequest request{"GET", QStringLiteral("/history/family-history")};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return FamilyHistory::fromJson(rest::expectObject(std::move(answer.body)));
}

QCoro::Task<FamilyLinks> FamilyCareApi::links() {
    RestRequest request{"GET", QStringLiteral("/family/links")};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return FamilyLinks::fromJson(rest::expectObject(std::move(answer.body)));
}

QCoro::Task<FamilyLinks> FamilyCareApi::setParents(qint64 childProfileId,
                                                   std::vector<ParentAssignment> parents) {
    // Builds the parents in the order given: profile 7 as mother becomes {"profile_id": 7, "role":
    // "mother"}. With no parents an empty list is still sent.
    boost::json::array list;
    for (const ParentAssignment& parent : parents)
        list.push_back(boost::json::object{{"profile_id", parent.parentProfileId},
                                           {"role", json::toJson(parent.role)}});
    RestRequest request{"PUT", QStringLiteral("/family/links/") + rest::segment(childProfileId)};
    // The optional body starts out empty and has to be created before it is dereferenced on the
    // next line.
    request.body.emplace();
    (*request.body)["parents"] = std::move(list);
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return FamilyLinks::fromJson(rest::expectObject(std::move(answer.body)));
}

} // namespace zivazivu
