// A loaded record as QML carries it from the record page to its sections:
// an opaque value sharing one immutable snapshot, so handing it to thirteen
// sections copies no list.
#pragma once

#include "features/medical_history/history_snapshot.h"

#include <QMetaType>
#include <QVariant>

#include <memory>

namespace zivazivu {

struct RecordSnapshotRef {
    std::shared_ptr<const HistorySnapshot> snapshot;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::RecordSnapshotRef)

namespace zivazivu {

inline QVariant recordSnapshotValue(HistorySnapshot snapshot) {
    return QVariant::fromValue(
        RecordSnapshotRef{std::make_shared<const HistorySnapshot>(std::move(snapshot))});
}

// The snapshot a section was handed, or null for anything else (no record
// yet, or a value of another type).
inline const HistorySnapshot* recordSnapshotOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<RecordSnapshotRef>())
        return nullptr;
    return value.value<RecordSnapshotRef>().snapshot.get();
}

} // namespace zivazivu
