// One allergy or intolerance of the record.
#pragma once

#include "models/json_fields.h"
#include "models/record_date.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct AllergyEntry {
    qint64 id = 0;
    QString substance;
    QString category = QStringLiteral("other"); // food, medication, environment, biologic, other
    QString kind = QStringLiteral("allergy");   // allergy, intolerance
    std::optional<QString> reaction;
    std::optional<QString> severity;           // mild, moderate, severe
    QString status = QStringLiteral("active"); // active, resolved
    std::optional<QDateTime> onsetDate;
    DatePrecision onsetPrecision = DatePrecision::Day;
    std::optional<QString> note;
    std::optional<QString> atcCode; // of the substance, when it is a medicine
    std::optional<QString> source;
    std::optional<qint64> memoryFactId; // the assistant's fact it came from
    std::optional<QDateTime> createdAt;
    bool external = false;
    std::optional<QString> externalSource;

    static AllergyEntry fromJson(const json::Object& object);
};

} // namespace zivazivu
