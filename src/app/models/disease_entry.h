// One disease of the older list of the record.
#pragma once

#include "models/json_fields.h"
#include "models/record_date.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct DiseaseEntry {
    qint64 id = 0;
    QString name;
    std::optional<QDateTime> onsetDate;
    DatePrecision onsetPrecision = DatePrecision::Day;
    std::optional<QString> severity;
    std::optional<QString> status;
    std::optional<QString> note;
    std::vector<qint64> attachments; // media ids
    std::optional<QDateTime> createdAt;
    std::optional<QString> userName;
    std::optional<QString> userEmail;
    bool external = false; // read from another system

    static DiseaseEntry fromJson(const json::Object& object);
};

} // namespace zivazivu
