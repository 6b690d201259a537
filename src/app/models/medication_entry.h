// One medication of the record, read leniently from the app server or from
// the platform's medication statements.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct MedicationEntry {
    qint64 id = 0;
    QString name;
    std::optional<double> doseValue;
    std::optional<QString> doseUnit;
    std::optional<QString> frequency;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    std::optional<QDateTime> createdAt;
    std::optional<QString> note;
    std::optional<QString> userName;
    std::optional<QString> userEmail;
    std::vector<qint64> attachments;  // media ids
    std::vector<qint64> todayIntakes; // one id per dose taken today
    std::optional<qint64> profileId;
    std::optional<QString> kind;
    std::optional<QString> source;
    std::optional<QString> status; // "active" or "stopped"
    std::optional<QString> strength;
    std::optional<QString> form;
    std::optional<QString> dci;        // the active substance
    std::optional<QString> anmdmrCode; // its code in the national medicines register
    std::optional<QString> colorPrimary;
    std::optional<QString> colorSecondary;
    std::optional<QString> purpose;
    std::vector<qint64> conditionIds;
    std::optional<qint64> mediaId; // the uploaded photo it was read from

    static MedicationEntry fromJson(const json::Object& object);

    // Not stopped, and without an end date or ending today or later.
    bool isActive() const;
    bool hasSchedule() const;
};

// A dose's figure as the language of `localeTag` writes it, wherever a dose
// is shown: 2 for 2.0, "2,5" in Romanian, "0.25" in English.
QString doseFigure(double value, const QString& localeTag);

} // namespace zivazivu
