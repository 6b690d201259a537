// The vaccination sheet's value, in the order the sheet returns it, and what
// the page makes of it: the create input, the update body, the sheet's start
// values, the card's words, the order of the list and the next dose due.
#pragma once

#include "models/immunization_entry.h"
#include "services/records_api.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <boost/json.hpp>

#include <optional>
#include <vector>

namespace zivazivu {

class LocaleFormat;

struct ImmunizationForm {
    QString name;
    QDate date;
    std::optional<QString> vaccineCode;
    std::optional<qint64> doseNumber;
    std::optional<qint64> seriesDoses;
    std::optional<QString> administeredBy;
    std::optional<QString> lotNumber;
    std::optional<QDate> nextDoseDate;
    std::optional<QString> note;

    // The sheet's texts trimmed, blank ones as none; a dose that is not a
    // whole number is none; dates are "yyyy-MM-dd" texts. None when the name
    // is blank or the date unreadable.
    static std::optional<ImmunizationForm> fromSheet(const QVariantMap& values);
    static ImmunizationForm fromEntry(const ImmunizationEntry& entry);
    QVariantMap toSheet() const;

    // Every field in the sheet's order; absent values are null so that what
    // the user cleared is cleared on the server.
    boost::json::object updateBody() const;
    ImmunizationInput createInput() const;
};

// Later vaccinations first; undated ones (1 January 1900) therefore last.
void sortNewestFirst(std::vector<ImmunizationEntry>& entries);
// The due next dose that comes first, or none.
const ImmunizationEntry* nextDueDose(const std::vector<ImmunizationEntry>& entries);

QVariantMap immunizationCard(const ImmunizationEntry& entry, const LocaleFormat& format);

} // namespace zivazivu
