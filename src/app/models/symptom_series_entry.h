// A symptom that continues over days, as the server groups its notes.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct SeriesNote {
    QDateTime at;
    std::optional<qint64> severity;

    static SeriesNote fromJson(const json::Object& object);
};

struct SymptomSeriesEntry {
    qint64 id = 0;
    QString name;
    std::optional<QString> code;
    QString status = QStringLiteral("open"); // open, closed
    QDateTime startedAt;
    QDateTime lastAt;
    std::optional<QString> closedBy; // "user" when the user closed it
    bool needsCheck = false;
    std::vector<SeriesNote> notes;
    std::vector<qint64> conditionIds;

    static SymptomSeriesEntry fromJson(const json::Object& object);

    // The intensity of the latest note that has one.
    std::optional<qint64> lastSeverity() const;
    bool closedByUser() const;
};

} // namespace zivazivu
