/*
 * Loads the patient records with their grants, revokes grants and shapes both for the view. Loads
 * take rising numbers from m_issued, and m_applied remembers the newest one answered, so a late
 * answer to an older load is dropped. A revoke marks its grant in m_revoking, calls the service
 * and, on success, waits for a fresh load before it lifts the mark. The views are rebuilt from
 * these members on every read.
 */
#include "features/connections/connections_screen_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "core/log.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/json_reading.h"
#include "state/app_notice.h"
#include "widgets/format.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// Any status other than active or revoked counts as expired, and so cannot be revoked from the
// view.
QString statusOf(const sdk::GrantInfo& grant) {
    if (grant.status == u"active"_s || grant.status == u"revoked"_s)
        return grant.status;
    return u"expired"_s;
}

QString statusLabel(const QString& status) {
    const auto t = T();
    if (status == u"active"_s)
        return t->cxStatusActive();
    if (status == u"revoked"_s)
        return t->cxStatusRevoked();
    return t->cxStatusExpired();
}

QVariantMap grantView(const QString& patientId, const sdk::GrantInfo& grant, bool revoking) {
    const auto t = T();
    const QString name = grant.application.name.value_or(QString());
    const QString status = statusOf(grant);
    return {{u"patientId"_s, patientId},
            {u"id"_s, grant.id},
            {u"title"_s, name.isEmpty() ? grant.id : name},
            {u"organization"_s, grant.application.organization.value_or(QString())},
            {u"status"_s, status},
            {u"statusLabel"_s, statusLabel(status)},
            {u"scopes"_s, grant.scopesText},
            {u"grantedAt"_s, grantTimeText(grant.grantedAt)},
            {u"expiresAt"_s, grantTimeText(grant.expiresAt)},
            {u"lastAccess"_s, grantTimeText(grant.lastAccessAt)},
            {u"accessCount"_s, QString::number(grant.accessCount.value_or(0))},
            {u"revocable"_s, status == u"active"_s},
            {u"revoking"_s, revoking},
            {u"confirmTitle"_s, t->cxRevokeTitle(name)},
            {u"activityTitle"_s, t->cxActivityTitle(name)}};
}

} // namespace

// Rethrows the stored exception to tell its type; the pointer must not be null. A missing sign-in
// is logged as information, anything else as a warning.
void logConnectionsFailure(const char* prefix, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NotSignedIn&) {
        qCInfo(lcApp).noquote() << prefix << "not signed in";
    } catch (...) {
        qCWarning(lcApp).noquote() << prefix << errorText(std::current_exception());
    }
}

QString grantTimeText(const std::optional<QString>& iso) {
    const std::optional<QDateTime> time = iso ? json::parseIsoDateTime(*iso) : std::nullopt;
    if (!time)
        return T()->cxNever();
    // A grant and its expiry a year later would read alike without the year.
    const QDateTime local = time->toLocalTime();
    // Both years are taken in local time: 23:30 UTC on 31 December already belongs to the next
    // year at UTC+2.
    if (local.date().year() != Clock::instance().now().toLocalTime().date().year())
        return LocaleFormat::current().skeleton(local, u"yMMMdHHmm"_s);
    return Format::fmtWhen(local);
}

ConnectionsScreenState::ConnectionsScreenState(QObject* parent)
    : QObject(parent) {}

void ConnectionsScreenState::load() {
    fetch(++m_issued);
}

QCoro::Task<void> ConnectionsScreenState::fetch(quint64 request) {
    QPointer<ConnectionsScreenState> self(this);
    // Only a load with nothing to show yet counts as loading, so a reload leaves the records on
    // screen.
    m_loading = !m_records;
    m_error = false;
    Q_EMIT changed();
    std::optional<std::vector<ConnectionRecord>> records;
    try {
        records = co_await ConnectionsApi::load(appLocale());
    } catch (...) {
        logConnectionsFailure("ConnectionsScreen: ", std::current_exception());
    }
    // If load 2 answers before load 1, m_applied is 2 and answer 1 is dropped; in the usual order
    // both are applied in turn.
    if (!self || request < m_applied)
        co_return;
    m_applied = request;
    m_loading = false;
    m_error = !records;
    // A failed reload keeps the earlier records, though content reports the error.
    if (records)
        m_records = std::move(records);
    Q_EMIT changed();
}

void ConnectionsScreenState::revoke(const QString& patientId, const QString& grantId) {
    // A second request for a grant whose revoke is still running does nothing.
    if (!m_revoking.contains(grantId))
        withdraw(patientId, grantId);
}

QCoro::Task<void> ConnectionsScreenState::withdraw(QString patientId, QString grantId) {
    QPointer<ConnectionsScreenState> self(this);
    m_revoking.insert(grantId);
    Q_EMIT changed();
    bool revoked = false;
    try {
        co_await ConnectionsApi::revoke(patientId, grantId);
        revoked = true;
    } catch (...) {
        logConnectionsFailure("ConnectionsScreen.revoke: ", std::current_exception());
    }
    if (!self)
        co_return;
    if (revoked) {
        AppNotice::instance().show(T()->cxRevokeDone());
        // The new number is higher than that of any load begun before the revoke, so none of those
        // can overwrite this result. Waiting here keeps the grant marked as revoking until the
        // reload has ended.
        co_await fetch(++m_issued);
    } else {
        AppNotice::instance().show(T()->cxError(), AppNotice::Tone::Error);
    }
    // Checked again, because the reload was another wait in which the object could go.
    if (!self)
        co_return;
    m_revoking.remove(grantId);
    Q_EMIT changed();
}

QString ConnectionsScreenState::content() const {
    if (m_loading)
        return u"loading"_s;
    return m_error ? u"error"_s : u"shown"_s;
}

QVariantList ConnectionsScreenState::records() const {
    QVariantList views;
    if (!m_records)
        return views;
    // A single record gets no heading, as there is nothing to tell it apart from.
    const bool many = m_records->size() > 1;
    for (const ConnectionRecord& record : *m_records) {
        const std::vector<sdk::GrantInfo> own = record.own();
        // Stays a null QVariant when the record has no grant of its own. Several own grants give
        // one title, taken from the first.
        QVariant ownView;
        if (!own.empty()) {
            const QString name = own.front().application.name.value_or(QString());
            ownView = QVariantMap{{u"title"_s, name.isEmpty() ? u"Zivazivu Tamsel"_s : name}};
        }
        QVariantList grants;
        for (const sdk::GrantInfo& grant : record.others())
            grants.append(grantView(record.patient.id, grant, m_revoking.contains(grant.id)));
        views.append(QVariantMap{
            {u"patientId"_s, record.patient.id},
            {u"heading"_s, many ? T()->cxRecordOf(record.patient.displayName()) : QString()},
            {u"own"_s, ownView},
            {u"grants"_s, grants}});
    }
    return views;
}

} // namespace zivazivu

#include "moc_connections_screen_state.cpp"
