// The conditions screen: the active person's conditions read from the
// server, the ongoing ones apart from the ended ones, and the error of the
// last load. Only the answer to the latest load is shown.
#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

namespace zivazivu {

class ConditionsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Card views (see conditionView), in the server's order.
    Q_PROPERTY(QVariantList ongoing READ ongoing NOTIFY changed)
    Q_PROPERTY(QVariantList ended READ ended NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
public:
    explicit ConditionsScreenState(QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    QVariantList ongoing() const { return m_ongoing; }
    QVariantList ended() const { return m_ended; }
    QString error() const { return m_error; }
    bool loading() const { return m_pending > 0; }

    Q_INVOKABLE void load();
    // After the form saved a new condition.
    Q_INVOKABLE void afterAdd();

Q_SIGNALS:
    void changed();
    void loadingChanged();

private:
    QCoro::Task<void> run(quint64 request);

    bool m_loaded = false;
    QVariantList m_ongoing;
    QVariantList m_ended;
    QString m_error;
    quint64 m_latest = 0;
    int m_pending = 0;
};

} // namespace zivazivu
