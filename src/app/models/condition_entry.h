// One condition of the active person (an illness, a treatment, a pregnancy
// or another matter) and the progress of a pregnancy, as the conditions
// resource returns them.
#pragma once

#include "models/json_fields.h"
#include "models/record_date.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>
#include <utility>

namespace zivazivu {

struct PregnancyInfo {
    qint64 week = 0;
    qint64 day = 0;
    qint64 trimester = 1;
    QDate dueDate;
    qint64 daysLeft = 0;

    // Fails without a parsable "due_date".
    static PregnancyInfo fromJson(const json::Object& object);
    friend bool operator==(const PregnancyInfo&, const PregnancyInfo&) = default;
};

struct ConditionEntry {
    qint64 id = 0;
    QString name;
    QString kind = QStringLiteral("illness");
    std::optional<QString> status;
    std::optional<QDateTime> onsetDate;
    DatePrecision onsetPrecision = DatePrecision::Day;
    std::optional<QDateTime> endDate;
    DatePrecision endPrecision = DatePrecision::Day;
    std::optional<QDateTime> dueDate;
    std::optional<QString> color; // a key of the profile palette
    std::optional<QString> note;
    std::optional<qint64> careContactId;
    bool isActive = true;
    std::optional<PregnancyInfo> pregnancy;
    // Linked items by link type, in the server's order.
    QList<std::pair<QString, qint64>> linkCounts;
    std::optional<QDateTime> createdAt;

    bool isPregnancy() const { return kind == QLatin1String("pregnancy"); }

    static ConditionEntry fromJson(const json::Object& object);
};

namespace json {

// A server date-time: without "Z" or "+" the fields are UTC to the second;
// with a designator the instant is kept. In local time; none when absent or
// unparsable.
std::optional<QDateTime> conditionDateTime(const Object& object, std::string_view key);
// A calendar date: a plain date is local midnight, a designated time the
// instant in UTC; none when absent or unparsable.
std::optional<QDateTime> conditionDate(const Object& object, std::string_view key);

} // namespace json
} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::ConditionEntry)
