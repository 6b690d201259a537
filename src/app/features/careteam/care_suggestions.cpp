/*
 * Gathers the names proposed while a doctor or a place is typed, and searches them.
 * loadCareSuggestions reads the care team and past events and passes them to buildCareSuggestions,
 * which lists saved contacts before the names found in appointments. SuggestionList keeps the
 * first entry of each name, so the order of adding decides whose details survive.
 * matchCareSuggestions and savedNamed then search the finished list. Names are compared as
 * normalizedCareName gives them, so "Dr. Pop" and "pop" are one.
 */
#include "features/careteam/care_suggestions.h"

#include "core/clock.h"
#include "core/log.h"
#include "features/careteam/care_contact_order.h"
#include "services/calendar_events_api.h"
#include "services/family_care_api.h"

#include <QSet>

#include <algorithm>

namespace zivazivu {

namespace {

// 1,095 days.
constexpr qint64 kEventWindowSeconds = 94'608'000;

// Blank text becomes no value, so callers need to test only whether the optional is set.
std::optional<QString> cleaned(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// The title alone, followed by white space: "dr", "dr." or "doctor".
qsizetype titleLength(const QString& lower) {
    for (QStringView title : {u"doctor", u"dr.", u"dr"}) {
        if (!lower.startsWith(title))
            continue;
        qsizetype end = title.size();
        // A title must be followed by white space: "dr. pop" gives 4, while "drag", "dr.pop" and a
        // lone "dr" give 0 and are kept whole.
        if (end >= lower.size() || !lower.at(end).isSpace())
            continue;
        while (end < lower.size() && lower.at(end).isSpace())
            ++end;
        return end;
    }
    return 0;
}

bool isWordBreak(QChar c) {
    return c.isSpace() || c == u'-' || c == u'\u2013' || c == u',' || c == u'.';
}

// The text starts with q, or one of its words does.
bool hits(const QString& text, const QString& q) {
    // The query is tried only at the start of a word: in "popescu-ionescu", "ion" hits and "esc"
    // does not.
    bool atWordStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isWordBreak(text.at(i))) {
            atWordStart = true;
            continue;
        }
        if (atWordStart && QStringView(text).sliced(i).startsWith(q))
            return true;
        atWordStart = false;
    }
    // The loop skips word breaks, so a query that begins with one is caught only here, as ".m" in
    // ".med".
    return text.startsWith(q);
}

bool hitsOptional(const std::optional<QString>& text, const QString& q) {
    return text && hits(normalizedCareName(*text), q);
}

// Collects proposals in the order they are added and drops repeats by normalised name.
class SuggestionList {
public:
    void add(CareSuggestion suggestion) {
        const QString norm = normalizedCareName(suggestion.name);
        if (norm.isEmpty())
            return;
        // The prefix keeps a doctor and a place of the same name apart: "d:medis" and "p:medis"
        // can both be listed.
        const QString key =
            (suggestion.isPlace ? QStringLiteral("p:") : QStringLiteral("d:")) + norm;
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        m_list.push_back(std::move(suggestion));
    }
    // Such a place carries no contactId, so savedNamed does not count it as a saved contact.
    void addPlace(QString name, std::optional<QString> address) {
        add({.name = std::move(name), .isPlace = true, .address = std::move(address)});
    }
    // Moves the list out, so it is to be called last.
    std::vector<CareSuggestion> take() { return std::move(m_list); }

private:
    std::vector<CareSuggestion> m_list;
    QSet<QString> m_seen;
};

} // namespace

QString normalizedCareName(const QString& text) {
    QString lower = text.toLower();
    lower.remove(0, titleLength(lower));
    return lower.simplified();
}

QCoro::Task<std::vector<CareSuggestion>> loadCareSuggestions(std::optional<qint64> personId) {
    const QDateTime now = Clock::instance().now();
    // A QCoro task starts running when it is called, so both requests are under way before the
    // first wait.
    auto team = FamilyCareApi::careTeam(false);
    auto events = CalendarEventsApi::getEvents(now.addSecs(-kEventWindowSeconds), now);
    // Awaited outside the try, so a failure to read the care team reaches the caller; the events
    // below are only an addition, and their failure is logged and passed over.
    std::vector<CareContact> contacts = co_await std::move(team);
    std::vector<CalendarScheduledEvent> appointments;
    try {
        for (CalendarScheduledEvent& event : co_await std::move(events)) {
            if (event.category == EventCategory::appointment ||
                event.category == EventCategory::analysis)
                appointments.push_back(std::move(event));
        }
    } catch (...) {
        qCInfo(lcApp) << "care suggestions: the appointments could not be read";
    }
    co_return buildCareSuggestions(contacts, appointments, personId);
}

std::vector<CareSuggestion> buildCareSuggestions(const std::vector<CareContact>& contacts,
                                                 const std::vector<CalendarScheduledEvent>& events,
                                                 std::optional<qint64> personId) {
    SuggestionList list;
    // The person's own contacts come first and so win over another contact of the same name.
    for (const CareContact& contact : orderForPerson(contacts, personId)) {
        // A pharmacy is passed over whole, its organization included.
        if (contact.kind == u"pharmacy")
            continue;
        const bool place = contact.kind == u"clinic" || contact.kind == u"hospital";
        list.add({.name = contact.name,
                  .isPlace = place,
                  .kind = contact.kind,
                  .kindLabel = contact.kindLabel(),
                  .specialty = cleaned(contact.specialty),
                  .organization = cleaned(contact.organization),
                  .address = cleaned(contact.address),
                  .contactId = contact.id,
                  .forPerson = isAssignedTo(contact, personId)});
        const std::optional<QString> organization = cleaned(contact.organization);
        // A person's workplace is proposed as a place too, with the contact's address. For a
        // contact that is itself a place, the organization stays a detail of its entry.
        if (!place && organization)
            list.addPlace(*organization, cleaned(contact.address));
    }
    // Pointers spare copying the events; they stay good because `events` outlives this local list.
    std::vector<const CalendarScheduledEvent*> newestFirst;
    for (const CalendarScheduledEvent& event : events)
        newestFirst.push_back(&event);
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const CalendarScheduledEvent* a, const CalendarScheduledEvent* b) {
                         // Latest first, so a practitioner seen twice keeps the specialty and
                         // address of the more recent appointment.
                         return a->startTime > b->startTime;
                     });
    for (const CalendarScheduledEvent* event : newestFirst) {
        const AppointmentDetails& details = event->details;
        const std::optional<QString> practitioner = cleaned(details.practitioner);
        const std::optional<QString> organization = cleaned(details.organization);
        if (practitioner)
            list.add({.name = *practitioner,
                      .specialty = cleaned(details.specialty),
                      .organization = organization,
                      .address = cleaned(details.address)});
        if (organization)
            list.addPlace(*organization, cleaned(details.address));
    }
    return list.take();
}

std::vector<CareSuggestion> matchCareSuggestions(const std::vector<CareSuggestion>& list,
                                                 const QString& typed, bool places) {
    const QString q = normalizedCareName(typed);
    std::vector<CareSuggestion> found;
    for (const CareSuggestion& suggestion : list) {
        // The list is already in order of preference, so the first two that fit are the ones
        // wanted.
        if (found.size() == 2)
            break;
        if (suggestion.isPlace != places)
            continue;
        // With nothing to search for, the first two of the wanted sort are offered. Typing "dr. "
        // counts as nothing too, since the title and its space are dropped.
        if (!q.isEmpty()) {
            const QString name = normalizedCareName(suggestion.name);
            // A saved contact whose name is already typed out needs no proposal; savedNamed finds
            // it. A name known only from appointments is still offered.
            if (suggestion.contactId && name == q)
                continue;
            if (!hits(name, q) && !hitsOptional(suggestion.specialty, q) &&
                !hitsOptional(suggestion.organization, q))
                continue;
        }
        found.push_back(suggestion);
    }
    return found;
}

std::optional<CareSuggestion> savedNamed(const std::vector<CareSuggestion>& list,
                                         const QString& typed, bool place) {
    const QString q = normalizedCareName(typed);
    if (q.isEmpty())
        return std::nullopt;
    // Doctor and place must agree as well as the name, so a clinic does not answer for a doctor of
    // the same name.
    const auto found = std::find_if(list.begin(), list.end(), [&](const CareSuggestion& s) {
        return s.contactId && s.isPlace == place && normalizedCareName(s.name) == q;
    });
    return found == list.end() ? std::nullopt : std::optional<CareSuggestion>(*found);
}

} // namespace zivazivu
