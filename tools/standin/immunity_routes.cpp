/*
 * Answers a person's immune state and takes the day's check-in, both kept in the shared records
 * store. A POST checks the body, settles its day and saves the answers under person and day. A GET
 * copies the seeded state, looks up the answers for the requested day and lays them over the copy,
 * so the seed stays as it was and a check-in shows on the next read of that day.
 */
#include "standin/immunity_routes.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <QDate>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// The day the client names ("today", "day"), or the server's own.
QString dayOf(const QString& text, PersonRecords& records) {
    // An empty text means no day was named and gives the server's UTC date, which near midnight
    // can differ from the client's own day.
    if (text.isEmpty())
        return records.now().toUTC().date().toString(Qt::ISODate);
    if (!QDate::fromString(text, Qt::ISODate).isValid())
        throw HttpError(422, {{"detail", "invalid_day"}});
    return text;
}

object& checkins(PersonRecords& records, qint64 person) {
    return objectAt(records.store()["immunity_checkins"].as_object()[std::to_string(person)]);
}

// Today's answers in the state, and in its stress by day when today is one
// of its days.
void putToday(object& state, const object& today, const QString& day) {
    object& states = objectAt(state["states"]);
    states["today"] = today;
    const value* days = states.if_contains("days");
    value* stress = states.if_contains("stress");
    if (!days || !days->is_array() || !stress || !stress->is_array())
        return;
    const array& list = days->as_array();
    // The two lists pair by position: with today second in "days", the second stress value is
    // replaced. The shorter length bounds the walk, and a null stress leaves the seeded value in
    // place.
    for (std::size_t i = 0; i < list.size() && i < stress->as_array().size(); ++i)
        if (list[i].is_string() && fromJson(list[i].as_string()) == day &&
            today.at("stress").is_int64())
            stress->as_array()[i] = today.at("stress");
}

object readCheckin(const http::Request& request, PersonRecords& records) {
    const object body = requestObject(request);
    const value* stress = body.if_contains("stress");
    const value* rested = body.if_contains("rested");
    // Absent and null both pass as unanswered; a number must be a whole 1 to 5, so 6 and 2.5 are
    // refused.
    const bool stressOk =
        !stress || stress->is_null() ||
        (stress->is_int64() && stress->as_int64() >= 1 && stress->as_int64() <= 5);
    if (!stressOk || (rested && !rested->is_null() && !rested->is_bool()))
        throw HttpError(422, {{"detail", "invalid_checkin"}});
    const value* day = body.if_contains("day");
    // Both answers are present in the result, null when not given, because putToday reads "stress"
    // with at(), which throws on a missing key.
    return {{"stress", stress ? *stress : value(nullptr)},
            {"rested", rested ? *rested : value(nullptr)},
            {"day", toJson(dayOf(day && day->is_string() ? fromJson(day->as_string()) : QString(),
                                 records))}};
}

} // namespace

void addImmunityRoutes(Router& router, PersonRecords& records) {
    router.add("GET", QStringLiteral("/immunity"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   const qint64 person = records.personOf(exchange.request());
                   const QString day =
                       dayOf(queryValue(exchange.request(), QStringLiteral("today")), records);
                   value* seeded =
                       records.store()["immunity"].as_object().if_contains(std::to_string(person));
                   object state = seeded && seeded->is_object() ? seeded->as_object() : object{};
                   const value* answers = checkins(records, person).if_contains(day.toStdString());
                   putToday(state,
                            answers && answers->is_object()
                                ? answers->as_object()
                                : object{{"stress", nullptr}, {"rested", nullptr}},
                            day);
                   respondJson(exchange, 200, state);
               });
    router.add("POST", QStringLiteral("/immunity/checkin"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   const qint64 person = records.personOf(exchange.request());
                   object answers = readCheckin(exchange.request(), records);
                   // The day is copied out before erase destroys it. It becomes the key, so a
                   // second check-in for the same day replaces the first whole.
                   const std::string day = fromJson(answers["day"].as_string()).toStdString();
                   answers.erase("day");
                   checkins(records, person)[day] = answers;
                   respondJson(exchange, 200, {{"ok", true}});
               });
}

} // namespace zivazivu::standin
