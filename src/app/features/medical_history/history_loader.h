// Loads the active person's record as one snapshot: fifteen lists fetched at
// once, each guarded so that a list that fails or hangs only leaves its own
// part empty and its label in `failed`.
#pragma once

#include "features/medical_history/history_snapshot.h"

#include <QCoroTask>

#include <chrono>

namespace zivazivu {

class HistoryLoader {
public:
    HistoryLoader() = delete;

    // How long each list is waited for.
    static constexpr std::chrono::milliseconds kGuardLimit{10'000};

    // Always completes with a snapshot; never fails. The requests carry the
    // active person's header, so the snapshot is that person's record.
    static QCoro::Task<HistorySnapshot> load(std::chrono::milliseconds guardLimit = kGuardLimit);

    // Local midnight of the same calendar day `years` from `today`; a day
    // the target year lacks (29 February) rolls over to the next one.
    static QDateTime sameDayMidnight(QDate today, int years);
};

} // namespace zivazivu
