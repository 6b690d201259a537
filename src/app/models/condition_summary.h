// The server's summary of one condition: the facts of its linked documents
// and the text written from them.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

struct SummaryDocument {
    qint64 id = 0;
    QString title;
    std::optional<QString> type;
    std::optional<QDateTime> date;
};

struct SummaryHighlight {
    QString label;
    QString value;
    std::optional<QDateTime> date;
};

struct SummaryEvent {
    QString title;
    QDateTime date;
};

struct ConditionAiSummary {
    QString summary;
    std::vector<SummaryHighlight> highlights;
    QStringList nextSteps;
    bool stale = false; // the condition changed since the text was written
    std::optional<QString> disclaimer;
};

struct ConditionSummary {
    std::optional<ConditionAiSummary> ai;
    std::vector<SummaryDocument> documents;
    int labsOutOfRange = 0; // only their number is kept
    qint64 labsTotal = 0;
    std::optional<SummaryEvent> nextEvent;
    std::optional<QString> error; // the server could not write the text

    static ConditionSummary fromJson(const json::Object& object);
};

} // namespace zivazivu
