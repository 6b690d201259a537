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
    // None for a result its source gave without a number: a coded or
    // written value, kept in valueText.
    std::optional<double> value;
    std::optional<QString> valueText;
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

    // Strict: a missing required value or one of the wrong type fails; the
    // value is a number or a text.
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
