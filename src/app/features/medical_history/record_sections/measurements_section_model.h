// The measurements section: one series of the record at a time, its latest
// value and change, and the chart of a chosen period.
#pragma once

#include "features/medical_history/record_sections/record_section_model.h"
#include "features/medical_history/record_sections/trend_metric.h"

#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>

namespace zivazivu {

enum class ChartPeriod { d30, m6, y1, all };

// Where a period's window starts, counted back from the load time `t`;
// calendar dates built from parts roll over as dates do (31 August less six
// months is 3 March, or 2 March in a leap year).
QDateTime periodStart(ChartPeriod period, const QDateTime& t);

// The shaded normal range of a metric, when it has one.
std::optional<std::pair<double, double>> referenceBand(TrendMetric metric);

class MeasurementsSectionModel : public zivazivu::RecordSectionModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QString> metricLabels READ metricLabels NOTIFY changed)
    Q_PROPERTY(int metricIndex READ metricIndex NOTIFY changed)
    Q_PROPERTY(QList<QString> periodLabels READ periodLabels CONSTANT)
    Q_PROPERTY(int periodIndex READ periodIndex NOTIFY changed)
    Q_PROPERTY(QString value READ value NOTIFY changed)
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(QString change READ change NOTIFY changed)
    // The chart's points, each a map of at and value.
    Q_PROPERTY(QVariantList points READ points NOTIFY changed)
    Q_PROPERTY(QVariant low READ low NOTIFY changed)
    Q_PROPERTY(QVariant high READ high NOTIFY changed)
    // The action opens the BMI screen rather than the vitals one.
    Q_PROPERTY(bool opensBmi READ opensBmi NOTIFY changed)

public:
    using RecordSectionModel::RecordSectionModel;

    QStringList metricLabels() const { return view_.metricLabels; }
    int metricIndex() const { return view_.metricIndex; }
    QStringList periodLabels() const;
    int periodIndex() const { return int(period_); }
    QString value() const { return view_.value; }
    QString unit() const { return view_.unit; }
    QString change() const { return view_.change; }
    QVariantList points() const { return view_.points; }
    QVariant low() const { return view_.low; }
    QVariant high() const { return view_.high; }
    bool opensBmi() const { return view_.opensBmi; }

    // The metric stays when the period changes, and the other way round.
    Q_INVOKABLE void chooseMetric(int index);
    Q_INVOKABLE void choosePeriod(int index);

protected:
    ListSection compose(const HistorySnapshot& snapshot) const override;

private:
    struct View {
        std::vector<TrendMetric> metrics;
        QStringList metricLabels;
        int metricIndex = -1;
        QString value;
        QString unit;
        QString change;
        QVariantList points;
        QVariant low;
        QVariant high;
        bool opensBmi = false;
    };

    // Kept when a reload no longer has its series, which is then not shown.
    std::optional<TrendMetric> metric_;
    ChartPeriod period_ = ChartPeriod::y1;
    mutable View view_;
};

} // namespace zivazivu
