/*
 * Reads and changes calendar events. createEvent() and updateEvent() build a JSON body and share
 * sendEvent(), which returns the event as the server answered it; getEvents() and deleteEvent()
 * send their own requests. Creating writes the basic fields even when they are empty, while
 * updating writes only those that were given.
 */
#include "services/calendar_events_api.h"

#include "models/json_typed_fields.h"
#include "models/model_list.h"
#include "models/server_time.h"
#include "services/rest_request.h"

namespace zivazivu {

namespace {

// The form of the times inside an event body. The range bounds in getEvents() go through
// utcInstant() instead, so the two helpers are not interchangeable.
boost::json::value naive(const QDateTime& time) {
    return json::toJson(naiveUtc(time));
}

// Puts the details flat among the event's own keys and overwrites a key of the same name, so it
// runs after the basic fields are in place.
void putDetails(boost::json::object& body, const AppointmentDetails& details) {
    for (auto& [key, value] : details.toJson())
        body[key] = std::move(value);
}

// The parameters are taken by value because createEvent() and updateEvent() are plain functions:
// they return this task at once, and their locals are gone while it still waits.
QCoro::Task<CalendarScheduledEvent> sendEvent(QByteArray method, QString path,
                                              boost::json::object body) {
    RestRequest request{std::move(method), std::move(path), {}, std::move(body)};
    RestAnswer answer = co_await rest::send(std::move(request));
    co_return CalendarScheduledEvent::fromJson(
        rest::expectObject(std::move(answer.body), rest::Answer::Required));
}

} // namespace

QCoro::Task<std::vector<CalendarScheduledEvent>>
CalendarEventsApi::getEvents(QDateTime start, QDateTime end, std::optional<EventCategory> category,
                             EventScope scope) {
    QueryItems query{{"start_date", json::toJson(utcInstant(start))},
                     {"end_date", json::toJson(utcInstant(end))}};
    if (category)
        query["category"] = json::toJson(EventCategories::wireName(*category));
    // Only the account scope is sent; for the own scope the key is left out.
    if (scope == EventScope::account)
        query["scope"] = "account";
    RestRequest request{"GET", QStringLiteral("/calendar/events"), std::move(query)};
    RestAnswer answer = co_await rest::send(std::move(request));
    // Any body that is not an array, null included, counts as no events. Inside an array the rule
    // is stricter: an element that is not an object fails the whole read.
    if (!answer.body.is_array())
        co_return std::vector<CalendarScheduledEvent>{};
    co_return json::listOf<CalendarScheduledEvent>(answer.body.get_array(), json::NonObjects::Fail);
}

QCoro::Task<CalendarScheduledEvent> CalendarEventsApi::createEvent(NewCalendarEvent event) {
    // Absent optional values travel as null here: an event without an end gives "end_time": null.
    boost::json::object body{
        {"title", json::toJson(event.title)},
        {"category", json::toJson(EventCategories::wireName(event.category))},
        {"start_time", naive(event.startTime)},
        {"end_time", event.endTime ? naive(*event.endTime) : boost::json::value(nullptr)},
        {"notes", json::orNull(event.notes)},
        {"is_confirmed", event.isConfirmed},
        {"reminder_minutes", json::orNull(event.reminderMinutes)},
    };
    if (event.details)
        putDetails(body, *event.details);
    // An event without conditions omits the key and does not send an empty array.
    if (!event.conditionIds.empty()) {
        boost::json::array ids;
        for (qint64 id : event.conditionIds)
            ids.push_back(id);
        body["condition_ids"] = std::move(ids);
    }
    return sendEvent("POST", QStringLiteral("/calendar/events"), std::move(body));
}

// A change of the title alone gives a body with the single key "title".
QCoro::Task<CalendarScheduledEvent> CalendarEventsApi::updateEvent(qint64 id,
                                                                   CalendarEventChanges changes) {
    boost::json::object body;
    if (changes.title)
        body["title"] = json::toJson(*changes.title);
    if (changes.category)
        body["category"] = json::toJson(EventCategories::wireName(*changes.category));
    if (changes.startTime)
        body["start_time"] = naive(*changes.startTime);
    // The first test looks at the outer optional, the second at the inner one. To clear the end,
    // the outer one must hold an empty inner value, which sends null; assigning a plain
    // std::nullopt empties the outer one, and the key is not sent at all.
    if (changes.endTime)
        body["end_time"] =
            *changes.endTime ? naive(**changes.endTime) : boost::json::value(nullptr);
    if (changes.notes)
        body["notes"] = json::orNull(*changes.notes);
    if (changes.isConfirmed)
        body["is_confirmed"] = *changes.isConfirmed;
    if (changes.reminderMinutes)
        body["reminder_minutes"] = json::orNull(*changes.reminderMinutes);
    if (changes.details)
        putDetails(body, *changes.details);
    return sendEvent("PUT", QStringLiteral("/calendar/events/") + rest::segment(id),
                     std::move(body));
}

// The answer is dropped, so a failure reaches the caller only as an exception from rest::send().
QCoro::Task<void> CalendarEventsApi::deleteEvent(qint64 id) {
    RestRequest request{"DELETE", QStringLiteral("/calendar/events/") + rest::segment(id)};
    co_await rest::send(std::move(request));
}

} // namespace zivazivu
