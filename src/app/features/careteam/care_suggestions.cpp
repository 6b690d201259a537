#include "features/careteam/care_suggestions.h"

#include "core/error_text.h"
#include "services/calendar_events_api.h"
#include "services/family_care_api.h"

#include <QCoroTask>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace zivazivu {

namespace {

const QStringList kKindOrder{QStringLiteral("family_doctor"), QStringLiteral("pediatrician"),
                             QStringLiteral("specialist"),    QStringLiteral("dentist"),
                             QStringLiteral("clinic"),        QStringLiteral("hospital"),
                             QStringLiteral("pharmacy"),      QStringLiteral("other")};

bool isPlaceKind(const QString& kind) {
    return kind == u"clinic" || kind == u"hospital";
}

std::optional<QString> nonBlank(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

bool assigned(const CareContact& contact, std::optional<qint64> personId) {
    return personId && std::find(contact.profileIds.begin(), contact.profileIds.end(), *personId) !=
                           contact.profileIds.end();
}

bool startsWordWise(const QString& value, const QString& text) {
    const QString normal = normalizedCareName(value);
    if (normal.startsWith(text))
        return true;
    static const QRegularExpression separators(QStringLiteral("[ \\-–,.]+"));
    const QStringList words = normal.split(separators, Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(),
                       [&text](const QString& word) { return word.startsWith(text); });
}

QCoro::Task<std::vector<CalendarScheduledEvent>> pastEvents() {
    try {
        const QDateTime now = QDateTime::currentDateTime();
        co_return co_await CalendarEventsApi::getEvents(now.addDays(-1095), now);
    } catch (...) {
        co_return std::vector<CalendarScheduledEvent>{};
    }
}

} // namespace

QString normalizedCareName(const QString& name) {
    static const QRegularExpression title(QStringLiteral("^(dr\\.?|doctor)\\s+"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString text = name.toLower().trimmed();
    text.replace(spaces, QStringLiteral(" "));
    text.remove(title);
    return text.trimmed();
}

std::vector<CareSuggestion> buildCareSuggestions(const std::vector<CareContact>& team,
                                                 const std::vector<CalendarScheduledEvent>& events,
                                                 std::optional<qint64> personId) {
    std::vector<CareContact> ordered;
    std::copy_if(team.begin(), team.end(), std::back_inserter(ordered),
                 [](const CareContact& c) { return c.kind != u"pharmacy"; });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [personId](const CareContact& a, const CareContact& b) {
                         const bool aFirst = assigned(a, personId), bFirst = assigned(b, personId);
                         if (aFirst != bFirst)
                             return aFirst;
                         const auto rank = [](const QString& kind) {
                             const qsizetype at = kKindOrder.indexOf(kind);
                             return at < 0 ? kKindOrder.size() : at;
                         };
                         return rank(a.kind) < rank(b.kind);
                     });
    std::vector<CareSuggestion> all;
    for (const CareContact& contact : ordered) {
        const bool place = isPlaceKind(contact.kind);
        all.push_back({contact.name, place, contact.kind, contact.kindLabel(),
                       nonBlank(contact.specialty), nonBlank(contact.organization),
                       nonBlank(contact.address), contact.id, assigned(contact, personId)});
        if (!place && nonBlank(contact.organization))
            all.push_back({*nonBlank(contact.organization),
                           true,
                           {},
                           {},
                           std::nullopt,
                           std::nullopt,
                           nonBlank(contact.address),
                           std::nullopt,
                           false});
    }
    std::vector<CalendarScheduledEvent> past;
    std::copy_if(events.begin(), events.end(), std::back_inserter(past),
                 [](const CalendarScheduledEvent& e) {
                     return e.category == EventCategory::appointment ||
                            e.category == EventCategory::analysis;
                 });
    std::stable_sort(past.begin(), past.end(),
                     [](const auto& a, const auto& b) { return a.startTime > b.startTime; });
    for (const CalendarScheduledEvent& event : past) {
        const AppointmentDetails& d = event.details;
        if (const auto doctor = nonBlank(d.practitioner))
            all.push_back({*doctor,
                           false,
                           {},
                           {},
                           nonBlank(d.specialty),
                           nonBlank(d.organization),
                           nonBlank(d.address),
                           std::nullopt,
                           false});
        if (const auto place = nonBlank(d.organization))
            all.push_back({*place,
                           true,
                           {},
                           {},
                           std::nullopt,
                           std::nullopt,
                           nonBlank(d.address),
                           std::nullopt,
                           false});
    }
    std::vector<CareSuggestion> unique;
    std::set<std::pair<bool, QString>> seen;
    for (CareSuggestion& s : all) {
        if (seen.insert({s.isPlace, normalizedCareName(s.name)}).second)
            unique.push_back(std::move(s));
    }
    return unique;
}

QCoro::Task<std::vector<CareSuggestion>> loadCareSuggestions(std::optional<qint64> personId) {
    auto team = FamilyCareApi::careTeam();
    auto events = pastEvents();
    const std::vector<CareContact> contacts = co_await std::move(team);
    const std::vector<CalendarScheduledEvent> past = co_await std::move(events);
    co_return buildCareSuggestions(contacts, past, personId);
}

std::vector<CareSuggestion> matchCareSuggestions(const std::vector<CareSuggestion>& suggestions,
                                                 const QString& text, bool isPlace) {
    const QString typed = normalizedCareName(text);
    std::vector<CareSuggestion> matched;
    for (const CareSuggestion& s : suggestions) {
        if (matched.size() == 2)
            break;
        if (s.isPlace != isPlace)
            continue;
        if (!typed.isEmpty()) {
            if (s.careContactId && normalizedCareName(s.name) == typed)
                continue;
            if (!startsWordWise(s.name, typed) &&
                !startsWordWise(s.specialty.value_or(QString()), typed) &&
                !startsWordWise(s.organization.value_or(QString()), typed))
                continue;
        }
        matched.push_back(s);
    }
    return matched;
}

std::optional<CareSuggestion> savedNamed(const std::vector<CareSuggestion>& suggestions,
                                         const QString& text, bool isPlace) {
    const QString wanted = normalizedCareName(text);
    if (wanted.isEmpty())
        return std::nullopt;
    for (const CareSuggestion& s : suggestions) {
        if (s.careContactId && s.isPlace == isPlace && normalizedCareName(s.name) == wanted)
            return s;
    }
    return std::nullopt;
}

} // namespace zivazivu
