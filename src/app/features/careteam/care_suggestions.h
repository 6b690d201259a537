// Doctor and place names to propose while an appointment is typed: the
// saved care team first, then the practitioners and places of the last
// three years' appointments, each name once.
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
    std::optional<QString> kind{};
    std::optional<QString> kindLabel{};
    std::optional<QString> specialty{};
    std::optional<QString> organization{};
    std::optional<QString> address{};
    std::optional<qint64> contactId{}; // set: the proposal is a saved contact
    bool forPerson = false;

    friend bool operator==(const CareSuggestion&, const CareSuggestion&) = default;
};

// Lower case, a leading "dr", "dr." or "doctor" title and the white space
// after it dropped, white space runs made one space, trimmed.
QString normalizedCareName(const QString& text);

// Fails when the care team cannot be read; unreadable events count as none.
QCoro::Task<std::vector<CareSuggestion>> loadCareSuggestions(std::optional<qint64> personId);
std::vector<CareSuggestion> buildCareSuggestions(const std::vector<CareContact>& contacts,
                                                 const std::vector<CalendarScheduledEvent>& events,
                                                 std::optional<qint64> personId);
// At most two proposals of the wanted sort, in list order.
std::vector<CareSuggestion> matchCareSuggestions(const std::vector<CareSuggestion>& list,
                                                 const QString& typed, bool places);
// The saved proposal the typed text names exactly, once normalised.
std::optional<CareSuggestion> savedNamed(const std::vector<CareSuggestion>& list,
                                         const QString& typed, bool place);

} // namespace zivazivu
