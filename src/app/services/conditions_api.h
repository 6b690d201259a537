// The conditions of the active person on the app server ("/history/diseases"):
// the list, one condition, creating and changing one, its timeline of linked
// items, linking and unlinking, the items it can still link, and its summary.
#pragma once

#include "models/condition_entry.h"
#include "models/condition_summary.h"
#include "models/condition_timeline_item.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

struct ConditionInput {
    QString name{};
    QString kind{};
    std::optional<QString> status{};
    std::optional<QDate> onsetDate{};
    std::optional<QDate> endDate{};
    std::optional<QDate> dueDate{};
    std::optional<QString> color{};
    std::optional<QString> note{};
    std::optional<qint64> careContactId{};
};

// JSON keys and their values in the order sent: a null value clears the
// field, a QDate goes as its date text, texts and numbers unchanged.
using ConditionChanges = QList<std::pair<QString, QVariant>>;

class ConditionsApi {
public:
    static QCoro::Task<std::vector<ConditionEntry>> list(QString kind = {});
    static QCoro::Task<ConditionEntry> get(qint64 id);
    static QCoro::Task<ConditionEntry> create(ConditionInput condition);
    static QCoro::Task<ConditionEntry> update(qint64 id, ConditionChanges changes);
    static QCoro::Task<std::vector<ConditionTimelineItem>> timeline(qint64 id);
    static QCoro::Task<std::vector<ConditionTimelineItem>> link(qint64 id, QString type,
                                                                qint64 itemId);
    static QCoro::Task<void> unlink(qint64 id, QString type, qint64 itemId);
    static QCoro::Task<std::vector<ConditionTimelineItem>> candidates(qint64 id, QString type);
    static QCoro::Task<ConditionSummary> summary(qint64 id, bool refresh = false);
};

} // namespace zivazivu
