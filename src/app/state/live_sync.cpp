/*
 * Turns revisions of a polled marker document into local refreshes. Sign-ins and sign-outs go
 * through follow, which replaces the listener and forgets the last revision; snapshots then go to
 * onSnapshot, which compares revisions and drops the echoes of this client's own changes. Nothing
 * is followed until start has run.
 */
#include "state/live_sync.h"

#include "core/auth/firebase_auth_service.h"
#include "core/sync/document_fields.h"
#include "core/sync/live_sync_client_id.h"
#include "state/conditions_state.h"
#include "state/log.h"
#include "state/mobile_refresh.h"

namespace zivazivu {

LiveSync& LiveSync::instance() {
    static LiveSync sync;
    return sync;
}

const QString& LiveSync::clientId() {
    return LiveSyncClientId::get();
}

void LiveSync::start() {
    if (m_started)
        return;
    m_started = true;
    FirebaseAuthService& auth = FirebaseAuthService::instance();
    // The login page's sign-ins make a session without a change of the
    // provider's user: each sign-in starts the marker anew.
    connect(&auth, &FirebaseAuthService::signedIn, this,
            [this] { follow(FirebaseAuthService::instance().currentUid()); });
    connect(&auth, &FirebaseAuthService::signedOut, this, [this] { follow(std::nullopt); });
    // A user already signed in is followed at once, without waiting for a signal.
    follow(auth.currentUid());
}

void LiveSync::follow(const std::optional<QString>& uid) {
    // The listener and the revision go together, so that the next account's first snapshot is a
    // baseline and not a change.
    m_marker.reset();
    m_lastRev.reset();
    if (!uid)
        return;
    m_marker = std::make_unique<DocumentListener>(
        DocumentListener::documentUrl(QStringLiteral("live_sync"), *uid), m_interval,
        [] { return FirebaseAuthService::instance().getAccessToken(); });
    connect(m_marker.get(), &DocumentListener::snapshot, this,
            [this](const std::optional<boost::json::object>& data) { onSnapshot(data); });
    connect(m_marker.get(), &DocumentListener::failed, this,
            [](const QString& error) { qCWarning(lcLiveSync).noquote() << "LiveSync:" << error; });
    m_marker->start();
}

void LiveSync::onSnapshot(const std::optional<boost::json::object>& data) {
    // A missing document counts as revision 0.
    const qint64 current = data ? markerRevision(*data) : 0;
    // The first snapshot only sets the baseline. After a 5, another 5 is ignored, while a 6 goes
    // on, and so would a 4: the test is for difference, not growth.
    const std::optional<qint64> previous = std::exchange(m_lastRev, current);
    if (!previous || *previous == current || !data)
        return;
    // A marker without a client id counts as another client's.
    const std::optional<QString> from = markerText(*data, "client_id");
    if (from == clientId())
        return;
    m_lastDomain = markerText(*data, "domain");
    qCDebug(lcLiveSync).noquote() << "🔄 LiveSync:" << m_lastDomain.value_or(QStringLiteral("null"))
                                  << "changed on" << from.value_or(QStringLiteral("null"));
    // Dropped before the signals, so that a listener that reloads does not find the old
    // conditions.
    ConditionsState::instance().invalidate();
    ++m_changeCount;
    Q_EMIT changed();
    MobileRefresh::instance().bump();
}

} // namespace zivazivu

#include "moc_live_sync.cpp"
