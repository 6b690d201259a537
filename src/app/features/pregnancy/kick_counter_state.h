// The kick counter: a session of the baby's movements counted from the first
// kick, saved as one log, and the past sessions, newest first. A session not
// saved when the sheet closes is dropped.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include "features/pregnancy/second_ticker.h"

#include <optional>
#include <vector>

namespace zivazivu {

class KickCounterState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int target READ target CONSTANT)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString countedLine READ countedLine NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    // {when, main: the count, end: the duration, failed, saving}, newest first.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
public:
    explicit KickCounterState(QObject* parent = nullptr);
    ~KickCounterState() override;

    int count() const { return m_count; }
    int target() const { return 10; }
    double progress() const;
    QString countedLine() const;
    bool saving() const { return m_saving; }
    bool canSave() const { return m_count > 0 && !m_saving; }
    QVariantList items() const;

    // The condition and its kick logs as the screen lists them.
    Q_INVOKABLE void begin(qint64 conditionId, const QVariantList& logs);
    Q_INVOKABLE void kick();
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    struct Session {
        int count = 0;
        QDateTime ended;
        QDateTime started;
    };
    QCoro::Task<void> runSave();

    qint64 m_conditionId = 0;
    std::optional<QDateTime> m_start;
    int m_count = 0;
    bool m_saving = false;
    std::vector<Session> m_items;
    SecondTicker m_ticker;
};

} // namespace zivazivu
