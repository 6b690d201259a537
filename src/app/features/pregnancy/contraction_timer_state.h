// The contraction timer: each contraction timed from its start to its end and
// saved as one log; the recent ones, newest first, with their durations and
// the intervals between their starts. A contraction whose save failed stays
// marked as not saved until a tap saves it again.
#pragma once

#include "features/pregnancy/second_ticker.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <optional>
#include <vector>

namespace zivazivu {

class ContractionTimerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString elapsed READ elapsed NOTIFY changed)
    // {when, main: the duration, end: the interval, failed, saving}, newest
    // first.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
public:
    explicit ContractionTimerState(QObject* parent = nullptr);
    ~ContractionTimerState() override;

    bool running() const { return m_start.has_value(); }
    QString elapsed() const;
    QVariantList items() const;

    // The condition and its contraction logs as the screen lists them; those
    // without an end are left out.
    Q_INVOKABLE void begin(qint64 conditionId, const QVariantList& logs);
    Q_INVOKABLE void toggle();
    // Saves again a contraction whose save failed.
    Q_INVOKABLE void retry(int index);
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    struct Contraction {
        QDateTime ended;
        QDateTime started;
        bool failed = false;
        bool saving = false;
    };
    QCoro::Task<void> runSave(QDateTime started);

    qint64 m_conditionId = 0;
    std::optional<QDateTime> m_start;
    std::vector<Contraction> m_items;
    SecondTicker m_ticker;
};

} // namespace zivazivu
