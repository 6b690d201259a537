#include "standin/tracking_routes.h"

#include "standin/json_io.h"
#include "standin/person_scope.h"

#include <QHash>
#include <QSet>
#include <QTimeZone>

#include <cmath>
#include <optional>

namespace zivazivu::standin {

namespace {

void defaultSource(boost::json::object& entry) {
    if (!entry.if_contains("source"))
        entry["source"] = "manual";
}

// When a note was made, as a day in the caller's zone; none when it is not
// there or lies ahead.
std::optional<QDate> noteDay(const boost::json::object& entry, const char* key, int offset,
                             const QDateTime& now) {
    QDateTime at = QDateTime::fromString(textOf(entry, key).left(19), Qt::ISODate);
    if (!at.isValid())
        return std::nullopt;
    at.setTimeSpec(Qt::UTC);
    if (at > now)
        return std::nullopt;
    return at.addSecs(offset * 60).date();
}

// A list of the person's record ("symptoms", "intakes"), when there is one.
const boost::json::array* recordList(JsonStore& store, qint64 person, const char* name) {
    const boost::json::value* lists =
        store["record"].as_object().if_contains(std::to_string(person));
    const boost::json::value* list =
        lists && lists->is_object() ? lists->as_object().if_contains(name) : nullptr;
    return list && list->is_array() ? &list->as_array() : nullptr;
}

// The days on which the person noted something, in the caller's zone: a mood,
// a symptom, a dose taken, or a measurement or weigh-in entered by hand (the
// watch's and the scale's uploads are not notes).
void streak(http::Exchange& exchange, PersonRecords& records) {
    const http::Request& request = exchange.request();
    const int offset = queryValue(request, QStringLiteral("tz_offset_min")).toInt();
    const QDateTime now = records.now().toUTC();
    const QDate today = now.addSecs(offset * 60).date();
    const qint64 person = records.personOf(request);
    const QString key = QString::number(person);
    QSet<QDate> days;
    qint64 todayCount = 0;
    const auto count = [&](const boost::json::value& note, const char* timeKey) {
        if (const std::optional<QDate> day = noteDay(note.as_object(), timeKey, offset, now)) {
            days.insert(*day);
            todayCount += *day == today;
        }
    };
    const auto byHand = [](const boost::json::value& entry) {
        return textOf(entry.as_object(), "source") == u"manual";
    };
    for (const boost::json::value& note : records.entries("moods", key))
        count(note, "created_at");
    for (const boost::json::value& reading : records.entries("vitals", key)) {
        if (byHand(reading))
            count(reading,
                  reading.as_object().contains("measured_at") ? "measured_at" : "created_at");
    }
    for (const boost::json::value& weighIn : records.entries("bmi", key)) {
        if (byHand(weighIn))
            count(weighIn, "created_at");
    }
    if (const boost::json::array* symptoms = recordList(records.store(), person, "symptoms")) {
        for (const boost::json::value& symptom : *symptoms)
            count(symptom, "created_at");
    }
    if (const boost::json::array* intakes = recordList(records.store(), person, "intakes")) {
        for (const boost::json::value& intake : *intakes)
            count(intake, "taken_at");
    }
    qint64 current = 0;
    for (QDate day = days.contains(today) ? today : today.addDays(-1); days.contains(day);
         day = day.addDays(-1))
        ++current;
    boost::json::array dayList;
    for (QDate day = today.addDays(-60); day <= today; day = day.addDays(1)) {
        if (days.contains(day))
            dayList.push_back(toJson(day.toString(Qt::ISODate)));
    }
    respondJson(exchange, 200,
                {{"current", current},
                 {"logged_today", days.contains(today)},
                 {"today_count", todayCount},
                 {"today", toJson(today.toString(Qt::ISODate))},
                 {"days", std::move(dayList)}});
}

// A mood note of the asked window: "from" (when given) up to "to", both UTC
// instants.
bool inMoodWindow(const boost::json::object& note, const http::Request& request, PersonRecords&) {
    const auto instant = [](const QString& text) {
        QDateTime at = QDateTime::fromString(text.left(19), Qt::ISODate);
        at.setTimeSpec(Qt::UTC);
        return at;
    };
    const QString from = queryValue(request, QStringLiteral("from"));
    const QString to = queryValue(request, QStringLiteral("to"));
    const QDateTime at = instant(textOf(note, "created_at"));
    return (from.isEmpty() || at >= instant(from)) && (to.isEmpty() || at < instant(to));
}

// A day of activity that meets the asked window: "from" and "to" are local
// times of the caller's zone without a zone, and so is the entry's day.
bool inActivityWindow(const boost::json::object& entry, const http::Request& request,
                      PersonRecords&) {
    const auto localTime = [](const QString& text) {
        return QDateTime::fromString(text.left(19), Qt::ISODate);
    };
    const QDate day = QDate::fromString(textOf(entry, "date").left(10), Qt::ISODate);
    if (!day.isValid())
        return false;
    const QDateTime dayStart(day, QTime(0, 0));
    const QDateTime from = localTime(queryValue(request, QStringLiteral("from")));
    const QDateTime to = localTime(queryValue(request, QStringLiteral("to")));
    return (!from.isValid() || dayStart.addDays(1) > from) && (!to.isValid() || dayStart < to);
}

// The zone the caller names by its abbreviation ("EET", "EEST") at `at`:
// the stand-in's own zone when it goes by that name then, else the first
// zone that does; UTC for "UTC", "GMT" or a name no zone has.
QTimeZone zoneNamed(const QString& abbreviation, const QDateTime& at) {
    if (abbreviation.isEmpty() || abbreviation == u"UTC" || abbreviation == u"GMT")
        return QTimeZone::utc();
    const QTimeZone own = QTimeZone::systemTimeZone();
    if (own.abbreviation(at) == abbreviation)
        return own;
    static QHash<QString, QByteArray> known;
    if (const auto found = known.constFind(abbreviation); found != known.constEnd())
        return QTimeZone(*found);
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        const QTimeZone zone(id);
        if (zone.abbreviation(at) == abbreviation) {
            known.insert(abbreviation, id);
            return zone;
        }
    }
    return QTimeZone::utc();
}

// A night that meets the asked window: "from" and "to" are wall times of the
// zone named by "tz" without a zone, the entry's times UTC.
bool inSleepWindow(const boost::json::object& entry, const http::Request& request,
                   PersonRecords& records) {
    const auto utc = [](const QString& text) {
        QDateTime at = QDateTime::fromString(text.left(19), Qt::ISODate);
        at.setTimeSpec(Qt::UTC);
        return at;
    };
    const QTimeZone zone =
        zoneNamed(queryValue(request, QStringLiteral("tz")), records.now().toUTC());
    const auto wall = [&](const QString& key) {
        QDateTime at = QDateTime::fromString(queryValue(request, key).left(19), Qt::ISODate);
        if (at.isValid())
            at.setTimeZone(zone);
        return at;
    };
    const QDateTime from = wall(QStringLiteral("from"));
    const QDateTime to = wall(QStringLiteral("to"));
    const QDateTime start = utc(textOf(entry, "start_at"));
    const QDateTime end = utc(textOf(entry, "end_at"));
    if (!start.isValid() || !end.isValid())
        return false;
    return (!from.isValid() || end > from) && (!to.isValid() || start < to);
}

// An event of the asked window (naive UTC texts compare as times) and
// category.
bool inWindow(const boost::json::object& event, const http::Request& request, PersonRecords&) {
    const QString start = queryValue(request, QStringLiteral("start_date")).left(19);
    const QString end = queryValue(request, QStringLiteral("end_date")).left(19);
    const QString category = queryValue(request, QStringLiteral("category"));
    const QString at = textOf(event, "start_time");
    return (start.isEmpty() || at >= start) && (end.isEmpty() || at < end) &&
           (category.isEmpty() || textOf(event, "category") == category);
}

// The events of the request's person; with "scope" "account" those of every
// person of the caller's account, others' marked with their person's name.
// Each names its person, whose record keeps what is made from it.
void calendarEvents(http::Exchange& exchange, PersonRecords& records) {
    const http::Request& request = exchange.request();
    const PersonScope scope = personScope(records.store(), request);
    std::vector<qint64> people{scope.personId};
    if (queryValue(request, QStringLiteral("scope")) == u"account") {
        for (const boost::json::value& id : scope.account->at("profiles").as_array()) {
            if (id.to_number<qint64>() != scope.personId)
                people.push_back(id.to_number<qint64>());
        }
    }
    boost::json::array listed;
    for (qint64 personId : people) {
        const boost::json::object* owner = person(records.store(), personId);
        for (const boost::json::value& entry :
             records.entries("calendar_events", QString::number(personId))) {
            if (!inWindow(entry.as_object(), request, records))
                continue;
            boost::json::object event = entry.as_object();
            event["profile_id"] = personId;
            event["is_own"] = personId == scope.personId;
            if (personId != scope.personId && owner)
                event["profile_name"] = toJson(textOf(*owner, "display_name"));
            listed.push_back(std::move(event));
        }
    }
    respondJson(exchange, 200, listed);
}

} // namespace

void addTrackingRoutes(Router& router, PersonRecords& records) {
    addCollectionRoutes(router, records,
                        {"vitals", QStringLiteral("/vitals/"), false,
                         [](boost::json::object& entry, PersonRecords& r) {
                             if (!entry.if_contains("measured_at"))
                                 entry["measured_at"] = toJson(r.nowText());
                             defaultSource(entry);
                         }});
    addCollectionRoutes(router, records,
                        {"sleep",
                         QStringLiteral("/sleep"),
                         false,
                         [](boost::json::object& entry, PersonRecords&) {
                             const QDateTime start = QDateTime::fromString(
                                 textOf(entry, "start_at"), Qt::ISODateWithMs);
                             const QDateTime end =
                                 QDateTime::fromString(textOf(entry, "end_at"), Qt::ISODateWithMs);
                             if (!start.isValid() || !end.isValid() || end <= start)
                                 throw HttpError(422, {{"error", "invalid_period"}});
                             entry["duration_min"] = start.secsTo(end) / 60;
                             defaultSource(entry);
                         },
                         {},
                         inSleepWindow,
                         true});
    addCollectionRoutes(router, records,
                        {"activity",
                         QStringLiteral("/activity"),
                         false,
                         [](boost::json::object& entry, PersonRecords&) { defaultSource(entry); },
                         {},
                         inActivityWindow,
                         true});
    addCollectionRoutes(
        router, records,
        {"bmi", QStringLiteral("/bmi"), false, [](boost::json::object& entry, PersonRecords&) {
             const boost::json::value* weight = entry.if_contains("weight_kg");
             const boost::json::value* height = entry.if_contains("height_cm");
             if (!weight || !weight->is_number())
                 throw HttpError(422, {{"error", "weight_required"}});
             // What the weigh-in page sends is the user's own; the seed's
             // weigh-ins came from the scale.
             defaultSource(entry);
             if (height && height->is_number() && height->to_number<double>() > 0) {
                 const double metres = height->to_number<double>() / 100;
                 entry["bmi"] =
                     std::round(weight->to_number<double>() / (metres * metres) * 10) / 10;
             }
         }});
    addCollectionRoutes(router, records,
                        {"moods", QStringLiteral("/moods"), false, {}, {}, inMoodWindow, true});
    router.add(
        "GET", QStringLiteral("/streak"),
        [&records](http::Exchange& exchange, const PathParams&) { streak(exchange, records); });
    router.add("GET", QStringLiteral("/calendar/events"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   calendarEvents(exchange, records);
               });
    addCollectionRoutes(router, records,
                        {"calendar_events", QStringLiteral("/calendar/events"), false,
                         [](boost::json::object& entry, PersonRecords& r) {
                             entry["user_id"] = 1;
                             entry["updated_at"] = toJson(r.nowText());
                             if (!entry.if_contains("is_confirmed"))
                                 entry["is_confirmed"] = false;
                         },
                         "PUT", inWindow});
}

} // namespace zivazivu::standin
