// One laboratory value with its reference range, and a value typed by hand
// to be saved.
#pragma once

#include "models/json_fields.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zivazivu {

struct LabResult {
    qint64 id = 0;
    QString marker; // the test's name
    QString code;
    double value = 0;
    std::optional<QString> unit;
    std::optional<double> refLow;
    std::optional<double> refHigh;
    // As written: local for a time without designator, else a UTC instant.
    QDateTime measuredAt;
    std::optional<qint64> documentId;
    std::optional<QString> note;
    QDateTime createdAt; // local time
    bool external = false;
    std::optional<QString> sourceRef;

    // Strict: a missing required value or one of the wrong type fails.
    static LabResult fromJson(const json::Object& object);
};

struct LabResultDraft {
    QString marker{};
    std::optional<QString> code{};
    double value = 0;
    QString unit{};
    std::optional<double> refLow{};
    std::optional<double> refHigh{};
    QDate measuredAt{};

    json::Object toJson() const;
};

} // namespace zivazivu
