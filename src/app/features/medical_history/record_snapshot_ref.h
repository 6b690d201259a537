// A loaded record as QML carries it from the record page to its sections:
// an opaque value sharing one immutable snapshot and what was worked out from
// it once, so handing it to thirteen sections copies no list and works
// nothing out again.
#pragma once

#include "features/medical_history/history_snapshot.h"
#include "features/medical_history/record_insights.h"

#include <QMetaType>
#include <QVariant>

#include <memory>

namespace zivazivu {

struct RecordSnapshotRef {
    std::shared_ptr<const HistorySnapshot> snapshot;
    std::shared_ptr<const RecordInsights> insights;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::RecordSnapshotRef)

namespace zivazivu {

// Works the insights out here, on the caller's thread.
inline QVariant recordSnapshotValue(HistorySnapshot snapshot) {
    auto shared = std::make_shared<const HistorySnapshot>(std::move(snapshot));
    auto insights = std::make_shared<const RecordInsights>(recordInsights(*shared));
    return QVariant::fromValue(RecordSnapshotRef{std::move(shared), std::move(insights)});
}

// The snapshot a section was handed, or null for anything else (no record
// yet, or a value of another type).
inline const HistorySnapshot* recordSnapshotOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<RecordSnapshotRef>())
        return nullptr;
    return value.value<RecordSnapshotRef>().snapshot.get();
}

// What was worked out from that snapshot; null with it.
inline std::shared_ptr<const RecordInsights> recordInsightsOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<RecordSnapshotRef>())
        return nullptr;
    return value.value<RecordSnapshotRef>().insights;
}

} // namespace zivazivu
