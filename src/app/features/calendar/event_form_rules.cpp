/*
 * Turns the raw input of the event form into the values an event stores, and stored values back
 * into text. readPrice() is the single parser behind both the error at the field and the amount
 * collected, so the two agree on what is valid. hasDetails() decides which categories carry
 * appointment details at all, and an analysis carries them without a doctor.
 */
#include "features/calendar/event_form_rules.h"

#include <QRegularExpression>

#include <cmath>

namespace zivazivu {

namespace {

std::optional<QString> nonBlank(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

// The editor addresses the options by position, so their order is part of the contract. The entry
// without a value means no reminder.
const std::vector<std::optional<qint64>>& reminderOptions() {
    static const std::vector<std::optional<qint64>> options{std::nullopt, 15, 30, 60, 120, 1440};
    return options;
}

// Exact for the offered options: 30 stays in minutes, 60 gives 1 hour and 120 gives 2.
QString reminderText(qint64 minutes, const AppLocalizations& texts) {
    constexpr qint64 hour = 60;
    if (minutes < hour)
        return texts.plRemindMinutesBefore(int(minutes));
    return texts.plRemindHoursBefore(int(minutes / hour));
}

QString reminderOptionText(std::optional<qint64> minutes, const AppLocalizations& texts) {
    constexpr qint64 day = 24 * 60;
    if (!minutes)
        return texts.aemFaraReminder();
    // Tested before the general wording, which would call 1440 minutes 24 hours.
    if (*minutes == day)
        return texts.plRemindDaysBefore(1);
    return reminderText(*minutes, texts);
}

bool hasDetails(EventCategory category) {
    return category == EventCategory::appointment || category == EventCategory::analysis;
}

PriceReading readPrice(const QString& text) {
    QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    // "12,50" and "12.50" read alike, while "1.234,50" becomes "1.234.50" and fails the pattern.
    typed.replace(u',', u'.');
    static const QRegularExpression decimal(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!decimal.match(typed).hasMatch()) {
        // "-5" fails the pattern but matches without its sign, so it gets the message about
        // negative prices; "-abc" gets the general one.
        const bool signedDecimal = (typed.startsWith(u'-') || typed.startsWith(u'\u2212')) &&
                                   decimal.match(typed.mid(1).trimmed()).hasMatch();
        return {false, std::nullopt, signedDecimal};
    }
    bool ok = false;
    const double value = typed.toDouble(&ok);
    // A row of several hundred digits passes the pattern but exceeds the range of a double.
    if (!ok || !std::isfinite(value))
        return {false, std::nullopt};
    return {true, value};
}

QString priceProblem(const QString& text, const AppLocalizations& texts) {
    const PriceReading reading = readPrice(text);
    if (reading.ok)
        return {};
    return reading.negative ? texts.sePriceNegative() : texts.aemPretulTrebuieSaFieUn();
}

// 25 gives "25" and 25.5 gives "25.50", with a point in any locale, which readPrice() accepts
// again.
QString priceFieldText(double price) {
    return price == std::floor(price) ? QString::number(price, 'f', 0)
                                      : QString::number(price, 'f', 2);
}

AppointmentDetails collectDetails(EventCategory category, const DetailFields& fields) {
    AppointmentDetails details;
    if (!hasDetails(category))
        return details;
    const bool analysis = category == EventCategory::analysis;
    details.price = readPrice(fields.price).value;
    details.practitioner = analysis ? std::nullopt : nonBlank(fields.practitioner);
    details.specialty = analysis ? std::nullopt : nonBlank(fields.specialty);
    details.organization = nonBlank(fields.organization);
    details.address = nonBlank(fields.address);
    // Currency and payment status are set only beside an amount.
    if (details.price) {
        details.currency = fields.currency;
        details.paymentStatus = fields.paymentStatus.value_or(QStringLiteral("unpaid"));
    }
    details.careContactId = fields.careContactId;
    return details;
}

std::optional<UnsavedCare> unsavedCare(EventCategory category, const DetailFields& fields,
                                       const std::vector<CareSuggestion>& suggestions,
                                       bool suggestionsLoaded) {
    // Without the loaded list a contact that is already saved could not be recognised and would be
    // offered again.
    if (fields.careContactId || !suggestionsLoaded)
        return std::nullopt;
    const QString doctor =
        category == EventCategory::analysis ? QString() : fields.practitioner.trimmed();
    const QString place = fields.organization.trimmed();
    // A named doctor decides alone: if that contact is saved, a new place beside it is not
    // offered.
    if (!doctor.isEmpty())
        return savedNamed(suggestions, doctor, false) ? std::nullopt
                                                      : std::optional<UnsavedCare>({doctor, false});
    if (!place.isEmpty())
        return savedNamed(suggestions, place, true) ? std::nullopt
                                                    : std::optional<UnsavedCare>({place, true});
    return std::nullopt;
}

} // namespace zivazivu
