#include "features/calendar/calendar_sync_screen_state.h"

#include "core/error_text.h"
#include "core/preferences_store.h"
#include "state/calendar_sync_service.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcSyncScreen, "zivazivu.calendar.sync")
} // namespace

CalendarSyncScreenState::CalendarSyncScreenState(QObject* parent)
    : CalendarSyncScreenState(PreferencesStore::instance(), parent) {}

CalendarSyncScreenState::CalendarSyncScreenState(PreferencesStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store) {
    connect(&CalendarSyncService::instance(), &CalendarSyncService::outcomeChanged, this,
            &CalendarSyncScreenState::refresh);
}

void CalendarSyncScreenState::refresh() {
    read();
}

QCoro::Task<void> CalendarSyncScreenState::read() {
    QPointer<CalendarSyncScreenState> self(this);
    CalendarSyncService& sync = CalendarSyncService::instance();
    // The store outlives the screen; the screen itself may go between reads.
    PreferencesStore& store = m_store;
    try {
        co_await sync.enabled(store);
        co_await sync.lastRun(store);
        co_await sync.lastSummary(store);
    } catch (...) {
        // The values are not shown: a failing store must not hold the
        // screen on its placeholders.
        qCWarning(lcSyncScreen).noquote()
            << "the calendar link could not be read:" << errorText(std::current_exception());
    }
    if (!self)
        co_return;
    m_loading = false;
    Q_EMIT loadingChanged();
}

} // namespace zivazivu

#include "moc_calendar_sync_screen_state.cpp"
