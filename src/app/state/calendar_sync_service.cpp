/*
 * Reads the stored state of the calendar link from the store it is given, and answers sync calls
 * at once with nothing. The readers accept a value only in the type they expect, so a missing or
 * foreign one reads as off or none.
 */
#include "state/calendar_sync_service.h"

#include "core/preferences_store.h"

namespace zivazivu {

namespace {
const QString kEnabled = QStringLiteral("calendar_sync.enabled");
const QString kLastRun = QStringLiteral("calendar_sync.last_run");
const QString kLastSummary = QStringLiteral("calendar_sync.last_summary");
} // namespace

CalendarSyncService& CalendarSyncService::instance() {
    static auto* shared = new CalendarSyncService();
    return *shared;
}

QCoro::Task<std::optional<SyncOutcome>> CalendarSyncService::maybeSync(QString) {
    co_return std::nullopt;
}

QCoro::Task<std::vector<CalendarScheduledEvent>> CalendarSyncService::busyBlocks() {
    co_return std::vector<CalendarScheduledEvent>{};
}

QCoro::Task<bool> CalendarSyncService::enabled(PreferencesStore& store) const {
    const QVariant value = store.value(kEnabled);
    // Only a real boolean counts: the text "true" reads as off.
    co_return value.typeId() == QMetaType::Bool&& value.toBool();
}

QCoro::Task<std::optional<QDateTime>> CalendarSyncService::lastRun(PreferencesStore& store) const {
    const QVariant value = store.value(kLastRun);
    if (value.typeId() != QMetaType::QString)
        co_return std::nullopt;
    // Text that is no ISO date, such as "yesterday", gives an invalid time and is answered as
    // none.
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    co_return at.isValid() ? std::optional<QDateTime>(at) : std::nullopt;
}

QCoro::Task<std::optional<QString>>
CalendarSyncService::lastSummary(PreferencesStore& store) const {
    const QVariant value = store.value(kLastSummary);
    // An empty text is still a summary; only another type gives none.
    co_return value.typeId() == QMetaType::QString ? std::optional<QString>(value.toString())
                                                   : std::nullopt;
}

void CalendarSyncService::notifyLocalChange() {}

QCoro::Task<void> CalendarSyncService::resumed() {
    co_await maybeSync(QStringLiteral("resume"));
}

} // namespace zivazivu

#include "moc_calendar_sync_service.cpp"
