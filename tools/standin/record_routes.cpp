/*
 * Answers requests on the health record by reading and changing lists in the JsonStore, kept by
 * person and list name. A request without an entry id works on the person personScope picks; one
 * with an id works on whichever of the caller's people holds the entry, found by personHolding.
 * Plain lists get their routes from addCrud, while medications, documents, symptoms and labs add
 * handlers of their own around the same small helpers. Handlers refuse a request by throwing
 * HttpError, which the router turns into the answer. addRecordRoutes ties it together and prepares
 * the collections before it adds a route.
 */
#include "standin/record_routes.h"

#include "standin/caller_day.h"
#include "standin/json_io.h"
#include "standin/media_library.h"
#include "standin/person_scope.h"
#include "standin/symptom_reading.h"

#include <QBuffer>
#include <QImageReader>

#include <QDateTime>

#include <algorithm>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// For requests that name no entry: the person comes from the request's scope alone. Callers write
// through the returned reference, so it must not be replaced by a copy where a route adds entries.
array& scopedList(JsonStore& store, const http::Request& request, std::string_view name) {
    return recordList(store, personScope(store, request).personId, name);
}

// The list when the person has one, without making it.
const array* foundList(JsonStore& store, qint64 personId, std::string_view name) {
    // Lists are keyed by the person's id as text, so person 7 is under "7". A person or list that
    // is missing or of the wrong type gives null, which lets personHolding try one person after
    // another without adding empty lists.
    const value* lists = store["record"].as_object().if_contains(std::to_string(personId));
    const value* list =
        lists && lists->is_object() ? lists->as_object().if_contains(name) : nullptr;
    return list && list->is_array() ? &list->as_array() : nullptr;
}

// The list of the caller's person that holds the entry with the id.
array& holdingList(JsonStore& store, const http::Request& request, std::string_view name,
                   qint64 id) {
    // The search only reads, through foundList; recordList is called once the person is known.
    const qint64 personId = personHolding(
        store, request, id, [&store, name](qint64 p) { return foundList(store, p, name); });
    return recordList(store, personId, name);
}

// Text that is no whole number becomes 0 and is then looked up like any other id, so a bad id ends
// as an entry not found, not as a parse error.
qint64 pathId(const PathParams& params) {
    return params.value(QStringLiteral("id")).toLongLong();
}

// The reference points into the list, so it holds only until the list grows or loses an entry.
object& entryIn(array& list, qint64 id) {
    for (value& entry : list)
        if (entry.as_object().at("id").to_number<qint64>() == id)
            return entry.as_object();
    throw HttpError(404, {{"detail", "not_found"}});
}

void eraseIn(array& list, qint64 id) {
    // Called only for its 404: the loop below would pass over a missing id in silence.
    entryIn(list, id);
    // Erasing moves the later entries down, so the loop goes on from the iterator erase returns
    // and steps forward only past entries it keeps.
    for (auto it = list.begin(); it != list.end();)
        it = it->as_object().at("id").to_number<qint64>() == id ? list.erase(it) : it + 1;
}

// Searches twice: first for the person whose list has the id, then for the entry in that list,
// which the caller can change in place.
object& ownedEntry(JsonStore& store, const http::Request& request, std::string_view name,
                   qint64 id) {
    return entryIn(holdingList(store, request, name, id), id);
}

void eraseOwned(JsonStore& store, const http::Request& request, std::string_view name, qint64 id) {
    eraseIn(holdingList(store, request, name, id), id);
}

// The first value under the key wins. A missing key and an empty value both come back empty, so
// "type=" filters no more than leaving the type out.
QString queryValue(const http::Request& request, const QString& key) {
    for (const auto& [name, value] : request.query)
        if (name == key)
            return value;
    return {};
}

// A note given its series continues it: the series lists the note and was
// last noted at its time, which also answers a pending check.
void joinSeries(JsonStore& store, const http::Request& request, const value& seriesId,
                const object& note) {
    // Whole numbers pass, signed or unsigned; null, text and 3.5 give 422. A caller who wants no
    // series leaves the member out instead of sending null.
    if (!seriesId.is_int64() && !seriesId.is_uint64())
        throw HttpError(422, {{"detail", "invalid_series_id"}});
    object& series = ownedEntry(store, request, "symptom_series", seriesId.to_number<qint64>());
    // as_array throws on anything but an array, so a series without a list of notes gets an empty
    // one first.
    if (!series["notes"].is_array())
        series["notes"] = array();
    // The series keeps a copy of three members, not a link to the note. at() throws on a missing
    // member, so the note must have its severity by now, if only as null.
    series["notes"].as_array().push_back(object{
        {"id", note.at("id")}, {"at", note.at("created_at")}, {"severity", note.at("severity")}});
    series["last_at"] = note.at("created_at");
    series["needs_check"] = false;
}

// Gives a new entry its id and time around the members the caller sent. The time is set last, so a
// "created_at" in the body is overwritten by the server's.
object created(JsonStore& store, object body) {
    object entry{{"id", nextId(store)}};
    for (auto& [key, member] : body)
        entry[key] = std::move(member);
    entry["created_at"] = serverNow();
    return entry;
}

// Refuses what an entry of the person may not hold (throws HttpError).
using EntryCheck = std::function<void(JsonStore&, qint64 personId, const object& body)>;

// What addCrud leaves out or adds for one list; the defaults give all four routes and no check.
struct Crud {
    bool list = true; // false where the list has a reader of its own
    bool patch = true;
    // Empty when the list has no rule of its own. addCrud tests it before the call, since calling
    // an empty std::function throws.
    EntryCheck check = {};
};

// GET, POST, PATCH and DELETE of one plain list of the record.
void addCrud(Router& router, JsonStore& store, const QString& path, std::string_view name,
             Crud crud = {}) {
    // The handlers run long after this call, so they capture their own copy of the name; a
    // string_view could outlive its text. The store is captured by reference and must outlive the
    // router.
    const std::string list(name);
    if (crud.list)
        router.add("GET", path, [&store, list](http::Exchange& ex, const PathParams&) {
            respondJson(ex, 200, scopedList(store, ex.request(), list));
        });
    router.add("POST", path, [&store, list, crud](http::Exchange& ex, const PathParams&) {
        const qint64 personId = personScope(store, ex.request()).personId;
        object body = requestObject(ex.request());
        // The check runs before the list is touched, so a refused body adds nothing.
        if (crud.check)
            crud.check(store, personId, body);
        array& entries = recordList(store, personId, list);
        entries.push_back(created(store, std::move(body)));
        respondJson(ex, 201, entries.back());
    });
    if (crud.patch)
        router.add("PATCH", path + QStringLiteral("/{id}"),
                   [&store, list, crud](http::Exchange& ex, const PathParams& params) {
                       // The person is the one who holds the entry, who may be another than the
                       // request's scope names. The check must get this person: a document is
                       // tested against its owner's events.
                       const qint64 personId = personHolding(
                           store, ex.request(), pathId(params),
                           [&store, &list](qint64 p) { return foundList(store, p, list); });
                       object body = requestObject(ex.request());
                       if (crud.check)
                           crud.check(store, personId, body);
                       // Looked up only after the check has passed, so a refused change leaves the
                       // entry as it was.
                       object& entry = entryIn(recordList(store, personId, list), pathId(params));
                       for (auto& [key, member] : body)
                           patchMember(entry, key, member);
                       respondJson(ex, 200, entry);
                   });
    router.add("DELETE", path + QStringLiteral("/{id}"),
               [&store, list](http::Exchange& ex, const PathParams& params) {
                   eraseOwned(store, ex.request(), list, pathId(params));
                   ex.respond(204);
               });
}

void addMedicationRoutes(Router& router, JsonStore& store, const Now& now) {
    const QString base = QStringLiteral("/history/medications");
    router.add("GET", base, [&store, now](http::Exchange& ex, const PathParams&) {
        const PersonScope scope = personScope(store, ex.request());
        // A copy on purpose: "today_intakes" and "profile_id" belong to the answer only and must
        // not end up in the store.
        array medications = recordList(store, scope.personId, "medications");
        const array& intakes = recordList(store, scope.personId, "intakes");
        // The clock is read once, so all intakes are judged by the same moment even if midnight
        // falls during the request.
        const QDateTime at = now();
        const qint64 offset = callerOffsetMinutes(ex.request(), at);
        for (value& medication : medications) {
            // Only ids are listed here: a medication with intakes 10 and 11 today gets [10, 11],
            // and one with none gets an empty list.
            array today;
            for (const value& intake : intakes)
                if (intake.at("medication_id") == medication.at("id") &&
                    isToday(intake.at("taken_at"), offset, at))
                    today.push_back(intake.at("id"));
            medication.as_object()["today_intakes"] = std::move(today);
            medication.as_object()["profile_id"] = scope.personId;
        }
        respondJson(ex, 200, medications);
    });
    // The list's GET is the one above. The router takes the first route that fits, so a second GET
    // on this path would never be reached.
    addCrud(router, store, base, "medications", {.list = false});
    router.add("GET", base + QStringLiteral("/intakes/today"),
               [&store, now](http::Exchange& ex, const PathParams&) {
                   array today;
                   const QDateTime at = now();
                   const qint64 offset = callerOffsetMinutes(ex.request(), at);
                   for (const value& intake : scopedList(store, ex.request(), "intakes"))
                       if (isToday(intake.at("taken_at"), offset, at))
                           today.push_back(intake);
                   respondJson(ex, 200, today);
               });
    router.add("GET", base + QStringLiteral("/intakes"),
               [&store](http::Exchange& ex, const PathParams&) {
                   const QString from = queryValue(ex.request(), QStringLiteral("from"));
                   const QString to = queryValue(ex.request(), QStringLiteral("to"));
                   array between;
                   for (const value& intake : scopedList(store, ex.request(), "intakes")) {
                       // The first ten characters of an ISO time are its date, and dates in that
                       // form compare as text in calendar order. Both ends count, and an empty end
                       // leaves that side open.
                       const QString day = fromJson(intake.at("taken_at").as_string()).left(10);
                       if ((from.isEmpty() || day >= from) && (to.isEmpty() || day <= to))
                           between.push_back(intake);
                   }
                   respondJson(ex, 200, between);
               });
    router.add(
        "POST", base + QStringLiteral("/{id}/intakes"),
        [&store, now](http::Exchange& ex, const PathParams& params) {
            const PersonScope scope = personScope(store, ex.request());
            // The intake goes to the person who holds the medication, while "entered_by_user_id"
            // names the caller's own account, so one user can record a dose for another person.
            const qint64 personId =
                personHolding(store, ex.request(), pathId(params),
                              [&store](qint64 p) { return foundList(store, p, "medications"); });
            const object body = requestObject(ex.request());
            array& intakes = recordList(store, personId, "intakes");
            // The time is the server's and a "taken_at" in the body is not read. A body without
            // "dose_number" counts as dose 1.
            intakes.push_back(
                {{"id", nextId(store)},
                 {"medication_id", pathId(params)},
                 {"taken_at", serverTime(now())},
                 {"dose_number", body.contains("dose_number") ? body.at("dose_number") : value(1)},
                 {"entered_by_user_id", scope.account->at("user_id")}});
            respondJson(ex, 201, intakes.back());
        });
    router.add("DELETE", base + QStringLiteral("/intakes/{id}"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   eraseOwned(store, ex.request(), "intakes", pathId(params));
                   ex.respond(204);
               });
}

// A document joins only an event of its own person, as the server keeps each
// person's documents and calendar apart.
void checkDocumentEvent(JsonStore& store, qint64 personId, const object& body) {
    // No event, or null, is allowed: a document need not belong to an event, and a PATCH with null
    // can pass the check to drop the link.
    const value* event = body.if_contains("event_id");
    if (!event || event->is_null())
        return;
    const value* calendars = store.find("calendar_events");
    const value* events = calendars && calendars->is_object()
                              ? calendars->as_object().if_contains(std::to_string(personId))
                              : nullptr;
    // The tests run in this order because to_number throws on a value that is no number and the
    // list may be null. A person without a calendar gets the same 422 as an unknown id.
    if (!event->is_number() || !events || !events->is_array() ||
        !holdsId(events->as_array(), event->to_number<qint64>()))
        throw HttpError(422, {{"detail", "unknown_event"}});
}

void addDocumentRoutes(Router& router, JsonStore& store) {
    const QString base = QStringLiteral("/history/documents");
    router.add("GET", base, [&store](http::Exchange& ex, const PathParams&) {
        const QString type = queryValue(ex.request(), QStringLiteral("type"));
        const QString event = queryValue(ex.request(), QStringLiteral("event_id"));
        array documents;
        for (const value& document : scopedList(store, ex.request(), "documents")) {
            const value* docType = document.as_object().if_contains("document_type");
            const value* docEvent = document.as_object().if_contains("event_id");
            // Once a type is asked for, a document with no type, or one that is not text, is left
            // out rather than shown.
            if (!type.isEmpty() &&
                (!docType || !docType->is_string() || fromJson(docType->as_string()) != type))
                continue;
            // The same holds for the event. The ids are compared as numbers, so "07" finds event
            // 7.
            if (!event.isEmpty() && (!docEvent || !docEvent->is_number() ||
                                     docEvent->to_number<qint64>() != event.toLongLong()))
                continue;
            documents.push_back(document);
        }
        respondJson(ex, 200, documents);
    });
    router.add("GET", base + QStringLiteral("/{id}"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   respondJson(ex, 200,
                               ownedEntry(store, ex.request(), "documents", pathId(params)));
               });
    // The check covers both POST and PATCH, so a document cannot be moved to another person's
    // event later on.
    addCrud(router, store, base, "documents", {.list = false, .check = checkDocumentEvent});
}

// Finds the query anywhere in the code or the label, whatever its case: "ache" finds "Headache".
// An option needs its code as text, and its label too when the code does not match, since at() and
// as_string() throw otherwise.
bool matchesCodeQuery(const value& option, const QString& query) {
    for (const char* key : {"code", "label"})
        if (fromJson(option.at(key).as_string()).contains(query, Qt::CaseInsensitive))
            return true;
    return false;
}

// The photos of a new note: each id the caller uploaded, with its size.
array notePhotos(const MediaLibrary& media, const object& body) {
    array photos;
    const value* ids = body.if_contains("photo_ids");
    if (!ids || !ids->is_array())
        return photos;
    // The photos keep the order of the ids. One unknown id refuses the whole note, which works
    // because the caller asks for the photos before it stores the note.
    for (const value& id : ids->as_array()) {
        // Boost.JSON reads whole numbers that fit as signed 64-bit, so usual ids pass; text, null
        // and fractions are treated as unknown photos.
        const StoredMedia* stored = id.is_int64() ? media.find(id.as_int64()) : nullptr;
        if (!stored)
            throw HttpError(422, {{"detail", "unknown_photo"}});
        QBuffer buffer;
        buffer.setData(stored->bytes);
        // Asks the reader for the image's size without asking for the decoded picture. Bytes it
        // cannot read give an invalid size, sent as null width and height, and the photo is still
        // kept.
        const QSize size = QImageReader(&buffer).size();
        photos.push_back(object{{"id", id},
                                {"url", stored->record.at("url")},
                                {"width", size.isValid() ? value(size.width()) : value()},
                                {"height", size.isValid() ? value(size.height()) : value()}});
    }
    return photos;
}

// Missing and non-text members give an empty string, so codedReading can be called for a note that
// has only a name.
QString textOf(const object& body, std::string_view key) {
    const value* text = body.if_contains(key);
    return text && text->is_string()
               ? QString::fromUtf8(text->as_string().data(), qsizetype(text->as_string().size()))
               : QString();
}

void addSymptomRoutes(Router& router, JsonStore& store, const MediaLibrary& media) {
    router.add("GET", QStringLiteral("/symptoms/"),
               [&store](http::Exchange& ex, const PathParams&) {
                   // Sorted as a copy, so the stored list keeps the order in which notes were
                   // added.
                   array notes = scopedList(store, ex.request(), "symptoms");
                   // Newest first, comparing the times as text. The sort is stable, so notes of
                   // the same time keep their stored order and pages do not shift between
                   // requests.
                   std::stable_sort(notes.begin(), notes.end(), [](const value& a, const value& b) {
                       return a.at("created_at").as_string() > b.at("created_at").as_string();
                   });
                   // A negative skip or one that is no number starts at the first note.
                   const qsizetype skip =
                       std::max(0, queryValue(ex.request(), QStringLiteral("skip")).toInt());
                   const QString limitText = queryValue(ex.request(), QStringLiteral("limit"));
                   // Without a limit a page has up to 200 notes; 900 is cut to 500, and 0, a
                   // negative number or plain text gives an empty page. With 230 notes, skip=200
                   // and no limit gives the last 30.
                   const qsizetype limit =
                       limitText.isEmpty() ? 200 : std::clamp(limitText.toInt(), 0, 500);
                   array page;
                   for (qsizetype i = skip; i < qsizetype(notes.size()) && i < skip + limit; ++i)
                       page.push_back(notes[std::size_t(i)]);
                   respondJson(ex, 200, page);
               });
    router.add("POST", QStringLiteral("/symptoms/"),
               [&store, &media](http::Exchange& ex, const PathParams&) {
                   object body = requestObject(ex.request());
                   const value* name = body.if_contains("name");
                   // A name is kept as typed less the blanks around it.
                   const QString typed = name && name->is_string()
                                             ? fromJson(name->as_string()).trimmed()
                                             : QString();
                   if (typed.isEmpty())
                       throw HttpError(422, {{"detail", "name_required"}});
                   // Put back into the body because both the copied member and the coded reading
                   // below take the name from there.
                   body["name"] = toJson(typed);
                   // Starts from an empty body, so only the members picked below come from the
                   // caller and others are dropped.
                   object note = created(store, {});
                   // Members not sent are stored as null instead of left out; joinSeries relies on
                   // "severity" being there.
                   for (const char* key : {"name", "severity", "note", "source"})
                       note[key] = body.contains(key) ? body.at(key) : value(nullptr);
                   note["photos"] = notePhotos(media, body);
                   note["raw_text"] = nullptr;
                   note["normalization"] =
                       codedReading(store, textOf(body, "name"), textOf(body, "note"));
                   if (const value* conditions = body.if_contains("condition_ids"))
                       note["condition_ids"] = *conditions;
                   // Joined before the note is stored: an unknown or invalid series throws here,
                   // and no note is left behind without its series.
                   if (const value* series = body.if_contains("series_id")) {
                       joinSeries(store, ex.request(), *series, note);
                       note["series_id"] = *series;
                   }
                   array& notes = scopedList(store, ex.request(), "symptoms");
                   notes.push_back(std::move(note));
                   respondJson(ex, 201, notes.back());
               });
    router.add("DELETE", QStringLiteral("/symptoms/{id}"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   eraseOwned(store, ex.request(), "symptoms", pathId(params));
                   ex.respond(204);
               });
    // A GET route on "/symptoms/{id}", if one is added, must come after this one and
    // "/symptoms/series", or it would take "codes" and "series" as ids.
    router.add("GET", QStringLiteral("/symptoms/codes"),
               [&store](http::Exchange& ex, const PathParams&) {
                   personScope(store, ex.request());
                   const QString query = queryValue(ex.request(), QStringLiteral("q")).trimmed();
                   array options;
                   // A store without a catalogue gives an empty list, not an error; an empty query
                   // gives all the codes.
                   if (const value* catalogue = store.find("symptom_codes"))
                       for (const value& option : catalogue->as_array())
                           if (query.isEmpty() || matchesCodeQuery(option, query))
                               options.push_back(option);
                   respondJson(ex, 200, options);
               });
    router.add("POST", QStringLiteral("/symptoms/{id}/normalization"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   object& note = ownedEntry(store, ex.request(), "symptoms", pathId(params));
                   const object body = requestObject(ex.request());
                   const value* code = body.if_contains("code");
                   if (!code || !code->is_string())
                       throw HttpError(422, {{"detail", "code_required"}});
                   // The code itself is the label when the catalogue does not know it, so a code
                   // is accepted even if it is not listed.
                   value label = *code;
                   if (const value* catalogue = store.find("symptom_codes"))
                       for (const value& option : catalogue->as_array())
                           if (option.at("code") == *code)
                               label = option.at("label");
                   // Replaces the whole earlier reading under a new id. The user's choice counts
                   // as certain, so its single code is the primary one with confidence 1.0.
                   note["normalization"] = {{"id", nextId(store)},
                                            {"label", label},
                                            {"source", "user"},
                                            {"confidence", 1.0},
                                            {"model_id", nullptr},
                                            {"codes",
                                             {{{"code", *code},
                                               {"label", label},
                                               {"is_primary", true},
                                               {"confidence", 1.0},
                                               {"attributes", object{}}}}}};
                   respondJson(ex, 200, note);
               });

    router.add(
        "GET", QStringLiteral("/symptoms/series"), [&store](http::Exchange& ex, const PathParams&) {
            // Naive UTC texts of one form compare in time order.
            const QString since = queryValue(ex.request(), QStringLiteral("since")).left(19);
            const QString until = queryValue(ex.request(), QStringLiteral("until")).left(19);
            array touching;
            for (const value& series : scopedList(store, ex.request(), "symptom_series")) {
                // Nineteen characters reach to the seconds; fractions and a zone mark after them
                // are cut, so that both sides of the comparison have one form.
                const QString started = fromJson(series.at("started_at").as_string()).left(19);
                const QString last = fromJson(series.at("last_at").as_string()).left(19);
                // Keeps a series whose span overlaps the asked one, ends included. A series from
                // 10:00 to 12:00 is found for 11:00 to 15:00, though it began earlier, but not
                // from 12:01 on.
                if ((until.isEmpty() || started <= until) && (since.isEmpty() || last >= since))
                    touching.push_back(series);
            }
            respondJson(ex, 200, touching);
        });
    router.add("PATCH", QStringLiteral("/symptoms/series/{id}"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   object& series =
                       ownedEntry(store, ex.request(), "symptom_series", pathId(params));
                   const object body = requestObject(ex.request());
                   const value* status = body.if_contains("status");
                   // A status of another type is unequal to both texts, so null or a number is
                   // refused like an unknown word.
                   if (!status || (*status != "open" && *status != "closed"))
                       throw HttpError(422, {{"detail", "invalid_status"}});
                   series["status"] = *status;
                   // Status, time and closer change together: reopening clears "closed_at" and
                   // "closed_by", and closing a closed series again gives it a new time.
                   const bool closed = *status == "closed";
                   series["closed_at"] = closed ? value(serverNow()) : value(nullptr);
                   series["closed_by"] = closed ? value("user") : value(nullptr);
                   respondJson(ex, 200, series);
               });
    router.add("DELETE", QStringLiteral("/symptoms/series/{id}"),
               [&store](http::Exchange& ex, const PathParams& params) {
                   eraseOwned(store, ex.request(), "symptom_series", pathId(params));
                   ex.respond(204);
               });
}

void addLabRoutes(Router& router, JsonStore& store) {
    router.add("GET", QStringLiteral("/labs/"), [&store](http::Exchange& ex, const PathParams&) {
        respondJson(ex, 200, scopedList(store, ex.request(), "labs"));
    });
    router.add("POST", QStringLiteral("/labs/batch"),
               [&store](http::Exchange& ex, const PathParams&) {
                   const object body = requestObject(ex.request());
                   const value* items = body.if_contains("items");
                   // An empty list passes and is answered with 201 and an empty list.
                   if (!items || !items->is_array())
                       throw HttpError(422, {{"detail", "items_required"}});
                   array& labs = scopedList(store, ex.request(), "labs");
                   array made;
                   for (const value& item : items->as_array()) {
                       if (!item.is_object())
                           throw HttpError(422, {{"detail", "invalid_item"}});
                       object lab = created(store, item.as_object());
                       if (!lab.contains("code"))
                           lab["code"] = "";
                       // Set after the caller's members are in, so a lab entered here cannot be
                       // sent in as external.
                       lab["external"] = false;
                       // The store gets a copy first and the answer then takes the original; the
                       // other way round would store an emptied object.
                       labs.push_back(lab);
                       made.push_back(std::move(lab));
                   }
                   respondJson(ex, 201, made);
               });
}

} // namespace

// The handlers keep references to the store and the media, so both must outlive the router; the
// clock is copied into the handlers that need it.
void addRecordRoutes(Router& router, JsonStore& store, const MediaLibrary& media, Now now) {
    prepareCollections(store);
    addMedicationRoutes(router, store, now);
    addDocumentRoutes(router, store);
    addCrud(router, store, QStringLiteral("/history/allergies"), "allergies");
    addCrud(router, store, QStringLiteral("/history/immunizations"), "immunizations");
    addLabRoutes(router, store);
    addSymptomRoutes(router, store, media);
}

} // namespace zivazivu::standin
