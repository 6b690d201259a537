// The summary card of one condition: the facts of its linked documents and
// the text the server wrote from them, which the user can have rewritten.
#pragma once

#include "models/condition_summary.h"

#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class ConditionSummaryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // {icon, text, tone: "muted"|"warning"|"ok"|"accent"}
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(bool hasText READ hasText NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // {label, value, date}: the label and value are separate runs.
    Q_PROPERTY(QVariantList highlights READ highlights NOTIFY changed)
    Q_PROPERTY(QStringList nextSteps READ nextSteps NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
    // The message in place of the text: failed, or nothing linked yet.
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    explicit ConditionSummaryState(QObject* parent = nullptr);

    Q_INVOKABLE void load(qint64 conditionId, bool refresh = false);

    bool loaded() const { return m_summary.has_value(); }
    bool failed() const { return m_failed; }
    bool refreshing() const { return m_refreshing; }
    QVariantList chips() const;
    bool hasText() const { return m_summary && m_summary->ai; }
    QString text() const;
    QVariantList highlights() const;
    QStringList nextSteps() const;
    QString footer() const;
    QString message() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> run(qint64 conditionId, bool refresh, quint64 request);

    std::optional<ConditionSummary> m_summary;
    bool m_failed = false;
    bool m_refreshing = false;
    quint64 m_latest = 0;
};

} // namespace zivazivu
