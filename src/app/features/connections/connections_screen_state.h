// The connections screen: every patient record the user manages on the
// platform with the grants on it, revoking a grant, and its access log. An
// answer to an older load never replaces a newer one, so a reload begun
// before a revoke cannot bring the revoked grant back.
#pragma once

#include "services/connections_api.h"

#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class ConnectionsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "loading", "error" or "shown".
    Q_PROPERTY(QString content READ content NOTIFY changed)
    // Per record: {patientId, heading, own: {title} or null, grants: [grant views]}.
    Q_PROPERTY(QVariantList records READ records NOTIFY changed)
public:
    explicit ConnectionsScreenState(QObject* parent = nullptr);

    Q_INVOKABLE void load();
    // After the user confirmed.
    Q_INVOKABLE void revoke(const QString& patientId, const QString& grantId);

    QString content() const;
    QVariantList records() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetch(quint64 request);
    QCoro::Task<void> withdraw(QString patientId, QString grantId);

    std::optional<std::vector<ConnectionRecord>> m_records;
    bool m_loading = true;
    bool m_error = false;
    QSet<QString> m_revoking;
    quint64 m_issued = 0;
    quint64 m_applied = 0;
};

// Writes a failed platform call to the log under the prefix; a signed-out
// user is no fault of the call.
void logConnectionsFailure(const char* prefix, std::exception_ptr failure);

// The text of a grant's time: cxNever when absent or unreadable.
QString grantTimeText(const std::optional<QString>& iso);

} // namespace zivazivu
