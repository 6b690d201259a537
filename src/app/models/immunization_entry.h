// One vaccination of the record.
#pragma once

#include "models/json_fields.h"
#include "models/record_date.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct ImmunizationEntry {
    qint64 id = 0;
    QString name;
    QDateTime date; // 1 January 1900 when the server gave no readable date
    DatePrecision datePrecision = DatePrecision::Day;
    std::optional<QString> vaccineCode;
    std::optional<QString> codeSystem; // of the vaccine code
    std::optional<qint64> doseNumber;
    std::optional<qint64> seriesDoses;
    std::optional<QString> administeredBy;
    std::optional<QString> lotNumber;
    std::optional<QDateTime> nextDoseDate;
    std::optional<QString> note;
    QString source = QStringLiteral("manual");
    std::optional<QDateTime> createdAt;
    bool external = false;
    std::optional<QString> externalSource;

    static ImmunizationEntry fromJson(const json::Object& object);

    // A next dose is set and not more than a day past: one dated today stays
    // due until the day ends.
    bool nextDoseDue() const;
};

} // namespace zivazivu
