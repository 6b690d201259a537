/*
 * Builds the assistant's cards from a person's symptoms, medications, documents and conditions,
 * and takes the replies to them. Questions and link proposals are not stored: they are computed
 * again from the record when needed, and the two POST handlers repeat that computation to check
 * that the id in the path is still on offer. What persists is the answers, the decisions and the
 * learned facts, in one object per person that homeOf prepares. Accepting a link also writes into
 * the record entry, which then drops out of the next proposals. Observations take a separate path
 * over symptom notes and seeded entries.
 */
#include "standin/home_ai_routes.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"
#include "standin/romanian_counts.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Packs two ids into one number: the first times this base plus the second. Entry 7 with condition
// 12 gives 700012. The second id has to stay below 100000, or it would spill into the digits of
// the first.
constexpr qint64 kLinkIdBase = 100000;

// What the person answered and decided, kept beside the assistant's data.
object& homeOf(PersonRecords& records, qint64 personId) {
    // Each level is reached by reference inside the store, so what a caller writes to the result
    // is kept with the rest of the data.
    object& home = objectAt(objectAt(records.store()["assistant"])["home"]);
    object& person = objectAt(home[std::to_string(personId)]);
    // A missing or wrongly typed part is replaced by an empty one. Callers rely on this: they use
    // at(), as_object() and as_array() on the three parts without checking, and those throw on a
    // missing key or another type.
    for (const char* part : {"answers", "decided"}) {
        if (!person[part].is_object())
            person[part] = object();
    }
    if (!person["facts"].is_array())
        person["facts"] = array();
    return person;
}

// The server's naive UTC time form.
QDateTime utcAt(const object& entry, std::string_view key) {
    // The first 19 characters are the date and time to the second, as in "2024-05-01T10:20:30"; a
    // fraction or zone suffix after them is cut off before parsing.
    QDateTime at = QDateTime::fromString(textOf(entry, key).left(19), Qt::ISODate);
    // This labels the parsed clock time as UTC without shifting it. Left as local time, it would
    // compare wrongly with records.now() on a machine in another zone.
    at.setTimeSpec(Qt::UTC);
    return at;
}

// Puts symptoms in order of time and on a day; learned facts go by "learned_at" instead.
QDateTime timeOf(const object& entry) {
    return utcAt(entry, "created_at");
}

// Throws when the entry has no numeric id, so callers pass only entries that have one.
qint64 idOf(const object& entry) {
    return entry.at("id").to_number<qint64>();
}

// An entry without a list of condition ids counts as unlinked, and list elements that are not
// numbers are passed over.
bool linkedTo(const object& entry, qint64 conditionId) {
    const value* ids = entry.if_contains("condition_ids");
    if (!ids || !ids->is_array())
        return false;
    return std::any_of(ids->as_array().begin(), ids->as_array().end(), [&](const value& id) {
        return id.is_number() && id.to_number<qint64>() == conditionId;
    });
}

// Gives the form in which names are compared: outer spaces removed, inner runs of spaces reduced
// to one, case folded. "  Durere  de Cap " becomes "durere de cap". Texts shown to the person keep
// their own case.
QString folded(const QString& text) {
    return text.simplified().toCaseFolded();
}

// Returns a pointer into the record's own list, or null when there is no symptom. Use it before
// anything adds to or removes from that list.
const object* latestSymptom(PersonRecords& records, qint64 personId) {
    const object* latest = nullptr;
    for (const value& item : recordList(records.store(), personId, "symptoms")) {
        const object& symptom = item.as_object();
        // The comparison is strict, so of two symptoms with the same time the one earlier in the
        // list stays.
        if (!latest || timeOf(symptom) > timeOf(*latest))
            latest = &symptom;
    }
    return latest;
}

// Prefers asking whether a medication helps: the first one not stopped that shares a condition
// with the latest symptom. With no such medication it asks whether the symptom is still there. The
// result is empty only without symptoms. A newer symptom changes the question's id, so an earlier
// answer no longer applies to it.
object questionOf(PersonRecords& records, qint64 personId) {
    const object* symptom = latestSymptom(records, personId);
    if (!symptom)
        return {};
    const QString name = textOf(*symptom, "name").simplified();
    object question;
    for (const value& item : recordList(records.store(), personId, "medications")) {
        const object& medication = item.as_object();
        if (textOf(medication, "status") == u"stopped")
            continue;
        const value* ids = medication.if_contains("condition_ids");
        if (!ids || !ids->is_array())
            continue;
        for (const value& condition : ids->as_array()) {
            if (condition.is_number() && linkedTo(*symptom, condition.to_number<qint64>())) {
                // Medication 3 and symptom 45 give question 300045, while the "still_have"
                // question below uses the plain symptom id 45. Both kinds share one map of
                // answers, and the packing keeps their keys apart while symptom ids stay below the
                // base.
                question = {{"id", idOf(medication) * kLinkIdBase + idOf(*symptom)},
                            {"kind", "med_helps"},
                            {"params",
                             {{"medication", toJson(textOf(medication, "name"))},
                              {"symptom", toJson(name)}}},
                            {"options", {"yes", "little", "no"}}};
                break;
            }
        }
        // The inner break leaves only the loop over conditions; this one keeps a later medication
        // from replacing the question already found.
        if (!question.empty())
            break;
    }
    if (question.empty()) {
        question = {{"id", idOf(*symptom)},
                    {"kind", "still_have"},
                    {"params",
                     {{"name", toJson(name)},
                      {"last_date", toJson(timeOf(*symptom).toString(Qt::ISODate))}}},
                    {"options", {"still", "gone"}}};
    }
    const object& answers = homeOf(records, personId).at("answers").as_object();
    // Answers are keyed by the question's id as text. Null tells the client that this question is
    // still open.
    const value* answer = answers.if_contains(std::to_string(idOf(question)));
    question["answer"] = answer ? *answer : value(nullptr);
    return question;
}

// A proposed link together with what is needed to carry it out: the JSON the client sees, and the
// record list, entry and condition that decide uses to find the entry again without reading them
// back from the JSON.
struct Candidate {
    object link;
    std::string list;
    qint64 entityId;
    qint64 conditionId;
};

// An entry whose title holds a condition's name (or a long word of it) and
// that is not linked to that condition yet.
std::vector<Candidate> candidates(PersonRecords& records, qint64 personId) {
    // The record list to read, the type name given to the client, and the field that holds the
    // entry's title, which is "title" for documents and "name" for the others.
    const struct {
        const char* list;
        const char* type;
        const char* title;
    } sources[] = {{"symptoms", "symptom", "name"},
                   {"medications", "medication", "name"},
                   {"documents", "document", "title"}};
    const object& decided = homeOf(records, personId).at("decided").as_object();
    std::vector<Candidate> found;
    for (const value& item : recordList(records.store(), personId, "diseases")) {
        const object& condition = item.as_object();
        const QString name = textOf(condition, "name").simplified();
        const QString whole = folded(name);
        QStringList words;
        for (const QString& word : whole.split(u' ', Qt::SkipEmptyParts)) {
            // Short words such as "de" would match unrelated titles, so only words of six or more
            // characters may stand for the whole name.
            if (word.size() >= 6)
                words << word;
        }
        for (const auto& source : sources) {
            for (const value& entry : recordList(records.store(), personId, source.list)) {
                const object& e = entry.as_object();
                const qint64 linkId = idOf(e) * kLinkIdBase + idOf(condition);
                // A decision of either kind removes the pair: a refused link is not proposed
                // again, and an accepted one is already in the entry.
                if (linkedTo(e, idOf(condition)) || decided.contains(std::to_string(linkId)))
                    continue;
                const QString title = textOf(e, source.title).simplified();
                const QString t = folded(title);
                std::optional<QString> reason;
                // A title with the full name needs no explanation and keeps a null reason. For the
                // condition "Hipertensiune arterială" and the document "Control hipertensiune",
                // the full name is absent but the word "hipertensiune" is found, so the reason
                // quotes that word and the condition's name.
                if (!t.contains(whole)) {
                    const auto word = std::find_if(words.begin(), words.end(),
                                                   [&](const QString& w) { return t.contains(w); });
                    if (word == words.end())
                        continue;
                    reason = QStringLiteral("„%1” apare și în „%2”.").arg(*word, name);
                }
                object link{
                    {"id", linkId},
                    {"entity", {{"type", source.type}, {"id", idOf(e)}, {"title", toJson(title)}}},
                    {"condition",
                     {{"id", idOf(condition)},
                      {"name", toJson(name)},
                      {"kind",
                       toJson(textOf(condition, "kind").isEmpty() ? QStringLiteral("illness")
                                                                  : textOf(condition, "kind"))}}},
                    {"reason", reason ? value(toJson(*reason)) : value(nullptr)},
                    {"source", "ai"}};
                // The ids are stored as plain values, so a candidate stays usable while the record
                // entry it came from is being changed.
                found.push_back({std::move(link), source.list, idOf(e), idOf(condition)});
            }
        }
    }
    return found;
}

// Only the client's part of each candidate is answered; it is moved out because the candidates are
// discarded here.
object linksOf(PersonRecords& records, qint64 personId) {
    array links;
    for (Candidate& candidate : candidates(records, personId))
        links.push_back(std::move(candidate.link));
    return {{"links", std::move(links)}};
}

// Facts are appended with the current time, which keeps the list oldest first. learnedOf depends
// on that order to find the newest.
void learn(PersonRecords& records, qint64 personId, object fact) {
    fact["learned_at"] = toJson(records.nowText());
    homeOf(records, personId)["facts"].as_array().push_back(std::move(fact));
}

// Days of the last seven with at least one symptom note, as a percentage.
qint64 weekPercent(PersonRecords& records, qint64 personId) {
    // Days are UTC dates here, matching the UTC times of the notes.
    const QDate today = records.now().toUTC().date();
    QSet<QDate> days;
    for (const value& item : recordList(records.store(), personId, "symptoms")) {
        const QDate day = timeOf(item.as_object()).date();
        // The window is today and the six days before it. Several notes on one day count once
        // through the set, and notes dated after today are left out. Three distinct days give 300
        // / 7 = 42.86, rounded to 43.
        if (day <= today && day > today.addDays(-7))
            days.insert(day);
    }
    return qRound(100.0 * static_cast<double>(days.size()) / 7);
}

// The total covers all facts kept, while "this_week" counts those learned less than seven days
// ago. The percentage comes from symptom notes and does not depend on the facts.
object learnedOf(PersonRecords& records, qint64 personId) {
    const array& kept = homeOf(records, personId).at("facts").as_array();
    const QDateTime weekAgo = records.now().addDays(-7);
    qint64 thisWeek = 0;
    array facts;
    // The newest first; the one learned last is the new one.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const object& fact = it->as_object();
        if (utcAt(fact, "learned_at") > weekAgo)
            ++thisWeek;
        // "new" is read before the fact is added, so it is true just for the first one pushed,
        // when the output is still empty.
        facts.push_back(
            {{"kind", fact.at("kind")}, {"params", fact.at("params")}, {"new", facts.empty()}});
    }
    return {{"percent", weekPercent(records, personId)},
            {"total", static_cast<qint64>(kept.size())},
            {"this_week", thisWeek},
            {"facts", std::move(facts)}};
}

// A path id that is not a number, or is too large for 64 bits, gets the same 404 as an id that is
// not on offer.
qint64 pathId(const PathParams& params) {
    bool ok = false;
    const qint64 id = params.value(QStringLiteral("id")).toLongLong(&ok);
    if (!ok)
        throw HttpError(404, {{"detail", "not_found"}});
    return id;
}

// Stores the reply to the current question and, where it tells something lasting, adds a fact. The
// body is checked before the record is read, so a malformed request changes nothing.
void answer(http::Exchange& exchange, PersonRecords& records, qint64 id) {
    const qint64 personId = records.personOf(exchange.request());
    const object body = requestObject(exchange.request());
    const value* code = body.if_contains("answer");
    if (!code || !code->is_string())
        throw HttpError(400, {{"detail", "answer must be text"}});
    object question = questionOf(records, personId);
    // Only the question the card would show now can be answered. If a newer symptom was saved
    // after the card was loaded, its old id gets a 404 here.
    if (question.empty() || idOf(question) != id)
        throw HttpError(404, {{"detail", "not_found"}});
    homeOf(records, personId)["answers"].as_object()[std::to_string(id)] = *code;
    const object& params = question.at("params").as_object();
    if (question.at("kind") == "med_helps") {
        learn(records, personId,
              {{"kind", "med_effect"},
               {"params",
                {{"medication", params.at("medication")},
                 {"symptom", params.at("symptom")},
                 {"answer", *code}}}});
    } else if (*code == "gone") {
        // Only "gone" teaches something for this kind of question; "still" is kept as an answer
        // without a fact.
        learn(records, personId,
              {{"kind", "symptom_gone"}, {"params", {{"name", params.at("name")}}}});
    }
    question["answer"] = *code;
    respondJson(exchange, 200, question);
}

// Records whether a proposed link was accepted, applies an accepted one to the record, and answers
// with the proposals that remain.
void decide(http::Exchange& exchange, PersonRecords& records, qint64 id) {
    const qint64 personId = records.personOf(exchange.request());
    const object body = requestObject(exchange.request());
    const value* accept = body.if_contains("accept");
    if (!accept || !accept->is_bool())
        throw HttpError(400, {{"detail", "accept must be true or false"}});
    // Computed before the decision is stored, because candidates skips decided pairs and would no
    // longer find this one.
    std::vector<Candidate> open = candidates(records, personId);
    const auto chosen = std::find_if(open.begin(), open.end(),
                                     [&](const Candidate& c) { return idOf(c.link) == id; });
    if (chosen == open.end())
        throw HttpError(404, {{"detail", "not_found"}});
    // Kept for false as well as true, since a refusal leaves no other trace that would stop the
    // proposal from coming back.
    homeOf(records, personId)["decided"].as_object()[std::to_string(id)] = accept->as_bool();
    if (accept->as_bool()) {
        for (value& item : recordList(records.store(), personId, chosen->list)) {
            object& entry = item.as_object();
            if (idOf(entry) != chosen->entityId)
                continue;
            // An entry that was never linked may have no list yet, so one is created before the
            // condition is added.
            value& ids = entry["condition_ids"];
            if (!ids.is_array())
                ids = array();
            ids.as_array().push_back(chosen->conditionId);
        }
        learn(records, personId,
              {{"kind", "linked"},
               {"params",
                {{"item", chosen->link.at("entity").at("title")},
                 {"condition", chosen->link.at("condition").at("name")}}}});
    }
    respondJson(exchange, 200, linksOf(records, personId));
}

// Observations over the last thirty days of symptom notes.
array insightsOf(PersonRecords& records, qint64 personId) {
    // One reading of the clock serves all notes, so the edge of the thirty days does not move
    // during the loop.
    const QDateTime now = records.now();
    QHash<QString, int> counts;
    QHash<QString, QString> names;
    int total = 0;
    int severe = 0;
    for (const value& item : recordList(records.store(), personId, "symptoms")) {
        const object& symptom = item.as_object();
        const QDateTime at = timeOf(symptom);
        if (at > now || at < now.addDays(-30))
            continue;
        ++total;
        const QString name = textOf(symptom, "name").simplified();
        // Counting by the folded name puts "Tuse" and "tuse" together. The names map keeps the
        // spelling of the last such note in list order for the title.
        ++counts[folded(name)];
        names.insert(folded(name), name);
        const value* severity = symptom.if_contains("severity");
        // Severity 7 and above counts as intense; a note without a numeric severity still counts
        // in the total.
        if (severity && severity->is_number() && severity->to_number<double>() >= 7)
            ++severe;
    }
    array insights;
    const std::string created = records.nowText().toStdString();
    qint64 id = 1;
    // This has to come before the search for the top symptom, which reads the first element of the
    // hash and needs at least one.
    if (total == 0)
        return insights;
    // A hash's order changes from run to run: of equally frequent symptoms
    // the first by name is named.
    auto top = counts.constBegin();
    // With "durere" and "tuse" both at 4, "durere" is chosen since it sorts first.
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > top.value() || (it.value() == top.value() && it.key() < top.key()))
            top = it;
    insights.push_back(
        {{"id", id++},
         {"kind", "frequent_symptom"},
         {"title", toJson(QStringLiteral("%1: %2 în ultimele 30 de zile")
                              .arg(names.value(top.key()),
                                   romanianCount(top.value(), QStringLiteral("notare"),
                                                 QStringLiteral("notări"))))},
         {"body", toJson(QStringLiteral("Cel mai des notat simptom din ultima lună."))},
         {"confidence", 0.8},
         {"created_at", created}});
    insights.push_back(
        {{"id", id++},
         {"kind", "symptom_load"},
         {"title", toJson(QStringLiteral("Luna aceasta: %1, %2")
                              .arg(romanianCount(total, QStringLiteral("simptom notat"),
                                                 QStringLiteral("simptome notate")),
                                   romanianCount(severe, QStringLiteral("intens"),
                                                 QStringLiteral("intense"))))},
         {"body", nullptr},
         {"confidence", nullptr},
         {"created_at", created}});
    return insights;
}

// The observations computed from the symptom notes, then the ones the seed
// wrote for the person; a person the seed lists as refused gets a 403.
array observationsOf(PersonRecords& records, qint64 personId) {
    // The refusal is checked before anything is computed. Both it and the seeded entries are
    // optional, and a missing or wrongly typed one is treated as absent.
    const object& assistant = objectAt(records.store()["assistant"]);
    if (const value* refused = assistant.if_contains("insights_refused");
        refused && refused->is_array()) {
        for (const value& id : refused->as_array())
            if (id.is_int64() && id.as_int64() == personId)
                throw HttpError(403, {{"detail", "insights_refused"}});
    }
    array insights = insightsOf(records, personId);
    const value* seeded = assistant.if_contains("insights");
    const value* own = seeded && seeded->is_object()
                           ? seeded->as_object().if_contains(std::to_string(personId))
                           : nullptr;
    // Seeded entries are copied unchanged, with whatever ids they carry, behind the computed ones.
    if (own && own->is_array())
        for (const value& insight : own->as_array())
            insights.push_back(insight);
    return insights;
}

} // namespace

// Computes the question the same way as the card and the answer route, so an id obtained here is
// accepted there while the latest symptom and the medications stay the same.
object homeQuestion(PersonRecords& records, const http::Request& request) {
    return questionOf(records, records.personOf(request));
}

// An empty question becomes null data rather than an empty object, so the card is still listed but
// has nothing to ask.
boost::json::array homeAiWidgets(PersonRecords& records, const http::Request& request) {
    const qint64 personId = records.personOf(request);
    const object question = questionOf(records, personId);
    return {{{"id", "ai_question"}, {"data", question.empty() ? value(nullptr) : value(question)}},
            {{"id", "ai_links"}, {"data", linksOf(records, personId)}},
            {{"id", "ai_learned"}, {"data", learnedOf(records, personId)}}};
}

// The handlers hold the records by reference, so the records must outlive the router.
void addHomeAiRoutes(Router& router, PersonRecords& records) {
    router.add("GET", QStringLiteral("/home/ai"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   respondJson(exchange, 200, homeAiWidgets(records, exchange.request()));
               });
    router.add("POST", QStringLiteral("/home/ai/question/{id}/answer"),
               [&records](http::Exchange& exchange, const PathParams& params) {
                   answer(exchange, records, pathId(params));
               });
    router.add("POST", QStringLiteral("/home/ai/links/{id}"),
               [&records](http::Exchange& exchange, const PathParams& params) {
                   decide(exchange, records, pathId(params));
               });
    router.add("GET", QStringLiteral("/analysis/insights"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   respondJson(exchange, 200,
                               observationsOf(records, records.personOf(exchange.request())));
               });
}

} // namespace zivazivu::standin
