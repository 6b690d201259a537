// One item linked to a condition, or one that can still be linked: a
// symptom note, a medication, a document, a calendar event or a remembered
// fact.
#pragma once

#include "models/json_fields.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>

namespace zivazivu {

struct ConditionTimelineItem {
    QString type = QStringLiteral("symptom");
    qint64 id = 0;
    QString title;
    std::optional<QDateTime> date;
    std::optional<QString> subtitle;
    std::optional<qint64> severity; // a symptom's 1–10 intensity
    bool upcoming = false;

    static ConditionTimelineItem fromJson(const json::Object& object);
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::ConditionTimelineItem)
