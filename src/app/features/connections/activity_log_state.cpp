/*
 * Fetches the access log of one grant and turns its entries into rows of text for the view. start
 * launches the fetch, whose outcome is kept as an optional list and a failure flag; status and
 * rows are derived from these whenever they are read.
 */
#include "features/connections/activity_log_state.h"

#include "features/connections/connections_screen_state.h"
#include "models/json_reading.h"
#include "services/connections_api.h"
#include "widgets/format.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

QString accessEntryText(const sdk::AccessEntry& entry) {
    QStringList parts;
    if (entry.actor && !entry.actor->isEmpty())
        parts.append(*entry.actor);
    // The action is added without a check, so the text has at least this part.
    parts.append(entry.action);
    if (entry.resourceType && !entry.resourceType->isEmpty())
        parts.append(*entry.resourceType);
    return parts.join(u" · "_s);
}

bool accessEntryReads(const sdk::AccessEntry& entry) {
    return entry.action == u"read"_s || entry.action == u"search"_s;
}

ActivityLogState::ActivityLogState(QObject* parent)
    : QObject(parent) {}

void ActivityLogState::start(const QString& patientId, const QString& grantId) {
    fetch(patientId, grantId);
}

// The ids are taken by value: the coroutine keeps its own copies, while references could dangle
// after the first suspension.
QCoro::Task<void> ActivityLogState::fetch(QString patientId, QString grantId) {
    QPointer<ActivityLogState> self(this);
    std::optional<std::vector<sdk::AccessEntry>> entries;
    try {
        entries = co_await ConnectionsApi::accessLog(patientId, grantId);
    } catch (...) {
        logConnectionsFailure("ConnectionsScreen.activity: ", std::current_exception());
    }
    if (!self)
        co_return;
    // No list after the wait means the call threw; an empty log still has a value.
    m_failed = !entries;
    m_entries = std::move(entries);
    Q_EMIT changed();
}

QString ActivityLogState::status() const {
    // Asked first, because the entries are missing both after a failure and before the answer.
    if (m_failed)
        return u"failed"_s;
    if (!m_entries)
        return u"pending"_s;
    return m_entries->empty() ? u"empty"_s : u"rows"_s;
}

QVariantList ActivityLogState::rows() const {
    QVariantList rows;
    if (!m_entries)
        return rows;
    for (const sdk::AccessEntry& entry : *m_entries) {
        // An unreadable time leaves "when" empty but keeps the row.
        const std::optional<QDateTime> ts = json::parseIsoDateTime(entry.ts);
        rows.append(QVariantMap{{u"read"_s, accessEntryReads(entry)},
                                {u"text"_s, accessEntryText(entry)},
                                {u"when"_s, ts ? Format::fmtWhen(ts->toLocalTime()) : QString()}});
    }
    return rows;
}

} // namespace zivazivu

#include "moc_activity_log_state.cpp"
