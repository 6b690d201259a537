/*
 * Keeps the state of the home page's first questionnaire for each account and carries its answers
 * into the rest of the store. `entry` finds or creates the account's slot, which both routes start
 * from. A POST then replaces the home goals, adds newly named conditions, allergies and
 * medications to the person's record, and finally stores the answers and clears the pending flag.
 * Sending the questionnaire again adds only names that the lists do not have yet.
 */
#include "standin/onboarding_routes.h"

#include "standin/caller.h"
#include "standin/home_routes.h"
#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <algorithm>
#include <functional>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Only the list's side is trimmed here, so `name` must come in trimmed. Letter case is ignored: a
// stored " Asthma " matches "asthma".
bool named(const array& list, std::string_view key, const QString& name) {
    return std::any_of(list.begin(), list.end(), [&](const value& entry) {
        return entry.is_object() &&
               textOf(entry.as_object(), key).trimmed().compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Each answer of a list that names something new to the list becomes an
// entry made of `fields` of the answer, with what the server adds.
void addNamed(JsonStore& store, array& list, const value* answers, std::string_view key,
              const std::function<object(const object&)>& fields) {
    // A question left out, or answered with something other than a list, adds nothing.
    if (!answers || !answers->is_array())
        return;
    for (const value& answer : answers->as_array()) {
        if (!answer.is_object())
            continue;
        const QString name = textOf(answer.as_object(), key).trimmed();
        // The list grows as the loop runs, so this also catches repeats within one set of answers:
        // "Ibuprofen" followed by "ibuprofen" makes one entry.
        if (name.isEmpty() || named(list, key, name))
            continue;
        // The caller's fields come first and the server's are written over them, so `fields`
        // cannot set the id, status, source or creation time.
        object entry = fields(answer.as_object());
        entry["id"] = nextId(store);
        entry[key] = toJson(name);
        entry["status"] = "active";
        entry["source"] = "manual";
        entry["created_at"] = serverNow();
        list.push_back(std::move(entry));
    }
}

// What the questionnaire names goes into the person's record, as its
// questions promise: the conditions, the allergies and the medications with
// their schedule, each once.
void recordAnswers(JsonStore& store, qint64 personId, const object& answers) {
    // Conditions are kept in the list called "diseases". One without a kind is taken as an
    // illness, and a due date is copied only when it is text.
    addNamed(store, recordList(store, personId, "diseases"), answers.if_contains("conditions"),
             "name", [personId](const object& condition) {
                 const QString kind = textOf(condition, "kind");
                 object entry{{"kind", toJson(kind.isEmpty() ? QStringLiteral("illness") : kind)},
                              {"profile_id", personId}};
                 if (const value* due = condition.if_contains("due_date"); due && due->is_string())
                     entry["due_date"] = *due;
                 return entry;
             });
    // Allergies are told apart by "substance", not by "name"; the category plays no part, so the
    // same substance under another category is not added again.
    addNamed(store, recordList(store, personId, "allergies"), answers.if_contains("allergies"),
             "substance", [](const object& allergy) {
                 const QString category = textOf(allergy, "category");
                 return object{
                     {"kind", "allergy"},
                     {"category", toJson(category.isEmpty() ? QStringLiteral("other") : category)}};
             });
    // Only the date part of the server's time is kept, as the start of each medication. The lambda
    // may hold it by reference because addNamed calls it before returning.
    const std::string today = serverNow().substr(0, 10);
    addNamed(store, recordList(store, personId, "medications"), answers.if_contains("medications"),
             "name", [&today](const object& medication) {
                 object entry{{"start_date", today}, {"end_date", nullptr}};
                 if (const value* frequency = medication.if_contains("frequency");
                     frequency && frequency->is_string())
                     entry["frequency"] = *frequency;
                 return entry;
             });
}

} // namespace

// Keeps a reference to the records, and the handlers capture `this`, so the records and this
// object must both live as long as the routes are in use.
OnboardingRoutes::OnboardingRoutes(PersonRecords& records)
    : m_records(records) {}

// Returns the slot inside the store, so what a handler writes to it is stored directly. The e-mail
// is the key, with the uid standing in when there is none. Even a GET creates a missing slot.
boost::json::object& OnboardingRoutes::entry(const http::Request& request) {
    const Caller caller = requireCaller(request);
    boost::json::object& entries = objectAt(m_records.store()["home_onboarding"]);
    // An account the seed does not know has its questionnaire still to answer.
    boost::json::value& slot = entries[toJson(caller.email.isEmpty() ? caller.uid : caller.email)];
    // A slot just made by the lookup is null, so it becomes a pending questionnaire here; an
    // existing object is left as it is.
    if (!slot.is_object())
        slot = boost::json::object{{"pending", true}};
    return slot.as_object();
}

void OnboardingRoutes::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/home/onboarding"),
               [this](http::Exchange& exchange, const PathParams&) {
                   const boost::json::object& stored = entry(exchange.request());
                   respondJson(exchange, 200, {{"pending", stored.at("pending")}});
               });
    router.add(
        "POST", QStringLiteral("/home/onboarding"),
        [this](http::Exchange& exchange, const PathParams&) {
            boost::json::object& stored = entry(exchange.request());
            const boost::json::object answers = requestObject(exchange.request());
            boost::json::object& preferences = homePreferencesOf(m_records, exchange.request());
            // The goals are replaced as a whole, not merged; without a list of goals the earlier
            // ones stay.
            if (const boost::json::value* goals = answers.if_contains("goals");
                goals && goals->is_array())
                preferences["goals"] = *goals;
            recordAnswers(m_records.store(), m_records.personOf(exchange.request()), answers);
            stored["answers"] = answers;
            // Cleared after the record has been written, so an exception on the way leaves an
            // unanswered questionnaire pending.
            stored["pending"] = false;
            respondJson(exchange, 200, homePreferencesView(m_records, exchange.request()));
        });
}

} // namespace zivazivu::standin
