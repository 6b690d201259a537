// The link between the medical calendar and the phone's calendar. The phone
// application keeps it; here every operation completes at once and changes
// nothing, and the counters the screens follow never move.
#pragma once

#include "models/calendar_event.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

class PreferencesStore;

// What a sync run did; no run happens on the desktop.
struct SyncOutcome {
    int added = 0;
    int updated = 0;
    int removed = 0;
};

class CalendarSyncService : public QObject {
    Q_OBJECT
public:
    static CalendarSyncService& instance();

    const std::optional<SyncOutcome>& outcome() const { return m_outcome; }
    int changeCounter() const { return m_changeCounter; }

    QCoro::Task<std::optional<SyncOutcome>> maybeSync(QString reason);
    QCoro::Task<std::vector<CalendarScheduledEvent>> busyBlocks();
    // The stored state of the link ("calendar_sync.*"); the store's failures
    // reach the caller.
    QCoro::Task<bool> enabled(PreferencesStore& store) const;
    QCoro::Task<std::optional<QDateTime>> lastRun(PreferencesStore& store) const;
    QCoro::Task<std::optional<QString>> lastSummary(PreferencesStore& store) const;
    // After an event of the account was created, changed or deleted.
    void notifyLocalChange();
    // The application came back to the front.
    QCoro::Task<void> resumed();

Q_SIGNALS:
    void outcomeChanged();
    void changeCounterChanged();

private:
    CalendarSyncService() = default;

    std::optional<SyncOutcome> m_outcome;
    int m_changeCounter = 0;
};

} // namespace zivazivu
