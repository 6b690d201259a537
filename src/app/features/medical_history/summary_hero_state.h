// The record's summary card: four headline numbers, the server's summary
// (or the local facts until it comes), the change chips and the server's
// automatic observations.
#pragma once

#include "models/app_notification.h"
#include "models/health_insight.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

struct ChangeItem;
struct DiseaseEntry;
struct HistorySnapshot;

class SummaryHeroState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY changed)
    Q_PROPERTY(QString loadedText READ loadedText NOTIFY changed)
    // [{value, label}] in display order.
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QStringList chips READ chips NOTIFY changed)
    Q_PROPERTY(QStringList observations READ observations NOTIFY changed)
    Q_PROPERTY(QString footer READ footer NOTIFY changed)
public:
    explicit SummaryHeroState(QObject* parent = nullptr);

    // Fetches the summary and the observations once; failures show nothing.
    Q_INVOKABLE void start();

    QVariant snapshot() const { return m_snapshot; }
    void setSnapshot(const QVariant& snapshot);
    QString loadedText() const;
    QVariantList stats() const;
    QString text() const;
    QStringList chips() const;
    QStringList observations() const;
    QString footer() const;

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> fetchSummary();
    QCoro::Task<void> fetchInsights();

    QVariant m_snapshot;
    std::optional<HistorySummary> m_summary;
    std::optional<InsightsResult> m_insights;
    bool m_started = false;
};

// A condition still counts unless its status says it has ended.
bool isActiveCondition(const DiseaseEntry& disease);
// "label +3", "label −1,2 kg": the change row as its chip writes it.
QString heroChipText(const ChangeItem& item);

} // namespace zivazivu
