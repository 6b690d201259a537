// The event editor's rules that need no screen: reading the price, the
// reminder's wording, the appointment details it sends and the doctor or
// place it would save to the care team.
#pragma once

#include "features/careteam/care_suggestions.h"
#include "l10n/app_localizations.h"
#include "models/calendar_event.h"

#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

// The six reminder choices; none first.
const std::vector<std::optional<qint64>>& reminderOptions();
// A reminder as the event's card reads it: minutes below an hour, else whole
// hours, rounded down ("45 minutes before", "1 hour before" for 90, "24
// hours before").
QString reminderText(qint64 minutes, const AppLocalizations& texts);
// As the editor's choices read: the card's words, except that a whole day
// is "1 day before".
QString reminderOptionText(std::optional<qint64> minutes, const AppLocalizations& texts);

bool hasDetails(EventCategory category);

// A price as typed: "," read as "."; a finite decimal without sign or
// exponent. Blank gives an empty optional in `value` and `ok` true; a
// decimal with a minus sign is not ok and `negative`.
struct PriceReading {
    bool ok = true;
    std::optional<double> value;
    bool negative = false;
};
PriceReading readPrice(const QString& text);
// What is wrong with a typed price, said at its field; empty when nothing.
QString priceProblem(const QString& text, const AppLocalizations& texts);
// "250" for a whole number, else two decimals with a point ("99.50").
QString priceFieldText(double price);

struct DetailFields {
    QString practitioner;
    QString specialty;
    QString organization;
    QString address;
    QString price;
    QString currency;
    std::optional<QString> paymentStatus;
    std::optional<qint64> careContactId;
};
// Every value trimmed; none where blank. Without details, every value none.
AppointmentDetails collectDetails(EventCategory category, const DetailFields& fields);

struct UnsavedCare {
    QString name;
    bool isPlace = false;
};
// The typed doctor (else place) that no saved contact carries.
std::optional<UnsavedCare> unsavedCare(EventCategory category, const DetailFields& fields,
                                       const std::vector<CareSuggestion>& suggestions,
                                       bool suggestionsLoaded);

} // namespace zivazivu
