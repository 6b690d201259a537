// The doctors and places the event editor proposes: the saved care team
// first, then the names of past appointments.
#pragma once

#include "models/calendar_event.h"
#include "models/care_contact.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct CareSuggestion {
    QString name;
    bool isPlace = false;
    QString kind; // the care contact's kind; empty for a past appointment's name
    QString kindLabel;
    std::optional<QString> specialty;
    std::optional<QString> organization;
    std::optional<QString> address;
    std::optional<qint64> careContactId; // none for a past appointment's name
    bool assignedToPerson = false;
};

// Lower case, a leading "dr", "dr." or "doctor" dropped, runs of white space
// made one space, trimmed.
QString normalizedCareName(const QString& name);

QCoro::Task<std::vector<CareSuggestion>> loadCareSuggestions(std::optional<qint64> personId);

// The suggestions built from a care team and past appointment events (newest
// first), de-duplicated on kind and normalised name.
std::vector<CareSuggestion> buildCareSuggestions(const std::vector<CareContact>& team,
                                                 const std::vector<CalendarScheduledEvent>& events,
                                                 std::optional<qint64> personId);

// At most two suggestions of the kind that match the typed text.
std::vector<CareSuggestion> matchCareSuggestions(const std::vector<CareSuggestion>& suggestions,
                                                 const QString& text, bool isPlace);

// The saved contact of the kind whose normalised name equals the text's.
std::optional<CareSuggestion> savedNamed(const std::vector<CareSuggestion>& suggestions,
                                         const QString& text, bool isPlace);

} // namespace zivazivu
