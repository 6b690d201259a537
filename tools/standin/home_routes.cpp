/*
 * Assembles the home page's layout from seeded cards and serves the preferences that decide which
 * cards appear. layoutOf copies the chosen cards, adds the assistant's, and then lets a series of
 * apply functions overwrite figures in the copies with what the record holds now. Those functions
 * edit the array in place and share one clock reading and one caller offset, so all cards agree on
 * what "today" is. The seed stays unchanged by this, while changes to preferences are written
 * straight into the store.
 */
#include "standin/home_routes.h"

#include "standin/caller.h"
#include "standin/caller_day.h"
#include "standin/home_ai_routes.h"
#include "standin/json_io.h"
#include "standin/person_scope.h"
#include "standin/seed_languages.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace zivazivu::standin {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Kept as text because it is compared with the raw query value.
const char* const kLayoutVersion = "2";

// Returns the error instead of throwing it, so the throw stays visible at the place where a check
// fails.
HttpError badRequest(const char* detail) {
    return HttpError(400, object{{"detail", detail}});
}

// The cards every person has and cannot hide, as the seed writes them.
array basicWidgets(PersonRecords& records) {
    // Returned as a copy, so each person's choices are written to cards of their own and not to
    // the shared list. Without a list in the seed, the person starts with no cards.
    const value& basics = records.store()["home_basics"];
    return basics.is_array() ? basics.as_array() : array();
}

// The store's objects are keyed by text, so the numeric person id is turned into its decimal form.
QString personKey(PersonRecords& records, const http::Request& request) {
    return QString::number(records.personOf(request));
}

// Both the layout and the preferences routes call this before touching any data, so a client of
// another layout version gets a 400 and changes nothing.
void requireLayoutVersion(const http::Request& request) {
    if (queryValue(request, QStringLiteral("layout")) != QLatin1String(kLayoutVersion))
        throw badRequest("layout must be 2");
}

// The choice of the card with the id in the person's preferences, if any.
QString choiceOf(const object& preferences, std::string_view id) {
    for (const value& widget : preferences.at("widgets").as_array()) {
        const object& choice = widget.as_object();
        if (textOf(choice, "id").toStdString() == id)
            return textOf(choice, "choice");
    }
    // An unlisted card yields an empty text, which is neither "hide" nor "show". The caller then
    // applies the default for that kind of card.
    return {};
}

// Today's intakes of the person, or none when the record has no list.
const array* intakesOf(PersonRecords& records, const http::Request& request) {
    // Null is different from an empty list: without a list the doses stay as the seed wrote them,
    // while an empty list marks them all as not taken.
    const value* record = records.store()["record"].as_object().if_contains(
        personKey(records, request).toStdString());
    const value* intakes =
        record && record->is_object() ? record->as_object().if_contains("intakes") : nullptr;
    return intakes && intakes->is_array() ? &intakes->as_array() : nullptr;
}

// The "today" entry carries the question of the day that the assistant's
// card asks, so that both show one question and its answer reaches it.
void askTodaysQuestion(array& widgets, const object& question) {
    for (value& widget : widgets) {
        object& entry = widget.as_object();
        value* data = entry.if_contains("data");
        if (textOf(entry, "id") != u"today" || !data || !data->is_object())
            continue;
        // With nothing to ask, the seeded question is removed, since the answer route would not
        // accept its id.
        if (question.empty())
            data->as_object().erase("question");
        else
            data->as_object()["question"] = question;
    }
}

// Both values must be numbers. A reading of another kind, or one with only half of the pair, does
// not count as a blood pressure.
bool isBloodPressure(const object& reading) {
    const value* systolic = reading.if_contains("bp_sys");
    const value* diastolic = reading.if_contains("bp_dia");
    return systolic && diastolic && systolic->is_number() && diastolic->is_number();
}

// The blood pressure a card measures, and today's call to measure it,
// follow the person's readings: the home shows the newest reading the vitals
// page shows, and asks for none once today's was taken.
void applyReadings(array& widgets, const array& vitals, qint64 offset, const QDateTime& now) {
    const QDate today = callerToday(offset, now);
    const object* newest = nullptr;
    std::map<QDate, const object*> newestOfDay;
    // Compares the times as text, which follows their order in time as long as they share one ISO
    // form. Null counts as older than any reading, and on equal times the earlier list element
    // stays.
    const auto newer = [](const object* a, const object& b) {
        return !a || textOf(b, "measured_at") > textOf(*a, "measured_at");
    };
    for (const value& item : vitals) {
        if (!item.is_object() || !isBloodPressure(item.as_object()))
            continue;
        const object& reading = item.as_object();
        if (newer(newest, reading))
            newest = &reading;
        // The day is the caller's, not the server's: a reading taken shortly after local midnight
        // belongs to the new day even if UTC is still on the previous one.
        const QDate day = callerDate(reading.at("measured_at"), offset);
        // Looking up a new day inserts a null pointer, which newer treats as older, so the reading
        // is stored at once and no null remains in the map for the loop below.
        if (day.isValid() && newer(newestOfDay[day], reading))
            newestOfDay[day] = &reading;
    }
    for (value& widget : widgets) {
        object& entry = widget.as_object();
        value* data = entry.if_contains("data");
        if (!data || !data->is_object())
            continue;
        object& fields = data->as_object();
        // Only a call to measure blood pressure is removed, and only by a reading from today; a
        // call for another measurement stays.
        if (textOf(entry, "id") == u"today" && textOf(fields, "measure_due") == u"bp" &&
            newestOfDay.contains(today))
            fields.erase("measure_due");
        // Looked up after the erase above, because removing a member can move the others and leave
        // an earlier pointer aimed at the wrong place.
        value* measure = fields.if_contains("measure");
        if (!measure || !measure->is_object() || textOf(measure->as_object(), "kind") != u"bp")
            continue;
        object& shown = measure->as_object();
        // Null replaces a seeded value when the person has no blood pressure reading, so the card
        // does not show a measurement that is not in the record.
        shown["last"] = newest ? value(object{{"value", newest->at("bp_sys")},
                                              {"extra", newest->at("bp_dia")},
                                              {"at", newest->at("measured_at")}})
                               : value(nullptr);
        array week;
        // Gives seven points, oldest first and ending today: on 10 May they run from 4 May to 10
        // May. A day without a reading has its date but no value, so the client can leave a gap
        // instead of drawing a zero.
        for (QDate day = today.addDays(-6); day <= today; day = day.addDays(1)) {
            object point{{"date", toJson(day.toString(Qt::ISODate))}};
            if (const auto found = newestOfDay.find(day); found != newestOfDay.end())
                point["value"] = found->second->at("bp_sys");
            week.push_back(std::move(point));
        }
        shown["week"] = std::move(week);
    }
}

// The "today" entry lists the person's calendar: today's events and the
// next one after today, so that an appointment just saved shows on the
// home's next layout.
void applyEvents(array& widgets, const array& events, qint64 offset, const QDateTime& now) {
    const QDate today = callerToday(offset, now);
    std::vector<const object*> coming;
    for (const value& item : events) {
        const object* event = item.is_object() ? &item.as_object() : nullptr;
        const value* start = event ? event->if_contains("start_time") : nullptr;
        // An event without a start, or with one that gives no valid date, gets an invalid day and
        // is dropped below. That check lets the later steps use at("start_time") directly.
        const QDate day = start ? callerDate(*start, offset) : QDate();
        // Whole days are compared, so an appointment from this morning stays listed for the rest
        // of the day.
        if (day.isValid() && day >= today)
            coming.push_back(event);
    }
    // The order matters for the loop below, which stops at the first event after today and takes
    // it to be the nearest one.
    std::sort(coming.begin(), coming.end(), [](const object* a, const object* b) {
        return textOf(*a, "start_time") < textOf(*b, "start_time");
    });
    array shown;
    for (const object* event : coming) {
        // With two events today and two tomorrow, three rows are shown: both of today's and the
        // earlier of tomorrow's. With none today, the single row is the next event.
        const bool later = callerDate(event->at("start_time"), offset) > today;
        object row{{"start", event->at("start_time")}};
        // Optional texts are copied only when present, so the row has no null fields. Other fields
        // of the event are not passed on.
        for (const char* key : {"title", "specialty", "practitioner"})
            if (const value* part = event->if_contains(key); part && part->is_string())
                row[key] = *part;
        shown.push_back(std::move(row));
        if (later)
            break;
    }
    for (value& widget : widgets) {
        object& entry = widget.as_object();
        value* data = entry.if_contains("data");
        // Assigned even when empty, so seeded events do not stay on the card of a person whose
        // calendar has nothing coming.
        if (textOf(entry, "id") == u"today" && data && data->is_object())
            data->as_object()["events"] = shown;
    }
}

// Compares JSON values with their type, so the text "12" does not match the number 12.
bool linkedTo(const object& symptom, const value& conditionId) {
    const value* links = symptom.if_contains("condition_ids");
    if (!links || !links->is_array())
        return false;
    const array& ids = links->as_array();
    return std::find(ids.begin(), ids.end(), conditionId) != ids.end();
}

// What a card says of a condition's symptoms follows the record, so that a
// symptom just saved shows on the home's next layout.
// The focus card also tells the week before, the mean severity and the
// last symptom; the other conditions' chips only their count.
void applySymptoms(object& condition, const array& symptoms, const QDate& today, qint64 offset,
                   bool focus) {
    // Without an id no symptom can be matched, so the card keeps its seeded figures.
    const value* id = condition.if_contains("id");
    if (!id)
        return;
    int week = 0;
    int previousWeek = 0;
    double severity = 0;
    const object* last = nullptr;
    for (const value& item : symptoms) {
        if (!item.is_object() || !linkedTo(item.as_object(), *id))
            continue;
        const object& symptom = item.as_object();
        const QDate day = callerDate(symptom.at("created_at"), offset);
        // Symptoms dated after the caller's today are left out of the counts and of the last
        // symptom alike.
        if (!day.isValid() || day > today)
            continue;
        // Zero is today. Values 0 to 6 are this week and 7 to 13 the week before. Older symptoms
        // are in neither count but can still be the last one.
        const qint64 ago = day.daysTo(today);
        if (ago < 7) {
            ++week;
            if (const value* s = symptom.if_contains("severity"); s && s->is_number())
                severity += s->to_number<double>();
        } else if (ago < 14) {
            ++previousWeek;
        }
        if (!last || textOf(symptom, "created_at") > textOf(*last, "created_at"))
            last = &symptom;
    }
    condition["symptoms_7d"] = week;
    // A chip gets its count and nothing more; the other figures are neither written nor erased
    // there.
    if (!focus)
        return;
    condition["symptoms_prev_7d"] = previousWeek;
    // Rounded to one decimal: severities 4, 5 and 5 add up to 14, 14 / 3 = 4.67, shown as 4.7.
    // Without symptoms this week there is no mean and the division would be by zero, so the field
    // is removed.
    if (week)
        condition["avg_severity_7d"] = std::round(severity / week * 10) / 10;
    else
        condition.erase("avg_severity_7d");
    if (last) {
        condition["days_since"] = callerDate(last->at("created_at"), offset).daysTo(today);
        condition["last_symptom"] =
            object{{"name", last->at("name")}, {"at", last->at("created_at")}};
    } else {
        // Removed rather than left, so the card does not go on showing a symptom from the seed.
        condition.erase("days_since");
        condition.erase("last_symptom");
    }
}

// Counts symptoms whether or not they are linked to a condition. One linked to two conditions
// counts once here, but once on each of their cards, so the cards need not add up to this figure.
int symptomsOfWeek(const array& symptoms, const QDate& today, qint64 offset) {
    return int(std::count_if(symptoms.begin(), symptoms.end(), [&](const value& item) {
        const QDate day =
            item.is_object() ? callerDate(item.as_object().at("created_at"), offset) : QDate();
        return day.isValid() && day <= today && day.daysTo(today) < 7;
    }));
}

// Sends each card to the right update: the "week" card gets the overall count, the "condition"
// card the full figures, and the conditions listed under it the short form.
void applySymptoms(array& widgets, const array& symptoms, qint64 offset, const QDateTime& now) {
    const QDate today = callerToday(offset, now);
    for (value& widget : widgets) {
        object& entry = widget.as_object();
        value* data = entry.if_contains("data");
        if (!data || !data->is_object())
            continue;
        if (entry.at("id") == "week") {
            // Only the figure with the key "symptoms_7d" is replaced; the other figures on the
            // card keep their seeded values.
            if (value* all = data->as_object().if_contains("all"); all && all->is_array())
                for (value& figure : all->as_array())
                    if (figure.is_object() && textOf(figure.as_object(), "key") == u"symptoms_7d")
                        figure.as_object()["value"] = symptomsOfWeek(symptoms, today, offset);
            continue;
        }
        if (entry.at("id") != "condition")
            continue;
        object& condition = data->as_object();
        applySymptoms(condition, symptoms, today, offset, true);
        // Fetched after the call above, which adds and removes members of the same object and
        // could make an earlier pointer invalid.
        if (value* others = condition.if_contains("others"); others && others->is_array())
            for (value& other : others->as_array())
                if (other.is_object())
                    applySymptoms(other.as_object(), symptoms, today, offset, false);
    }
}

// A dose is taken when an intake of its medication and dose number was
// recorded on the caller's today, so that a tick on the home page is seen
// in the next layout.
void applyIntakes(object& treatment, const array& intakes, qint64 offset, const QDateTime& now) {
    // A treatment without a list of doses has nothing to mark and is left as it is.
    value* doses = treatment.if_contains("doses");
    if (!doses || !doses->is_array())
        return;
    for (value& item : doses->as_array()) {
        if (!item.is_object())
            continue;
        object& dose = item.as_object();
        const value* medication = dose.if_contains("medication_id");
        const value* number = dose.if_contains("dose_number");
        const value* taken = nullptr;
        for (const value& intake : intakes) {
            const object& i = intake.as_object();
            const value* intakeNumber = i.if_contains("dose_number");
            // A missing dose number means 1 on either side, so an intake saved without a number
            // ticks the first dose of its medication and not the second. The search goes on after
            // a match, so of several matching intakes the last in the list supplies the id and
            // time.
            if (medication && i.at("medication_id") == *medication &&
                (intakeNumber ? *intakeNumber : value(1)) == (number ? *number : value(1)) &&
                isToday(i.at("taken_at"), offset, now))
                taken = &intake;
        }
        // Writing to the dose can move its members, so the pointers medication and number are not
        // used from here on.
        if (taken) {
            dose["taken"] = true;
            dose["intake_id"] = taken->as_object().at("id");
            dose["taken_at"] = taken->as_object().at("taken_at");
        } else {
            // The seed may have the dose ticked, and an intake may have been deleted. Clearing all
            // three fields makes the record decide, and yesterday's intake does not count for
            // today.
            dose["taken"] = false;
            dose.erase("intake_id");
            dose.erase("taken_at");
        }
    }
}

// A treatment appears in two places: as a card of its own, or inside the "condition" card. Both go
// through the same matching, so they agree on which doses are taken.
void applyIntakes(array& widgets, const array& intakes, qint64 offset, const QDateTime& now) {
    for (value& widget : widgets) {
        object& entry = widget.as_object();
        value* data = entry.if_contains("data");
        if (!data || !data->is_object())
            continue;
        if (entry.at("id") == "treatment")
            applyIntakes(data->as_object(), intakes, offset, now);
        else if (value* treatment = data->as_object().if_contains("treatment");
                 entry.at("id") == "condition" && treatment && treatment->is_object())
            applyIntakes(treatment->as_object(), intakes, offset, now);
    }
}

// Chooses the cards first and fills them afterwards. The order of the card lists is the order on
// the page: regular cards, the assistant's, then those shown on request.
object layoutOf(PersonRecords& records, const http::Request& request) {
    const object& preferences = homePreferencesOf(records, request);
    object& layouts = objectAt(records.store()["home_layouts"]);
    object& seed = objectAt(layouts[toJson(personKey(records, request))]);
    // Regular cards appear unless hidden; cards on request appear only after an explicit "show".
    // Entries are copied, so the edits made later for this answer do not reach the seed.
    const auto withChoices = [&](const value* list, bool onRequest, array& into) {
        if (!list || !list->is_array())
            return;
        for (const value& entry : list->as_array()) {
            const std::string id(textOf(entry.as_object(), "id").toStdString());
            const QString choice = choiceOf(preferences, id);
            if (choice == u"hide" || (onRequest && choice != u"show"))
                continue;
            into.push_back(entry);
        }
    };
    array widgets;
    withChoices(seed.if_contains("widgets"), false, widgets);
    const bool classic = textOf(seed, "source") == u"classic";
    // The assistant's cards are added only beside other cards and not to a "classic" layout. The
    // check comes before the cards on request are added, so those alone do not bring the
    // assistant's cards in.
    if (!classic && !widgets.empty()) {
        for (value& entry : homeAiWidgets(records, request)) {
            if (choiceOf(preferences, std::string(textOf(entry.as_object(), "id").toStdString())) !=
                u"hide")
                widgets.push_back(std::move(entry));
        }
    }
    withChoices(seed.if_contains("on_request"), true, widgets);
    // Runs before the record's data is filled in, so the values written by the apply steps below
    // do not pass through it.
    for (value& entry : widgets)
        answerInLanguage(entry, queryValue(request, QStringLiteral("lang")));
    // Follows the copying of the cards, as it edits the "today" card among them. It uses the same
    // computation as the "ai_question" card, which gives both the same id and answer.
    askTodaysQuestion(widgets, homeQuestion(records, request));
    // Read once and passed to all the steps, so a request around midnight cannot put one card on
    // the old day and another on the new one.
    const QDateTime now = records.now();
    const qint64 offset = callerOffsetMinutes(request, now);
    if (const array* intakes = intakesOf(records, request))
        applyIntakes(widgets, *intakes, offset, now);
    applyReadings(widgets, records.entries("vitals", personKey(records, request)), offset, now);
    applyEvents(widgets, records.entries("calendar_events", personKey(records, request)), offset,
                now);
    applySymptoms(widgets, recordList(records.store(), records.personOf(request), "symptoms"),
                  offset, now);
    // Focus falls back to an empty list and source to "rules" when the seed has neither, so the
    // client finds these keys in each layout.
    object layout{{"widgets", std::move(widgets)},
                  {"focus", seed.contains("focus") ? seed.at("focus") : value(array())},
                  {"source", seed.contains("source") ? seed.at("source") : value("rules")},
                  {"goals", preferences.at("goals")},
                  {"questionnaire_pending", false}};
    return layout;
}

// Checks that the three values are present but not what they hold. The layout version is checked
// last, with its own message.
void requireLayoutQuery(const http::Request& request) {
    for (const char* key : {"today", "tz_offset_min", "lang"}) {
        if (queryValue(request, QString::fromLatin1(key)).isEmpty())
            throw badRequest("today, layout, tz_offset_min and lang are required");
    }
    requireLayoutVersion(request);
}

// Goals replace the stored ones; each card's choice changes unless the card is fixed.
void applyChanges(object& preferences, const object& body) {
    // The whole body is checked before anything is written, so a request refused for its last card
    // leaves the goals and the earlier cards as they were.
    if (const value* goals = body.if_contains("goals")) {
        if (!goals->is_array())
            throw badRequest("goals must be a list of texts");
        for (const value& goal : goals->as_array()) {
            if (!goal.is_string())
                throw badRequest("goals must be a list of texts");
        }
    }
    const value* widgets = body.if_contains("widgets");
    if (widgets && !widgets->is_object())
        throw badRequest("widgets must map a card to its choice");
    if (widgets) {
        for (const auto& change : widgets->as_object()) {
            const value& choice = change.value();
            // Null is a valid choice and takes the person's decision back.
            if (!choice.is_null() && choice != value("show") && choice != value("hide"))
                throw badRequest("a choice is \"show\", \"hide\" or null");
            const auto& list = preferences.at("widgets").as_array();
            const bool known = std::any_of(list.begin(), list.end(), [&](const value& widget) {
                return widget.as_object().at("id") == value(change.key());
            });
            // A card missing from the person's list is an error, unlike a fixed card, whose change
            // is skipped below without one.
            if (!known)
                throw badRequest("no such card");
        }
    }
    if (const value* goals = body.if_contains("goals"))
        preferences["goals"] = *goals;
    if (!widgets)
        return;
    // Goes through the stored cards, not the request, so cards the request does not mention keep
    // their choice and the order of the list stays the same.
    for (value& widget : preferences["widgets"].as_array()) {
        object& card = widget.as_object();
        const value* change = widgets->as_object().if_contains(card.at("id").as_string());
        if (!change || (card.contains("fixed") && card.at("fixed") == value(true)))
            continue;
        // Erasing the choice returns the card to its default: a regular card is shown again, and
        // one on request disappears until it is asked for.
        if (change->is_null())
            card.erase("choice");
        else
            card["choice"] = *change;
    }
}

} // namespace

object homePreferencesView(PersonRecords& records, const http::Request& request) {
    // Works on a copy, because the language step edits its argument in place and the store has to
    // keep what it held for later requests.
    value view = homePreferencesOf(records, request);
    // The language comes from the account here, whereas the layout takes it from the query: these
    // routes do not require a "lang" value.
    answerInLanguage(view, accountLanguage(records.store(), request));
    return std::move(view.as_object());
}

object& homePreferencesOf(PersonRecords& records, const http::Request& request) {
    object& all = objectAt(records.store()["home_preferences"]);
    value& slot = all[toJson(personKey(records, request))];
    // Created on first use, by reading as well as by writing, with no goals and the basic cards.
    // Cards added to the basic list afterwards do not reach a person whose preferences already
    // exist.
    if (!slot.is_object())
        slot = object{{"goals", array()}, {"widgets", basicWidgets(records)}};
    // A reference into the store, so applyChanges needs no separate step to save.
    return slot.as_object();
}

// The handlers keep a reference to the records, which therefore have to live as long as the
// router.
void addHomeRoutes(Router& router, PersonRecords& records) {
    router.add("GET", QStringLiteral("/home/layout"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   requireLayoutQuery(exchange.request());
                   respondJson(exchange, 200, layoutOf(records, exchange.request()));
               });
    router.add("GET", QStringLiteral("/home/preferences"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   requireLayoutVersion(exchange.request());
                   respondJson(exchange, 200, homePreferencesView(records, exchange.request()));
               });
    router.add("PUT", QStringLiteral("/home/preferences"),
               [&records](http::Exchange& exchange, const PathParams&) {
                   requireLayoutVersion(exchange.request());
                   const object body = requestObject(exchange.request());
                   // Throws on an invalid body before changing anything, so the answer below is
                   // sent only when the changes were applied.
                   applyChanges(homePreferencesOf(records, exchange.request()), body);
                   respondJson(exchange, 200, homePreferencesView(records, exchange.request()));
               });
}

} // namespace zivazivu::standin
