/*
 * Serves the scan of photos: a quota, a scan that opens an extraction, and a confirm or discard
 * that closes it. The scan reads each photo with readMediaText and readPhoto and answers with what
 * was found, without saving it. Only a confirm writes to the person's record, from the body the
 * client sends back. The handlers share one ScanState, which lives in memory, so counts and open
 * extractions are gone after a restart. Rejected requests leave through HttpError, which the
 * router turns into the response.
 */
#include "standin/scan_route.h"

#include "standin/assistant_record.h"
#include "standin/caller.h"
#include "standin/json_io.h"
#include "standin/media_reader.h"
#include "standin/person_scope.h"
#include "standin/scan_reading.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Holds who scanned and for whom, not what was read, so the body of a confirm has to carry
// everything that is to be kept.
struct Extraction {
    QString owner;
    qint64 personId = 0;
};

struct ScanState {
    QHash<QString, int> used;
    QHash<qint64, Extraction> open;

    // A caller without an entry counts from kScansUsedAtStart, not from 0, so readers of the count
    // must come through here.
    int usedBy(const QString& caller) const { return used.value(caller, kScansUsedAtStart); }
};

// The person the body names when the caller's account holds it, else the
// caller's person.
qint64 personFor(JsonStore& store, PersonRecords& records, const http::Request& request,
                 const object& body) {
    // A profile_id that is missing or not a number is treated as not given. A number the account
    // does not hold is refused with 403 instead of falling back to the caller's own person.
    const value* named = body.if_contains("profile_id");
    if (!named || !named->is_number())
        return records.personOf(request);
    const qint64 personId = named->to_number<qint64>();
    if (!accountHasPerson(callerAccount(store, request), personId))
        throw HttpError(403, {{"detail", {{"code", "profile_not_owned"}}}});
    return personId;
}

Extraction& ownedExtraction(ScanState& state, const http::Request& request,
                            const PathParams& params) {
    const qint64 id = params.value(QStringLiteral("id")).toLongLong();
    // An unknown id and another caller's extraction get the same 404, so the answer does not
    // reveal that the id exists. The reference returned points into state.open and ends when that
    // entry is removed.
    const auto found = state.open.find(id);
    if (found == state.open.end() || found->owner != requireCaller(request).email)
        throw HttpError(404, {{"detail", "extraction_not_found"}});
    return *found;
}

// A missing key reads as null, so records made from a partial body still have each field.
value member(const object& json, std::string_view key) {
    const value* found = json.if_contains(key);
    return found ? *found : value(nullptr);
}

// Leaving the key out means an empty list, but a key with a value that is not a list, null
// included, is a 422. The result is a copy; a range-for over it keeps that copy alive for the
// whole loop.
array arrayMember(const object& body, std::string_view key) {
    const value* found = body.if_contains(key);
    if (!found)
        return {};
    if (!found->is_array())
        throw HttpError(422, {{"detail", std::string(key) + "_must_be_a_list"}});
    return found->as_array();
}

// Returns a reference into the element, so the element must outlive its use.
const object& asObject(const value& element) {
    if (!element.is_object())
        throw HttpError(422, {{"detail", "list_element_must_be_an_object"}});
    return element.as_object();
}

// A symptom named by the dose taken once: an existing note of the person,
// or a new one.
value symptomOf(const object& once, AssistantRecord& record) {
    // A numeric symptom_id wins over new_symptom and must belong to this person's own notes,
    // otherwise the request ends with 422. With neither given, the intake is linked to no symptom.
    if (const value* id = once.if_contains("symptom_id"); id && id->is_number()) {
        for (const value& note : record.list("symptoms"))
            if (note.as_object().at("id").to_number<qint64>() == id->to_number<qint64>())
                return *id;
        throw HttpError(422, {{"detail", "symptom_not_found"}});
    }
    const value* created = once.if_contains("new_symptom");
    if (!created || !created->is_object())
        return nullptr;
    const value* severity = created->as_object().if_contains("severity");
    const object note = record.add(
        "symptoms", {{"name", member(created->as_object(), "name")},
                     {"severity", severity && severity->is_number() ? *severity : value(5)},
                     {"note", nullptr},
                     {"source", "scan"},
                     {"photos", array()}});
    return note.at("id");
}

// Writes the confirmed lists into the record and returns the new ids, grouped by kind. Each list
// may be absent, and its group then stays empty.
object confirmInto(const object& body, AssistantRecord& record) {
    object made{{"medications", array()},
                {"intakes", array()},
                {"labs", array()},
                {"documents", array()},
                {"conditions", array()}};
    // The documents first: the conditions and lab values link to them.
    QHash<qint64, value> documentOfMedia;
    for (const value& element : arrayMember(body, "documents")) {
        const object& kept = asObject(element);
        const value media = member(kept, "media_id");
        const object document =
            record.add("documents", {{"title", member(kept, "title")},
                                     {"document_type", member(kept, "document_type")},
                                     {"document_date", member(kept, "document_date")},
                                     {"note", nullptr},
                                     {"issuer", member(kept, "issuer")},
                                     {"summary", member(kept, "summary")},
                                     {"attachments", media.is_number() ? array{media} : array()},
                                     {"files", array()},
                                     {"condition_ids", array()},
                                     {"event_id", nullptr}});
        // The map goes from photo to saved document. If two documents name the same photo, the
        // later one replaces the earlier, and conditions and lab values link to it.
        if (media.is_number())
            documentOfMedia.insert(media.to_number<qint64>(), document.at("id"));
        made["documents"].as_array().push_back(document.at("id"));
    }
    // Null when the entry names no photo, or one that no document in this body came from.
    const auto documentFor = [&](const object& entry) {
        const value media = member(entry, "media_id");
        return media.is_number() ? documentOfMedia.value(media.to_number<qint64>(), nullptr)
                                 : value(nullptr);
    };
    for (const value& element : arrayMember(body, "products")) {
        const object& product = asObject(element);
        const array colors = arrayMember(product, "colors");
        const QString kind =
            fromJson(member(product, "kind").is_string() ? member(product, "kind").as_string()
                                                         : boost::json::string());
        const object medication = record.add(
            "medications", {{"name", member(product, "name")},
                            {"dose_value", member(product, "dose_value")},
                            {"dose_unit", member(product, "dose_unit")},
                            {"frequency", member(product, "frequency")},
                            {"start_date", member(product, "start_date")},
                            {"end_date", member(product, "end_date")},
                            {"kind", kind == u"supplement" ? "supplement" : "acute"},
                            {"source", "scan"},
                            {"status", "active"},
                            {"strength", member(product, "strength")},
                            {"form", member(product, "form")},
                            {"dci", member(product, "dci")},
                            {"anmdmr_code", member(product, "anmdmr_code")},
                            {"color_primary", colors.empty() ? value(nullptr) : colors[0]},
                            {"color_secondary", colors.size() < 2 ? value(nullptr) : colors[1]},
                            {"purpose", member(product, "purpose")}});
        made["medications"].as_array().push_back(medication.at("id"));
        // An object under taken_once means that one dose has already been taken, so an intake is
        // recorded next to the medication. Without it the product is done at this point.
        const value* once = product.if_contains("taken_once");
        if (!once || !once->is_object())
            continue;
        const object intake =
            record.add("intakes", {{"medication_id", medication.at("id")},
                                   {"taken_at", member(once->as_object(), "taken_at")},
                                   {"dose_number", 1},
                                   {"symptom_id", symptomOf(once->as_object(), record)}});
        made["intakes"].as_array().push_back(intake.at("id"));
    }
    for (const value& element : arrayMember(body, "lab_reports")) {
        const object& report = asObject(element);
        const value document = documentFor(report);
        // The report's date applies to all its items. A lab report has no time of day, so a date
        // is extended with 08:00:00; without a date string the values are dated with serverNow().
        const value date = member(report, "document_date");
        for (const value& item : arrayMember(report, "items")) {
            const object& lab = asObject(item);
            const object saved = record.add(
                "labs", {{"marker", member(lab, "marker")},
                         {"value", member(lab, "value")},
                         {"unit", member(lab, "unit")},
                         {"ref_low", member(lab, "ref_low")},
                         {"ref_high", member(lab, "ref_high")},
                         {"measured_at", date.is_string()
                                             ? value(std::string(date.as_string()) + "T08:00:00")
                                             : value(serverNow())},
                         {"code", ""},
                         {"external", false},
                         {"document_id", document}});
            made["labs"].as_array().push_back(saved.at("id"));
        }
    }
    for (const value& element : arrayMember(body, "conditions")) {
        const object& condition = asObject(element);
        const value document = documentFor(condition);
        const object saved = record.add(
            "diseases", {{"name", member(condition, "name")},
                         {"kind", member(condition, "kind")},
                         {"icd10_code", member(condition, "icd10_code")},
                         {"onset_date", member(condition, "onset_date")},
                         {"severity", nullptr},
                         {"status", "active"},
                         {"note", nullptr},
                         {"attachments", array()},
                         {"external", false},
                         {"document_ids", document.is_null() ? array() : array{document}}});
        made["conditions"].as_array().push_back(saved.at("id"));
        if (document.is_null())
            continue;
        // The link is kept on both sides: the condition was saved with the document's id, and the
        // document now gets the condition's. It cannot be done when the document is saved, as the
        // condition has no id yet.
        for (value& entry : record.mutableList("documents"))
            if (entry.as_object().at("id") == document)
                entry.as_object()["condition_ids"].as_array().push_back(saved.at("id"));
    }
    return made;
}

} // namespace

array labValuesIn(const QString& text) {
    static const QRegularExpression kLine(
        QStringLiteral(R"(^\s*([A-Za-zĂÂÎȘȚăâîșț][\wĂÂÎȘȚăâîșț]*)\s+(\d+(?:[.,]\d+)?)\s+(\S+))"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    array labs;
    for (auto it = kLine.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        labs.push_back(object{{"marker", toJson(m.captured(1))},
                              {"value", m.captured(2).replace(u',', u'.').toDouble()},
                              {"unit", toJson(m.captured(3))}});
    }
    return labs;
}

// The handlers keep references to media, store and records, which must therefore outlive the
// router. The state is held by shared pointer, so it lives as long as a handler does.
void addScanRoutes(Router& router, const MediaLibrary& media, JsonStore& store,
                   PersonRecords& records) {
    auto state = std::make_shared<ScanState>();
    router.add("GET", QStringLiteral("/ai/scan/quota"),
               [state](http::Exchange& exchange, const PathParams&) {
                   const QString caller = requireCaller(exchange.request()).email;
                   respondJson(exchange, 200,
                               object{{"used", state->usedBy(caller)},
                                      {"limit", kScanQuota},
                                      {"max_photos", kScanMaxPhotos}});
               });
    router.add(
        "POST", QStringLiteral("/ai/scan"),
        [&media, &store, &records, state](http::Exchange& exchange, const PathParams&) {
            const QString caller = requireCaller(exchange.request()).email;
            const object body = requestObject(exchange.request());
            // Checked before the photos are looked at, so a caller at the limit gets 429 whatever
            // the media ids are.
            if (state->usedBy(caller) >= kScanQuota)
                throw HttpError(429, {{"detail", {{"code", "scan_quota_exceeded"}}}});
            const qint64 personId = personFor(store, records, exchange.request(), body);
            const value* ids = body.if_contains("media_ids");
            if (!ids || !ids->is_array() || ids->as_array().empty() ||
                ids->as_array().size() > std::size_t(kScanMaxPhotos))
                throw HttpError(422, {{"detail", "media_ids_must_hold_1_to_5"}});
            array products;
            array documents;
            int photos = 0;
            int failed = 0;
            for (const value& id : ids->as_array()) {
                // An id that is not an integer, is unknown or belongs to another caller gives the
                // same 404. One such id ends the whole scan, and as the count is raised only after
                // the loop, it costs nothing of the quota.
                const StoredMedia* stored = id.is_int64() ? media.find(id.as_int64()) : nullptr;
                if (!stored || stored->owner != caller)
                    throw HttpError(404, {{"detail", "media_not_found"}});
                ++photos;
                const QString mime = fromJson(stored->record.at("mime").as_string());
                const QString text = readMediaText(stored->bytes, mime);
                PhotoReading reading = readPhoto(
                    text, id.as_int64(),
                    mime.startsWith(u"image/") ? mainColors(stored->bytes) : QStringList());
                // A photo that gave nothing is counted and skipped; the scan still succeeds, and
                // the client sees it in failed_photos.
                if (reading.products.empty() && reading.documents.empty()) {
                    ++failed;
                    continue;
                }
                for (value& product : reading.products)
                    products.push_back(std::move(product));
                for (value& document : reading.documents)
                    documents.push_back(std::move(document));
            }
            // A scan counts once, however many photos it has and even if all of them failed.
            // usedBy must supply the old value: operator[] alone would insert 0 for a new caller
            // and lose the starting count. The right side is evaluated before the left, so it
            // still sees the missing entry.
            state->used[caller] = state->usedBy(caller) + 1;
            const qint64 extractionId = nextId(store);
            state->open.insert(extractionId, {caller, personId});
            respondJson(exchange, 200,
                        object{{"id", extractionId},
                               {"status", "pending"},
                               {"profile_id", personId},
                               {"products", std::move(products)},
                               {"documents", std::move(documents)},
                               {"summary", object{{"photos", photos}, {"failed_photos", failed}}}});
        });
    router.add("POST", QStringLiteral("/ai/extractions/{id}/confirm"),
               [&store, &records, state](http::Exchange& exchange, const PathParams& params) {
                   // A copy, not the reference ownedExtraction returns, so it does not depend on
                   // the entry staying in the hash.
                   const Extraction extraction =
                       ownedExtraction(*state, exchange.request(), params);
                   const object body = requestObject(exchange.request());
                   const value* named = body.if_contains("profile_id");
                   // personFor is called only when the body names a person, because its own
                   // fallback is the caller's person. Without a name the confirm must go to the
                   // person chosen at the scan.
                   const qint64 personId = named && named->is_number()
                                               ? personFor(store, records, exchange.request(), body)
                                               : extraction.personId;
                   AssistantRecord record(store, records, personId);
                   object made = confirmInto(body, record);
                   // Closed only after confirmInto has returned, so a second confirm of the same
                   // id gets a 404 instead of saving everything twice.
                   state->open.remove(params.value(QStringLiteral("id")).toLongLong());
                   made["status"] = "confirmed";
                   respondJson(exchange, 200, made);
               });
    router.add("POST", QStringLiteral("/ai/extractions/{id}/discard"),
               [state](http::Exchange& exchange, const PathParams& params) {
                   // Called only for its check; the HttpError it throws keeps a caller from
                   // discarding an extraction that is not theirs.
                   ownedExtraction(*state, exchange.request(), params);
                   state->open.remove(params.value(QStringLiteral("id")).toLongLong());
                   respondJson(exchange, 200, object{{"status", "discarded"}});
               });
}

} // namespace zivazivu::standin
