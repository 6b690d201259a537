/*
 * Serves a person's conditions, and what is tied to them, over HTTP from a shared JSON store. The
 * handlers first resolve the request to a person, then look up what they need within that person's
 * lists through one Conditions object. Links live on the items' side, in their condition_ids, so
 * counts, timelines and candidates come from scanning the lists named in kLinkTypes. Edits and
 * link changes go through touch(), whose revision number lets summary() tell whether its saved
 * text is out of date. Failed lookups and bad input leave a handler as an HttpError.
 */
#include "standin/condition_routes.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"
#include "standin/romanian_counts.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

const QString kBase = QStringLiteral("/history/diseases");

// One kind of item that can be linked to a condition. The type string arrives in requests and goes
// out again in rows and link counts, so renaming one changes what the client has to send and read.
struct LinkType {
    std::string_view type; // as the client names it
    std::string_view list; // where the items live
    bool calendar = false; // in "calendar_events" rather than the record
};

// The order counts in two places: summary() takes index 3 as the calendar events, and timeline()
// keeps this order for rows whose dates are equal. A new kind therefore belongs at the end.
constexpr std::array<LinkType, 4> kLinkTypes{{{"symptom", "symptoms"},
                                              {"medication", "medications"},
                                              {"document", "documents"},
                                              {"event", "calendar_events", true}}};

// The reference points into the static table and stays valid after the call. An unknown or empty
// type ends the request with 422 rather than falling back to a default kind.
const LinkType& linkType(const QString& type) {
    for (const LinkType& link : kLinkTypes)
        if (type.toStdString() == link.type)
            return link;
    throw HttpError(422, {{"detail", "unknown_link_type"}});
}

// Throws when the id is missing or is no whole number: 7 and 7.0 both give 7, while 7.5 throws.
// Stored entries are expected to carry an id.
qint64 idOf(const object& entry) {
    return entry.at("id").to_number<qint64>();
}

qint64 idOf(const value& entry) {
    return idOf(entry.as_object());
}

// Missing, null and non-string members come back as an empty string, so callers test isEmpty()
// once and need no separate check for the type.
QString text(const object& entry, std::string_view key) {
    const value* member = entry.if_contains(key);
    return member && member->is_string() ? fromJson(member->as_string()) : QString();
}

// Holds no data of its own beyond the reference to the records. The arrays and objects it returns
// by reference are the stored ones, so writing to them changes the store.
class Conditions {
public:
    explicit Conditions(PersonRecords& records)
        : m_records(records) {}

    array& list(qint64 person, std::string_view name) {
        return recordList(m_records.store(), person, name);
    }

    // Calendar events are kept apart from the person's record, in entries keyed by the person's
    // number as text, for example "12" for person 12. Going through here spares the callers that
    // difference.
    array& items(qint64 person, const LinkType& link) {
        return link.calendar ? m_records.entries(link.list, QString::number(person))
                             : list(person, link.list);
    }

    // Searches the given person's list alone, so an id that belongs to somebody else gives the
    // same 404 as one that does not exist. Handlers also call it just for that check and ignore
    // the result.
    object& condition(qint64 person, qint64 id) {
        for (value& entry : list(person, "diseases"))
            if (idOf(entry) == id)
                return entry.as_object();
        throw HttpError(404, {{"detail", "not_found"}});
    }

    // An item without condition_ids, or with something other than an array there, counts as
    // unlinked. Entries in the array that are not numbers are passed over.
    static bool linked(const object& item, qint64 conditionId) {
        const value* ids = item.if_contains("condition_ids");
        if (!ids || !ids->is_array())
            return false;
        return std::any_of(ids->as_array().begin(), ids->as_array().end(), [&](const value& id) {
            return id.is_number() && id.to_number<qint64>() == conditionId;
        });
    }

    // Takes out each occurrence of the id first and then adds it once if wanted, so repeated
    // linking leaves no duplicates: with id 5, [3, 5, 5] becomes [3, 5] when on and [3] when off.
    // An item that had no array gets one either way.
    static void setLinked(object& item, qint64 conditionId, bool on) {
        // operator[] inserts a null member when the key is missing, which the next check turns
        // into an empty array.
        value& ids = item["condition_ids"];
        if (!ids.is_array())
            ids = array{};
        array& list = ids.as_array();
        // erase() returns the element after the removed one, so the iterator moves forward by hand
        // only when nothing was erased. A plain ++ in the loop head would skip elements.
        for (auto it = list.begin(); it != list.end();)
            it =
                it->is_number() && it->to_number<qint64>() == conditionId ? list.erase(it) : it + 1;
        if (on)
            list.push_back(conditionId);
    }

    // Works like condition(), but in the list of the given kind. The kind has to come along
    // because the search covers that one list.
    object& item(qint64 person, const LinkType& link, qint64 id) {
        for (value& entry : items(person, link))
            if (idOf(entry) == id)
                return entry.as_object();
        throw HttpError(404, {{"detail", "not_found"}});
    }

    // The day changes at midnight UTC, not at the person's local midnight. Active states and
    // pregnancy weeks both follow this date.
    QDate today() const { return m_records.now().toUTC().date(); }

    // What the client reads: the stored condition with its kind, whether it
    // is active, its link counts and a pregnancy's progress.
    object view(qint64 person, const object& stored) {
        // Works on a copy, so the default kind and the computed members below are sent to the
        // client without being written to the store.
        object out = stored;
        if (!out.contains("kind"))
            out["kind"] = "illness";
        // left(10) keeps the date part, so "2026-09-18T08:00:00Z" is read as 2026-09-18. A missing
        // or unreadable end date gives an invalid QDate, which the next test treats as no end.
        const QDate end = QDate::fromString(text(stored, "end_date").left(10), Qt::ISODate);
        // The end day itself already counts as over: with an end date of 2026-09-18 the condition
        // is active on the 17th and inactive on the 18th. A resolved status makes it inactive
        // whatever the date says.
        out["is_active"] = text(stored, "status") != QLatin1String("resolved") &&
                           !(end.isValid() && end <= today());
        // Counted afresh from the items for each view, so there is no stored counter to keep in
        // step when links change.
        object counts;
        for (const LinkType& link : kLinkTypes)
            counts[link.type] = qint64(std::count_if(
                items(person, link).begin(), items(person, link).end(),
                [&](const value& entry) { return linked(entry.as_object(), idOf(stored)); }));
        // Not a kind in kLinkTypes, so the loop gives it no count. It is sent as a fixed zero.
        counts["memory_fact"] = 0;
        out["link_counts"] = std::move(counts);
        // The progress is left out altogether, not sent as null, when the condition has neither a
        // usable due date nor an onset date.
        if (text(stored, "kind") == QLatin1String("pregnancy"))
            if (const std::optional<object> progress = pregnancy(stored))
                out["pregnancy"] = *progress;
        return out;
    }

    // Works from the due date when there is one and otherwise from the onset date plus 280 days.
    // Without either it returns nullopt, which callers must check.
    std::optional<object> pregnancy(const object& stored) const {
        QDate due = QDate::fromString(text(stored, "due_date").left(10), Qt::ISODate);
        if (!due.isValid()) {
            const QDate start = QDate::fromString(text(stored, "onset_date").left(10), Qt::ISODate);
            if (!start.isValid())
                return std::nullopt;
            due = start.addDays(280);
        }
        // Counts back 280 days from the due date, so both sources lead to the same starting day.
        // The lower clamp keeps a start that lies in the future at day 0, which is week 1.
        const qint64 elapsed = std::clamp<qint64>(due.addDays(-280).daysTo(today()), 0, 1 << 20);
        // Weeks count from 1: 100 days elapsed give 100 / 7 + 1 = week 15 and day 100 % 7 = 2, in
        // the second trimester. The week stops at 42, while the day goes on cycling and days_left
        // turns negative once the due date has passed.
        const qint64 week = std::min<qint64>(elapsed / 7 + 1, 42);
        return object{{"week", week},
                      {"day", elapsed % 7},
                      {"trimester", week <= 13   ? 1
                                    : week <= 27 ? 2
                                                 : 3},
                      {"due_date", toJson(due.toString(Qt::ISODate))},
                      {"days_left", today().daysTo(due)}};
    }

    // The pregnancy's progress, the milestones ticked (the newest log of each
    // key) and its kick sessions and contractions, newest first.
    object pregnancyOverview(qint64 person, const object& stored) {
        // The person's logs for all conditions share one list, so each log is matched on its
        // condition_id, which is then dropped from the copy sent out.
        const qint64 id = idOf(stored);
        std::vector<object> kicks, contractions;
        object done;
        for (const value& entry : list(person, "pregnancy_logs")) {
            const object& log = entry.as_object();
            if (log.at("condition_id").to_number<qint64>() != id)
                continue;
            object out = log;
            out.erase("condition_id");
            const QString kind = text(log, "kind");
            // Later entries overwrite earlier ones with the same key, and new logs are appended,
            // so the last one in the list wins. The client gets the log's id, which it needs to
            // remove the tick.
            if (kind == QLatin1String("milestone"))
                done[text(log, "key").toStdString()] = log.at("id");
            else
                (kind == QLatin1String("kick") ? kicks : contractions).push_back(std::move(out));
        }
        // The start times are compared as text, which gives time order as long as they share one
        // ISO format and offset. Logs with equal times keep their stored order.
        for (std::vector<object>* logs : {&kicks, &contractions})
            std::stable_sort(logs->begin(), logs->end(), [](const object& a, const object& b) {
                return text(a, "started_at") > text(b, "started_at");
            });
        // The logs are returned for a condition of another kind too; just the info member is null
        // then.
        const std::optional<object> progress =
            text(stored, "kind") == QLatin1String("pregnancy") ? pregnancy(stored) : std::nullopt;
        return object{{"info", progress ? value(*progress) : value()},
                      {"milestones_done", std::move(done)},
                      {"kicks", array(kicks.begin(), kicks.end())},
                      {"contractions", array(contractions.begin(), contractions.end())}};
    }

    // Checks the input before anything is changed, so a rejected log leaves the list as it was.
    // The caller has to make sure that the condition exists.
    object addPregnancyLog(qint64 person, qint64 conditionId, const object& body) {
        const QString kind = text(body, "kind");
        if (kind != QLatin1String("milestone") && kind != QLatin1String("kick") &&
            kind != QLatin1String("contraction"))
            throw HttpError(422, {{"detail", "unknown_kind"}});
        if (kind == QLatin1String("milestone") && text(body, "key").isEmpty())
            throw HttpError(422, {{"detail", "key_required"}});
        object log{{"id", nextId(m_records.store())}, {"condition_id", conditionId}};
        // Copies a fixed set of members, so an id or condition_id in the body cannot replace the
        // ones set above, and unknown members are dropped.
        for (std::string_view key : {"kind", "key", "started_at", "ended_at", "count", "note"})
            if (const value* member = body.if_contains(key))
                log[key] = *member;
        if (!log.contains("started_at"))
            log["started_at"] = serverNow();
        // Kick sessions and contractions are simply appended. For a milestone the old tick is
        // matched on condition, kind and key together, so the same key under another condition
        // stays.
        array& logs = list(person, "pregnancy_logs");
        // One tick per milestone: a new one takes the place of the old.
        if (kind == QLatin1String("milestone"))
            logs.erase(std::remove_if(logs.begin(), logs.end(),
                                      [&](const value& entry) {
                                          const object& old = entry.as_object();
                                          return old.at("condition_id").to_number<qint64>() ==
                                                     conditionId &&
                                                 text(old, "kind") == kind &&
                                                 text(old, "key") == text(body, "key");
                                      }),
                       logs.end());
        // The list gets a copy that keeps condition_id, which the other log methods match on. It
        // is erased afterwards from the returned object alone.
        logs.push_back(log);
        log.erase("condition_id");
        return log;
    }

    // Both the log's id and its condition must match, so a log cannot be removed through the path
    // of another condition, even one of the same person.
    void removePregnancyLog(qint64 person, qint64 conditionId, qint64 logId) {
        array& logs = list(person, "pregnancy_logs");
        const auto found = std::find_if(logs.begin(), logs.end(), [&](const value& entry) {
            return idOf(entry) == logId &&
                   entry.as_object().at("condition_id").to_number<qint64>() == conditionId;
        });
        if (found == logs.end())
            throw HttpError(404, {{"detail", "not_found"}});
        logs.erase(found);
    }

    // Brings the four kinds into one shape for the client. Each field is taken from the first of
    // several member names that holds text, since the kinds name their dates and titles
    // differently.
    static object row(const LinkType& link, const object& item, const QDateTime& now) {
        const auto pick = [&](std::initializer_list<std::string_view> keys) {
            for (std::string_view key : keys)
                if (const QString found = text(item, key); !found.isEmpty())
                    return found;
            return QString();
        };
        object out{{"type", link.type}, {"id", item.at("id")}};
        out["title"] = toJson(pick({"name", "title"}));
        // The order decides: an item with both start_date and created_at is dated by start_date,
        // and created_at is the last resort. If none holds text the date is null.
        const QString date = pick({"start_time", "document_date", "start_date", "created_at"});
        out["date"] = date.isEmpty() ? value() : value(toJson(date));
        const QString subtitle = link.type == "document"     ? pick({"document_type"})
                                 : link.type == "medication" ? pick({"frequency"})
                                 : link.type == "event" ? pick({"organization", "practitioner"})
                                                        : pick({"note"});
        out["subtitle"] = subtitle.isEmpty() ? value() : value(toJson(subtitle));
        if (const value* severity = item.if_contains("severity"); severity && severity->is_number())
            out["severity"] = *severity;
        // Present on calendar rows alone, so a client must not expect the member on the other
        // kinds. The comparison is between points in time, not between texts.
        if (link.calendar)
            out["upcoming"] = QDateTime::fromString(date, Qt::ISODate) > now.toUTC();
        return out;
    }

    // With wanted true it collects the linked items, with false the ones that are not linked,
    // across the kinds in kLinkTypes.
    array timeline(qint64 person, qint64 conditionId, bool wanted) {
        std::vector<object> rows;
        for (const LinkType& link : kLinkTypes)
            for (const value& entry : items(person, link))
                if (linked(entry.as_object(), conditionId) == wanted)
                    rows.push_back(row(link, entry.as_object(), m_records.now()));
        // Newest first by comparing text. A date without a time is a prefix of one with a time, so
        // "2026-09-18" comes after "2026-09-18T08:00" of the same day. A null date reads as empty
        // text and goes last.
        std::stable_sort(rows.begin(), rows.end(), [](const object& a, const object& b) {
            return text(a, "date") > text(b, "date");
        });
        return array(rows.begin(), rows.end());
    }

    // The rows keep the order of the stored list; unlike timeline() this does not sort them.
    array candidates(qint64 person, qint64 conditionId, const LinkType& link) {
        array out;
        for (const value& entry : items(person, link))
            if (!linked(entry.as_object(), conditionId))
                out.push_back(row(link, entry.as_object(), m_records.now()));
        return out;
    }

    // Any change makes the written summary stale.
    void touch(object& stored) {
        // A condition that was never changed has no revision, which summary() reads as 0. The
        // first change must therefore give 1, so that a text written at 0 no longer matches.
        stored["revision"] =
            stored.contains("revision") ? stored["revision"].to_number<qint64>() + 1 : 1;
    }

    object summary(qint64 person, object& stored, bool refresh);

    PersonRecords& records() { return m_records; }

private:
    PersonRecords& m_records;
};

bool outOfRange(const object& lab) {
    const value* v = lab.if_contains("value");
    if (!v || !v->is_number())
        return false;
    const double x = v->to_number<double>();
    const value* low = lab.if_contains("ref_low");
    const value* high = lab.if_contains("ref_high");
    return (low && low->is_number() && x < low->to_number<double>()) ||
           (high && high->is_number() && x > high->to_number<double>());
}

// Rebuilds the structured part on each call but keeps the written part in the stored condition,
// and rewrites it when refresh is set or none has been saved yet.
object Conditions::summary(qint64 person, object& stored, bool refresh) {
    const qint64 id = idOf(stored);
    array documents;
    array highlights;
    // Labs carry no link to a condition themselves. They belong to it through their document, so
    // the ids of the linked documents must be collected before the labs are read.
    std::vector<qint64> documentIds;
    for (const value& entry : list(person, "documents")) {
        const object& doc = entry.as_object();
        if (!linked(doc, id))
            continue;
        documentIds.push_back(idOf(entry));
        documents.push_back(object{{"id", doc.at("id")},
                                   {"title", toJson(text(doc, "title"))},
                                   {"type", toJson(text(doc, "document_type"))},
                                   {"date", toJson(text(doc, "document_date"))}});
        if (const QString said = text(doc, "summary"); !said.isEmpty())
            highlights.push_back(object{{"label", toJson(text(doc, "title"))},
                                        {"value", toJson(said)},
                                        {"date", toJson(text(doc, "document_date"))},
                                        {"source", "document"}});
    }
    array outOfRangeLabs;
    qint64 labsTotal = 0;
    for (const value& entry : list(person, "labs")) {
        const object& lab = entry.as_object();
        const value* doc = lab.if_contains("document_id");
        if (!doc || !doc->is_number() ||
            std::find(documentIds.begin(), documentIds.end(), doc->to_number<qint64>()) ==
                documentIds.end())
            continue;
        ++labsTotal;
        // at() throws on a missing member, so a lab reported here must have both bounds present,
        // even if one of them is null.
        if (outOfRange(lab))
            outOfRangeLabs.push_back(object{{"marker", lab.at("marker")},
                                            {"value", lab.at("value")},
                                            {"unit", lab.at("unit")},
                                            {"ref_low", lab.at("ref_low")},
                                            {"ref_high", lab.at("ref_high")},
                                            {"flag", "out"},
                                            {"date", lab.at("measured_at")}});
    }
    // Ends up as the earliest linked event that starts after now, or stays null. Times are
    // compared as text against a UTC ISO string, so start_time has to be in that same form to sort
    // correctly.
    value next;
    const QString now = m_records.now().toUTC().toString(Qt::ISODate);
    for (const value& entry : items(person, kLinkTypes[3])) {
        const object& event = entry.as_object();
        const QString start = text(event, "start_time");
        if (linked(event, id) && start > now &&
            (next.is_null() || start < text(next.as_object(), "date")))
            next = object{
                {"id", event.at("id")}, {"title", event.at("title")}, {"date", toJson(start)}};
    }
    object result{{"structured", object{{"documents", documents},
                                        {"labs_out_of_range", outOfRangeLabs},
                                        {"labs_total", labsTotal},
                                        {"next_event", next}}}};
    // Without linked documents there is nothing to write from, so the client gets a null. A text
    // saved earlier stays in the store untouched.
    if (documents.empty()) {
        result["ai"] = nullptr;
        return result;
    }
    const qint64 revision =
        stored.contains("revision") ? stored["revision"].to_number<qint64>() : 0;
    // A reference into the stored condition, so assigning to it saves the text. No member may be
    // added to stored while it is in use, since growing the object can move its members.
    value& written = stored["summary"];
    if (refresh || !written.is_object()) {
        // Both values go into a single arg() call, so a condition name that happens to contain
        // "%1" is not replaced a second time. Inside this block the variable hides the function
        // text().
        QString text =
            QStringLiteral("%1 de „%2”.")
                .arg(romanianCount(qint64(documents.size()), QStringLiteral("document legat"),
                                   QStringLiteral("documente legate")),
                     fromJson(stored.at("name").as_string()));
        if (labsTotal > 0)
            text += outOfRangeLabs.empty()
                        ? QStringLiteral(" Analizele legate sunt în limite normale.")
                        : QStringLiteral(" %1 din %2 %3 în afara intervalului de referință.")
                              .arg(QString::number(outOfRangeLabs.size()),
                                   romanianCount(labsTotal, QStringLiteral("analiză"),
                                                 QStringLiteral("analize")),
                                   outOfRangeLabs.size() == 1 ? QStringLiteral("este")
                                                              : QStringLiteral("sunt"));
        array steps;
        // Steps come only from what was found above: one for labs out of range, one for a coming
        // event. With neither, the list is empty.
        if (!outOfRangeLabs.empty())
            steps.push_back("Discutați cu medicul valorile din afara intervalului.");
        if (!next.is_null())
            steps.push_back(toJson(QStringLiteral("Pregătiți documentele pentru: %1")
                                       .arg(fromJson(next.as_object().at("title").as_string()))));
        // The revision is saved next to the text, so that later calls can compare it with the
        // condition's current one.
        written = object{{"summary", toJson(text)},
                         {"highlights", highlights},
                         {"next_steps", steps},
                         {"documents_used", qint64(documents.size())},
                         {"generated_at", serverNow()},
                         {"disclaimer", "Rezumat informativ, nu înlocuiește sfatul medicului."},
                         {"revision", revision}};
    }
    // Works on a copy, so stale and the missing revision affect the answer alone. A text written
    // at revision 2 comes back with stale true after a PATCH makes it 3, and with stale false once
    // refresh has rewritten it.
    object ai = written.as_object();
    ai["stale"] = ai.at("revision").to_number<qint64>() != revision;
    ai.erase("revision");
    result["ai"] = std::move(ai);
    return result;
}

// A path part that is not a number gets the same 404 as an unknown id.
qint64 pathId(const PathParams& params, const char* key = "id") {
    bool ok = false;
    const qint64 id = params.value(QString::fromLatin1(key)).toLongLong(&ok);
    if (!ok)
        throw HttpError(404, {{"detail", "not_found"}});
    return id;
}

} // namespace

void addConditionRoutes(Router& router, PersonRecords& records) {
    // The handlers below capture this raw pointer, and the person lambda holds a reference to
    // records, so both must live as long as the router can still call them.
    auto* conditions = new Conditions(records);
    const auto person = [&records](const http::Exchange& ex) {
        return records.personOf(ex.request());
    };

    router.add("GET", kBase, [conditions, person](http::Exchange& ex, const PathParams&) {
        const qint64 who = person(ex);
        const QString kind = queryValue(ex.request(), QStringLiteral("kind"));
        array out;
        for (const value& entry : conditions->list(who, "diseases")) {
            // The filter looks at the view and not at the stored entry, so kind=illness also finds
            // conditions stored without a kind.
            object view = conditions->view(who, entry.as_object());
            if (kind.isEmpty() || text(view, "kind") == kind)
                out.push_back(std::move(view));
        }
        respondJson(ex, 200, out);
    });
    router.add("POST", kBase, [conditions, person](http::Exchange& ex, const PathParams&) {
        const qint64 who = person(ex);
        object body = requestObject(ex.request());
        if (text(body, "name").trimmed().isEmpty())
            throw HttpError(422, {{"detail", "name_required"}});
        object entry{{"id", nextId(conditions->records().store())}, {"profile_id", who}};
        for (auto& [key, member] : body)
            entry[key] = std::move(member);
        // A status from the body is kept and the default fills in when there is none. Source and
        // creation time are set after the body has been copied, so a request cannot choose them.
        if (!entry.contains("status"))
            entry["status"] = "active";
        entry["source"] = "manual";
        entry["created_at"] = serverNow();
        conditions->list(who, "diseases").push_back(entry);
        respondJson(ex, 201, conditions->view(who, entry));
    });
    router.add("GET", kBase + QStringLiteral("/{id}"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   respondJson(ex, 200,
                               conditions->view(who, conditions->condition(who, pathId(params))));
               });
    router.add("PATCH", kBase + QStringLiteral("/{id}"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   object& stored = conditions->condition(who, pathId(params));
                   // The id and the owner are skipped because links and logs refer to the
                   // condition by its id. The revision goes up after the loop even if the body
                   // held no members.
                   for (auto& [key, member] : requestObject(ex.request()))
                       if (key != "id" && key != "profile_id")
                           patchMember(stored, key, member);
                   conditions->touch(stored);
                   respondJson(ex, 200, conditions->view(who, stored));
               });
    router.add("DELETE", kBase + QStringLiteral("/{id}"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const qint64 id = pathId(params);
                   // Called for its 404 alone; without it, deleting an unknown id would pass as a
                   // success.
                   conditions->condition(who, id);
                   array& list = conditions->list(who, "diseases");
                   list.erase(std::remove_if(list.begin(), list.end(),
                                             [&](const value& d) { return idOf(d) == id; }),
                              list.end());
                   // The links sit on the items, so removing the condition does not remove them.
                   // Its id has to be taken out of each list.
                   for (const LinkType& link : kLinkTypes)
                       for (value& item : conditions->items(who, link))
                           if (Conditions::linked(item.as_object(), id))
                               Conditions::setLinked(item.as_object(), id, false);
                   ex.respond(204);
               });
    router.add("GET", kBase + QStringLiteral("/{id}/timeline"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const qint64 id = pathId(params);
                   conditions->condition(who, id);
                   respondJson(ex, 200, conditions->timeline(who, id, true));
               });
    router.add("GET", kBase + QStringLiteral("/{id}/candidates"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const qint64 id = pathId(params);
                   conditions->condition(who, id);
                   const LinkType& link =
                       linkType(queryValue(ex.request(), QStringLiteral("type")));
                   respondJson(ex, 200, conditions->candidates(who, id, link));
               });
    router.add("POST", kBase + QStringLiteral("/{id}/links"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const qint64 id = pathId(params);
                   // The condition, the input, the kind and the item are checked in turn before
                   // anything is written, so a failed request changes neither the links nor the
                   // revision.
                   object& stored = conditions->condition(who, id);
                   const object body = requestObject(ex.request());
                   const value* itemId = body.if_contains("entity_id");
                   if (!itemId || !itemId->is_number())
                       throw HttpError(422, {{"detail", "entity_id_required"}});
                   const LinkType& link = linkType(text(body, "entity_type"));
                   Conditions::setLinked(conditions->item(who, link, itemId->to_number<qint64>()),
                                         id, true);
                   conditions->touch(stored);
                   respondJson(ex, 201, conditions->timeline(who, id, true));
               });
    router.add("DELETE", kBase + QStringLiteral("/{id}/links/{type}/{item}"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const qint64 id = pathId(params);
                   object& stored = conditions->condition(who, id);
                   const LinkType& link = linkType(params.value(QStringLiteral("type")));
                   // An item that exists but was not linked still gives 204, and the revision goes
                   // up all the same.
                   Conditions::setLinked(conditions->item(who, link, pathId(params, "item")), id,
                                         false);
                   conditions->touch(stored);
                   ex.respond(204);
               });
    router.add("GET", kBase + QStringLiteral("/{id}/summary"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   object& stored = conditions->condition(who, pathId(params));
                   // Just the exact text "true" forces a rewrite. Other values, such as "1", count
                   // as no refresh.
                   const bool refresh =
                       queryValue(ex.request(), QStringLiteral("refresh")) == QLatin1String("true");
                   respondJson(ex, 200, conditions->summary(who, stored, refresh));
               });
    router.add("GET", kBase + QStringLiteral("/{id}/pregnancy"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const object& stored = conditions->condition(who, pathId(params));
                   respondJson(ex, 200, conditions->pregnancyOverview(who, stored));
               });
    router.add("POST", kBase + QStringLiteral("/{id}/pregnancy/logs"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const qint64 id = pathId(params);
                   // Stops logs from being added for a condition this person does not have. The
                   // revision stays as it is, since the written summary uses nothing from these
                   // logs.
                   conditions->condition(who, id);
                   respondJson(ex, 201,
                               conditions->addPregnancyLog(who, id, requestObject(ex.request())));
               });
    router.add("DELETE", kBase + QStringLiteral("/{id}/pregnancy/logs/{log}"),
               [conditions, person](http::Exchange& ex, const PathParams& params) {
                   const qint64 who = person(ex);
                   const qint64 id = pathId(params);
                   conditions->condition(who, id);
                   conditions->removePregnancyLog(who, id, pathId(params, "log"));
                   ex.respond(204);
               });
}

} // namespace zivazivu::standin
