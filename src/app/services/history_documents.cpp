/*
 * Lists, reads and edits medical documents. listDocuments asks the platform first and overlays its
 * entries with the app server's cards, and falls back on the app server's own list when the
 * platform gives none. Lists for a named person or an event go to the app server directly, as do
 * all the writes. Both kinds of edit end in patchDocument, where a missing key and a null mean
 * different things.
 */
#include "services/history_api.h"

#include "core/platform/platform_lists.h"
#include "models/lenient_fields.h"
#include "services/rest_request.h"
#include "services/wire_values.h"

#include <QDebug>

#include <unordered_map>

namespace zivazivu {

using namespace Qt::StringLiterals;
namespace {

const QString kDocuments = u"/history/documents"_s;

QString documentPath(qint64 id) {
    return kDocuments + u'/' + rest::segment(id);
}

// The app server's cards by id; a later card with the same id wins.
QCoro::Task<std::unordered_map<qint64, MedicalDocumentEntry>> documentCards() {
    // Asks for at most 500 cards, so withCards has to cope with entries that have no card here.
    RestRequest request("GET", kDocuments, {{"limit", 500}});
    const RestAnswer answer = co_await rest::send(std::move(request));
    std::unordered_map<qint64, MedicalDocumentEntry> cards;
    // Kept in a local because the loop works with pointers to the array's elements, which must
    // outlive the loop.
    const boost::json::array array = rest::expectArray(answer.body);
    for (const boost::json::object* card : json::objects(array, json::NonObjects::Skip))
        cards.insert_or_assign(json::lenientInteger(*card, "id"),
                               MedicalDocumentEntry::fromJson(*card));
    co_return cards;
}

// Overlays the platform's entries with their cards, matched by id. Order and number of the entries
// stay the same, and a card without a platform entry is not added.
QCoro::Task<std::vector<MedicalDocumentEntry>>
withCards(std::vector<MedicalDocumentEntry> platform) {
    std::unordered_map<qint64, MedicalDocumentEntry> cards;
    // The try covers the request and the parsing alike, so a failure in either returns the entries
    // unchanged instead of failing the list.
    try {
        cards = co_await documentCards();
    } catch (...) {
        // The platform's own entries still show; the cards only add the edits.
        qWarning() << "HistoryApi.listDocuments: document cards unavailable";
        co_return platform;
    }
    // An entry whose id has no card stays as the platform gave it.
    for (MedicalDocumentEntry& entry : platform)
        if (const auto card = cards.find(entry.id); card != cards.end())
            entry = entry.withCard(card->second);
    co_return platform;
}

// Sends the body exactly as built, without purgeNulls: a null in it is a deliberate request to
// clear the field.
QCoro::Task<MedicalDocumentEntry> patchDocument(qint64 id, boost::json::object body) {
    RestRequest request("PATCH", documentPath(id), {}, std::move(body));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<MedicalDocumentEntry>(answer.body, rest::Answer::Required);
}

void namePerson(RestRequest& request, std::optional<qint64> profileId) {
    // Without a profile id no header is added, which stands for the active person.
    if (profileId)
        request.headers.append({"X-Profile-Id", QByteArray::number(*profileId)});
}

// The app server's own list, of the named person or the active one.
QCoro::Task<std::vector<MedicalDocumentEntry>> serverList(QueryItems query,
                                                          std::optional<qint64> profileId) {
    RestRequest request("GET", kDocuments, std::move(query));
    namePerson(request, profileId);
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readList<MedicalDocumentEntry>(answer.body);
}

} // namespace

QCoro::Task<std::vector<MedicalDocumentEntry>> HistoryApi::listDocuments(QString type) {
    // An empty list from the platform still counts as an answer; only a missing one leads to the
    // app server's list below.
    auto platform = co_await askPlatform(PlatformLists::instance().documents);
    if (platform) {
        std::vector<MedicalDocumentEntry> merged = co_await withCards(std::move(*platform));
        // The filter runs here, after the merge, so that it compares the type each entry has once
        // its card is applied. Filtering the platform's entries beforehand could drop or keep
        // documents by an outdated type.
        if (!type.isEmpty())
            std::erase_if(merged,
                          [&](const MedicalDocumentEntry& e) { return e.documentType != type; });
        co_return merged;
    }
    // On this path the type is handed to the server as a query item instead of being filtered
    // here.
    QueryItems query;
    rest::addText(query, "type", type);
    co_return co_await serverList(std::move(query), std::nullopt);
}

QCoro::Task<std::vector<MedicalDocumentEntry>> HistoryApi::listPersonDocuments(qint64 profileId) {
    return serverList({}, profileId);
}

QCoro::Task<std::vector<MedicalDocumentEntry>>
HistoryApi::listEventDocuments(qint64 eventId, std::optional<qint64> profileId) {
    // The event is a query filter and the person a header, so the two can be combined freely.
    return serverList({{"event_id", eventId}}, profileId);
}

QCoro::Task<MedicalDocumentEntry> HistoryApi::getDocument(qint64 id) {
    RestRequest request("GET", documentPath(id));
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<MedicalDocumentEntry>(answer.body);
}

QCoro::Task<MedicalDocumentEntry> HistoryApi::createDocument(DocumentInput d) {
    // The unset date and note go in as null and are dealt with by purgeNulls below, before the
    // request is built.
    boost::json::object body{{"title", json::toJson(d.title)},
                             {"document_type", json::toJson(d.documentType)},
                             {"document_date", wire::dateOrNull(d.documentDate)},
                             {"note", json::orNull(d.note)}};
    // Empty lists are left out when creating, as there is nothing to replace yet; updateDocument
    // treats an empty list differently.
    if (!d.mediaIds.empty())
        body["attachments"] = wire::ids(d.mediaIds);
    if (!d.conditionIds.empty())
        body["condition_ids"] = wire::ids(d.conditionIds);
    if (d.eventId)
        body["event_id"] = *d.eventId;
    rest::purgeNulls(body);
    RestRequest request("POST", kDocuments, {}, std::move(body));
    namePerson(request, d.profileId);
    const RestAnswer answer = co_await rest::send(std::move(request));
    co_return rest::readObject<MedicalDocumentEntry>(answer.body, rest::Answer::Required);
}

QCoro::Task<MedicalDocumentEntry> HistoryApi::updateDocument(qint64 id, DocumentChanges c) {
    // Starts empty and gains a key for each member that is set, so untouched fields are absent
    // from the patch.
    boost::json::object body;
    if (c.title)
        body["title"] = json::toJson(*c.title);
    if (c.documentType)
        body["document_type"] = json::toJson(*c.documentType);
    // Two levels of optional give three cases: unset leaves the key out, set to none sends null,
    // and set to a day sends that day.
    if (c.documentDate)
        body["document_date"] = wire::dateOrNull(*c.documentDate);
    if (c.note)
        body["note"] = json::toJson(*c.note);
    // A list that is set but empty is still sent, which is how all conditions are taken off a
    // document.
    if (c.conditionIds)
        body["condition_ids"] = wire::ids(*c.conditionIds);
    co_return co_await patchDocument(id, std::move(body));
}

QCoro::Task<MedicalDocumentEntry> HistoryApi::setDocumentEvent(qint64 id,
                                                               std::optional<qint64> eventId) {
    // The key is present in both cases: event 12 sends "event_id": 12, and no event sends null to
    // detach the document.
    boost::json::object body{{"event_id", json::orNull(eventId)}};
    co_return co_await patchDocument(id, std::move(body));
}

QCoro::Task<void> HistoryApi::deleteDocument(qint64 id) {
    co_await rest::remove(documentPath(id));
}

} // namespace zivazivu
