/*
 * Fetches the impact page's figures and sends donations and the managers' edits. Reads go through
 * getObject or getArray, which check the answer's shape before a model is built from it. The admin
 * methods are plain functions that build a body and return the task from edit, so a caller must
 * await that task to learn of a failure. Empty texts are mostly dropped by putIfNotEmpty, while
 * required fields are written directly.
 */
#include "services/transparency_api.h"

#include "models/json_fields.h"
#include "models/model_list.h"
#include "services/rest_request.h"

namespace zivazivu {

namespace {

// Paths are plain literals: a temporary in a co_await expression is not
// safe with g++ 12.
QCoro::Task<boost::json::object> getObject(RestRequest request) {
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::expectObject(std::move(answer.body));
}

// Not a coroutine: the request is built here and passed by value, so the returned task does not
// depend on `path`. The two-element braces can only match the RestRequest overload, so this does
// not call itself.
QCoro::Task<boost::json::object> getObject(const char* path) {
    return getObject({"GET", QString::fromLatin1(path)});
}

QCoro::Task<boost::json::array> getArray(const char* path) {
    RestRequest request{"GET", QString::fromLatin1(path)};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::expectArray(std::move(answer.body));
}

// The editing calls' answers are not read, but must be objects.
QCoro::Task<void> edit(QByteArray method, QString path, boost::json::object body) {
    RestRequest request{std::move(method), std::move(path), {}, std::move(body)};
    RestAnswer answer = co_await rest::send(std::move(request));
    rest::expectObject(std::move(answer.body));
}

// Leaves out the key for an empty text only. Nothing is trimmed, so a text of spaces is still
// sent.
void putIfNotEmpty(boost::json::object& body, std::string_view key, const QString& text) {
    if (!text.isEmpty())
        body[key] = json::toJson(text);
}

} // namespace

QCoro::Task<DonationOptions> TransparencyApi::donationOptions() {
    co_return DonationOptions::fromJson(co_await getObject("/donations/options"));
}

QCoro::Task<PublicMonth> TransparencyApi::publicMonth() {
    RestRequest request{"GET", QStringLiteral("/transparency/overview")};
    // Limits the overview to one month, which is what PublicMonth is read from.
    request.query["months"] = 1;
    co_return PublicMonth::fromJson(co_await getObject(std::move(request)));
}

QCoro::Task<MyImpact> TransparencyApi::me() {
    co_return MyImpact::fromJson(co_await getObject("/transparency/me"));
}

QCoro::Task<DonationIntent> TransparencyApi::donate(DonationRequest donation) {
    boost::json::object body{{"amount_cents", donation.amountCents}};
    // A donor who gives no name or message sends neither key; the amount, the method and the
    // public flag are always in the body.
    putIfNotEmpty(body, "donor_name", donation.donorName);
    putIfNotEmpty(body, "message", donation.message);
    body["show_publicly"] = donation.showPublicly;
    body["method"] = json::toJson(donation.method);
    RestRequest request{"POST", QStringLiteral("/donations/intents"), {}, std::move(body)};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return DonationIntent::fromJson(rest::expectObject(std::move(answer.body)));
}

QCoro::Task<std::vector<boost::json::object>> TransparencyApi::costCategories() {
    // Held in a local because the loop walks pointers to its objects; the array must live until
    // the last one is copied.
    const boost::json::array list = co_await getArray("/transparency/cost-categories");
    std::vector<boost::json::object> categories;
    // Elements that are not objects are passed over, so one odd element does not lose the whole
    // list.
    for (const json::Object* category : json::objects(list, json::NonObjects::Skip))
        categories.push_back(*category);
    co_return categories;
}

QCoro::Task<std::vector<PartnerOrg>> TransparencyApi::organizations() {
    co_return json::listOf<PartnerOrg>(co_await getArray("/transparency/organizations"),
                                       json::NonObjects::Skip);
}

QCoro::Task<void> TransparencyApi::adminAddEntry(LedgerEntry entry) {
    boost::json::object body{{"kind", json::toJson(entry.kind)},
                             {"amount_cents", entry.amountCents}};
    // Tested for being set, not for being empty: a category that holds an empty text is sent,
    // unlike an empty description or vendor.
    if (entry.category)
        body["category"] = json::toJson(*entry.category);
    putIfNotEmpty(body, "description", entry.description);
    putIfNotEmpty(body, "vendor", entry.vendor);
    // Tested as an optional, so a set id of 0 would be sent too.
    if (entry.organizationId)
        body["organization_id"] = *entry.organizationId;
    putIfNotEmpty(body, "proof_url", entry.proofUrl);
    return edit("POST", QStringLiteral("/transparency/admin/entries"), std::move(body));
}

QCoro::Task<void> TransparencyApi::adminAddOrganization(NewPartnerOrg org) {
    boost::json::object body{{"name", json::toJson(org.name)},
                             {"category", json::toJson(org.category)}};
    putIfNotEmpty(body, "description", org.description);
    putIfNotEmpty(body, "website", org.website);
    putIfNotEmpty(body, "registration_number", org.registrationNumber);
    putIfNotEmpty(body, "accreditation_note", org.accreditationNote);
    // The country is the same for every organization added here; NewPartnerOrg has no field for
    // it.
    body["country"] = "RO";
    // Written even when 0, so the default weight reaches the server explicitly.
    body["share_weight"] = org.shareWeight;
    return edit("POST", QStringLiteral("/transparency/admin/organizations"), std::move(body));
}

QCoro::Task<void> TransparencyApi::adminSetPolicy(qint64 charitySharePercent, QString note) {
    boost::json::object body{{"charity_share_percent", charitySharePercent}};
    putIfNotEmpty(body, "note", note);
    return edit("POST", QStringLiteral("/transparency/admin/policy"), std::move(body));
}

QCoro::Task<void> TransparencyApi::adminSetBankTransfer(BankTransferSettings settings) {
    // Beneficiary and IBAN are sent even when empty; bank and note only when filled in.
    boost::json::object transfer{{"beneficiary", json::toJson(settings.beneficiary)},
                                 {"iban", json::toJson(settings.iban)}};
    putIfNotEmpty(transfer, "bank", settings.bank);
    putIfNotEmpty(transfer, "note", settings.note);
    // The details sit two levels down, as {"value": {"bank_transfer": {...}}, "public": true}; the
    // PUT addresses the "donations" settings as a whole.
    boost::json::object body{{"value", boost::json::object{{"bank_transfer", std::move(transfer)}}},
                             {"public", true}};
    return edit("PUT", QStringLiteral("/transparency/admin/settings/donations"), std::move(body));
}

} // namespace zivazivu
