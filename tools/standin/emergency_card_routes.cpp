/*
 * Serves a person's emergency card: the owner's routes create, read, change and rotate it, and a
 * public page shows it to whoever holds its token. Cards lie in the store under "emergency_cards",
 * keyed by the person id as text, and hold just the token, switches, contact, views and time of
 * change. Health data is read from the person's record at each request, so a card follows later
 * edits of that record. The other card routes answer 404 until a POST has created the card.
 */
#include "standin/emergency_card_routes.h"

#include "standin/json_io.h"
#include "standin/people_routes.h"
#include "standin/person_scope.h"

#include <QRegularExpression>
#include <QUuid>

namespace zivazivu::standin {

using namespace Qt::StringLiterals;
using boost::json::array;
using boost::json::object;
using boost::json::value;

namespace {

// These names are both the keys of the card's switches and the fields a PATCH may set;
// publicPage() names each of them again, so a new switch needs a line there too.
constexpr std::array<std::string_view, 6> kSwitches = {"show_blood_type", "show_birth_date",
                                                       "show_allergies",  "show_medications",
                                                       "show_conditions", "show_emergency_contact"};
constexpr std::array<std::string_view, 3> kContact = {"contact_name", "contact_relation",
                                                      "contact_phone"};

object& cards(PersonRecords& records) {
    return objectAt(records.store()["emergency_cards"]);
}

// A random UUID written as 32 hex digits without dashes, cut to its first 20.
std::string newToken() {
    return QUuid::createUuid().toString(QUuid::Id128).left(20).toStdString();
}

// Gives null both when there is no card and when the stored value is not an object. The pointer
// leads into the store, so changes made through it change the card itself.
object* cardOf(PersonRecords& records, qint64 personId) {
    value* card = cards(records).if_contains(std::to_string(personId));
    return card && card->is_object() ? &card->as_object() : nullptr;
}

object& existingCard(PersonRecords& records, qint64 personId) {
    object* card = cardOf(records, personId);
    if (!card)
        throw HttpError(404, {{"detail", "no emergency card"}});
    return *card;
}

const array& recordList(PersonRecords& records, qint64 personId, std::string_view name) {
    // Static, because the function returns a reference and needs something lasting to refer to
    // when the person has no such list.
    static const array none;
    const value* lists = objectAt(records.store()["record"]).if_contains(std::to_string(personId));
    const value* list =
        lists && lists->is_object() ? lists->as_object().if_contains(name) : nullptr;
    return list && list->is_array() ? list->as_array() : none;
}

// An entry without a status counts as active, so it is shown rather than dropped; one marked
// "resolved", for example, is left out.
bool active(const object& entry) {
    const QString status = textOf(entry, "status");
    return status.isEmpty() || status == u"active"_s || status == u"chronic"_s;
}

// What a viewer of the card reads, from the person's stored record.
object preview(PersonRecords& records, qint64 personId, const object& card) {
    object view;
    // May be null. The name is then empty and age, birth date and blood type are missing, but the
    // lists below are still read by id.
    const object* who = person(records.store(), personId);
    object identity{{"name", who ? value(toJson(textOf(*who, "display_name"))) : value("")}};
    if (who) {
        const value age = ageFrom(who->contains("birth_date") ? who->at("birth_date") : value());
        if (!age.is_null())
            identity["age"] = age;
        if (who->contains("birth_date"))
            identity["birth_date"] = who->at("birth_date");
        // Set only when it is text, so publicPage() can test for the key to know whether there is
        // a blood type to show.
        if (who->contains("blood_type") && who->at("blood_type").is_string())
            view["blood_type"] = who->at("blood_type");
    }
    view["identity"] = std::move(identity);
    array allergies;
    for (const value& a : recordList(records, personId, "allergies"))
        if (active(a.as_object()))
            allergies.push_back(object{{"text", toJson(textOf(a.as_object(), "substance"))}});
    view["allergies"] = std::move(allergies);
    array medications;
    for (const value& m : recordList(records, personId, "medications")) {
        const object& item = m.as_object();
        if (!active(item))
            continue;
        // A given strength wins. Otherwise the dose is built from its parts, "5" and "ml" giving
        // "5 ml"; trimming removes the stray space when one or both are empty.
        const QString dose =
            textOf(item, "strength").isEmpty()
                ? (textOf(item, "dose_value") + u' ' + textOf(item, "dose_unit")).trimmed()
                : textOf(item, "strength");
        medications.push_back(
            object{{"name", toJson(textOf(item, "name"))}, {"dose", toJson(dose)}});
    }
    view["medications"] = std::move(medications);
    array conditions;
    for (const value& d : recordList(records, personId, "diseases"))
        if (active(d.as_object()))
            conditions.push_back(object{{"name", toJson(textOf(d.as_object(), "name"))}});
    view["conditions"] = std::move(conditions);
    // A name or a phone is enough for a contact; a relation alone is not. The three at() calls
    // rely on the empty texts that the POST stores for a new card.
    if (!textOf(card, "contact_name").isEmpty() || !textOf(card, "contact_phone").isEmpty())
        view["emergency_contact"] = {{"name", card.at("contact_name")},
                                     {"relation", card.at("contact_relation")},
                                     {"phone", card.at("contact_phone")}};
    return view;
}

// A switch that is missing or not a boolean counts as on; only an explicit false hides its line.
bool switchOn(const object& card, std::string_view key) {
    const value* on = card.at("switches").as_object().if_contains(key);
    return !on || !on->is_bool() || on->as_bool();
}

// The owner's view of a card. Its preview is complete whatever the switches say; they are sent
// beside it and applied only on the public page.
object describe(Frame& app, PersonRecords& records, qint64 personId, const object& card) {
    const std::string base = app.baseUrl().toString(QUrl::StripTrailingSlash).toStdString();
    return {{"url", base + "/e/" + std::string(card.at("token").as_string())},
            {"switches", card.at("switches")},
            {"emergency_contact",
             {{"name", card.at("contact_name")},
              {"relation", card.at("contact_relation")},
              {"phone", card.at("contact_phone")}}},
            {"preview", preview(records, personId, card)},
            {"updated_at", card.at("updated_at")}};
}

// A phone in international form: "+", then 8 to 15 digits.
bool internationalPhone(const QString& phone) {
    // The empty text is let through so that a contact's phone can be cleared. "+40700000000" with
    // its 11 digits passes; the same number without the plus or with fewer than 8 digits does not.
    static const QRegularExpression form(u"^\\+[0-9]{8,15}$"_s);
    return phone.isEmpty() || form.match(phone).hasMatch();
}

// Applies the fields present in the body and leaves the rest as they were. Switches that aren't
// booleans and unknown keys are skipped without an error, while a bad phone throws. The switches
// are already written by then, so call it on a copy of the card.
void change(object& card, const object& body) {
    for (std::string_view key : kSwitches)
        if (const value* on = body.if_contains(key); on && on->is_bool())
            card["switches"].as_object()[key] = *on;
    const value* phone = body.if_contains("contact_phone");
    if (phone && (!phone->is_string() || !internationalPhone(fromJson(phone->as_string()))))
        throw HttpError(422, {{"detail",
                               {{{"loc", {"body", "contact_phone"}},
                                 {"msg", "the phone must be in international form"},
                                 {"type", "value_error"}}}}});
    // The phone has been checked above, so here it is text if present. A name or relation of
    // another type is ignored, and an empty text clears the field.
    for (std::string_view key : kContact)
        if (const value* text = body.if_contains(key); text && text->is_string())
            card[key] = *text;
}

// The page a rescuer's phone opens: only what the switches allow.
QByteArray publicPage(PersonRecords& records, qint64 personId, const object& card) {
    // The view holds everything, so each line below must ask its own switch before it is written.
    // The name has no switch and is always shown.
    const object view = preview(records, personId, card);
    // Names, doses and contacts are free text, so a "<" in them must reach the browser as text and
    // not as markup. The ids and labels are literals and need no escaping.
    const auto escape = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
    const auto joined = [](const value& list, std::string_view key) {
        QStringList parts;
        for (const value& item : list.as_array())
            parts.append(textOf(item.as_object(), key));
        return parts.join(u", "_s);
    };
    QByteArray html = "<!doctype html><meta charset=\"utf-8\"><title>Card de urgență</title><h1>"
                      "CARD MEDICAL DE URGENȚĂ</h1><p id=\"name\">" +
                      escape(textOf(view.at("identity").as_object(), "name")) + "</p>";
    const auto line = [&](const char* id, const char* label, const QString& text) {
        html += "<p id=\"" + QByteArray(id) + "\">" + label + ": " + escape(text) + "</p>";
    };
    // Blood type and contact also need a value to be shown. The lines between them depend on their
    // switch alone, so a person without allergies still gets the label, followed by nothing.
    if (switchOn(card, "show_blood_type") && view.contains("blood_type"))
        line("blood_type", "Grupa sanguină", fromJson(view.at("blood_type").as_string()));
    if (switchOn(card, "show_birth_date"))
        line("birth_date", "Data nașterii", textOf(view.at("identity").as_object(), "birth_date"));
    if (switchOn(card, "show_allergies"))
        line("allergies", "Alergii", joined(view.at("allergies"), "text"));
    if (switchOn(card, "show_medications"))
        line("medications", "Tratamente", joined(view.at("medications"), "name"));
    if (switchOn(card, "show_conditions"))
        line("conditions", "Afecțiuni", joined(view.at("conditions"), "name"));
    // The page gives the contact's name and phone; the relation appears only in the owner's
    // answers.
    if (switchOn(card, "show_emergency_contact") && view.contains("emergency_contact"))
        line("contact", "Contact de urgență",
             textOf(view.at("emergency_contact").as_object(), "name") + u" · "_s +
                 textOf(view.at("emergency_contact").as_object(), "phone"));
    return html;
}

} // namespace

// The handlers hold app and records by reference, so both must live as long as the router can call
// them.
void addEmergencyCardRoutes(Frame& app, PersonRecords& records) {
    Router& router = app.router();
    router.add("GET", u"/emergency-card"_s, [&](http::Exchange& ex, const PathParams&) {
        const qint64 personId = records.personOf(ex.request());
        respondJson(ex, 200, describe(app, records, personId, existingCard(records, personId)));
    });
    router.add("POST", u"/emergency-card"_s, [&](http::Exchange& ex, const PathParams&) {
        const qint64 personId = records.personOf(ex.request());
        // Posting again keeps the existing card with its token, switches and views, and still
        // answers 201, so a printed link survives a repeated request.
        if (!cardOf(records, personId)) {
            object switches;
            for (std::string_view key : kSwitches)
                switches[key] = true;
            // Each key set here is read elsewhere with at(), which throws if it is missing, so a
            // new card must have them all, empty or not.
            cards(records)[std::to_string(personId)] =
                object{{"token", newToken()},      {"switches", std::move(switches)},
                       {"contact_name", ""},       {"contact_relation", ""},
                       {"contact_phone", ""},      {"views", array{}},
                       {"updated_at", serverNow()}};
        }
        respondJson(ex, 201, describe(app, records, personId, *cardOf(records, personId)));
    });
    router.add("PATCH", u"/emergency-card"_s, [&](http::Exchange& ex, const PathParams&) {
        const qint64 personId = records.personOf(ex.request());
        object& card = existingCard(records, personId);
        // The changes go into a copy that replaces the card only once all of them are accepted.
        // With a valid switch and a bad phone in one body, the 422 leaves the stored card as it
        // was.
        object changed = card;
        change(changed, requestObject(ex.request()));
        changed["updated_at"] = serverNow();
        card = std::move(changed);
        respondJson(ex, 200, describe(app, records, personId, card));
    });
    router.add("GET", u"/emergency-card/views"_s, [&](http::Exchange& ex, const PathParams&) {
        const object& card = existingCard(records, records.personOf(ex.request()));
        const array& views = card.at("views").as_array();
        bool limited = false;
        // A missing or unreadable limit leaves the flag false and lists all views, as does a
        // negative one; 0 lists none.
        const int limit = queryValue(ex.request(), u"limit"_s).toInt(&limited);
        array items;
        // Views are appended as they happen, so walking backwards lists the newest first. The
        // total counts them all: five views with a limit of 2 give a total of 5 and two items.
        for (auto it = views.rbegin(); it != views.rend(); ++it) {
            if (limited && limit >= 0 && items.size() >= std::size_t(limit))
                break;
            items.push_back(object{{"viewed_at", *it}});
        }
        respondJson(ex, 200, {{"total", views.size()}, {"items", std::move(items)}});
    });
    router.add("POST", u"/emergency-card/rotate"_s, [&](http::Exchange& ex, const PathParams&) {
        const qint64 personId = records.personOf(ex.request());
        object& card = existingCard(records, personId);
        // Replacing the token ends the old link at once, since the public route compares with the
        // stored one. Switches, contact and views stay.
        card["token"] = newToken();
        card["updated_at"] = serverNow();
        respondJson(ex, 200, describe(app, records, personId, card));
    });
    // Takes no person from the request: the token in the path alone decides whose card is opened.
    router.add("GET", u"/e/{token}"_s, [&](http::Exchange& ex, const PathParams& params) {
        const std::string token = params.value(u"token"_s).toStdString();
        for (auto& [personKey, slot] : cards(records)) {
            object& card = objectAt(slot);
            if (!card.contains("token") || card.at("token") != token.c_str())
                continue;
            // Each opening by a matching token is recorded before the page is built, and this is
            // the list that the views route reads.
            card["views"].as_array().push_back(value(serverNow()));
            // The card doesn't store its owner, so the id is read back from the key it lies under.
            const qint64 personId = QString::fromStdString(std::string(personKey)).toLongLong();
            ex.respond(200, {{"Content-Type", "text/html; charset=utf-8"}},
                       publicPage(records, personId, card));
            return;
        }
        // Reached for an unknown token and for one that has been rotated away; a browser opens
        // this route, so the answer is plain text instead of JSON.
        ex.respond(404, {{"Content-Type", "text/plain; charset=utf-8"}}, "no such card");
    });
}

} // namespace zivazivu::standin
