// One recorded dose of a medication.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>

#include <optional>

namespace zivazivu {

struct MedicationIntakeEntry {
    qint64 id = 0;
    qint64 medicationId = 0;
    QDateTime takenAt; // the moment of reading when the server gave none
    qint64 doseNumber = 0;
    std::optional<qint64> enteredByUserId; // the account that recorded it

    static MedicationIntakeEntry fromJson(const json::Object& object);
};

} // namespace zivazivu
