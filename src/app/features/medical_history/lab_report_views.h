// What the labs section and the lab report screen show of lab reports: one
// card per report, one row per value with its range bar.
#pragma once

#include "features/medical_history/lab_reports.h"
#include "features/medical_history/record_insights.h"
#include "widgets/keyed_list_model.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>
#include <optional>
#include <vector>

namespace zivazivu {

// A report as QML carries it from the section to the screen.
struct LabReportRef {
    std::shared_ptr<const LabReport> report;
};

// Where a value sits on its range bar, as fractions of the bar's width: the
// normal band from a to b and the value's dot at t.
struct RangeBar {
    double a = 0;
    double b = 1;
    double t = 0.5;
};

// None for a value without bounds.
std::optional<RangeBar> labRangeBar(const LabResult& result);

// {marker, rangeText, valueText, unitText, outside, mark ("▲ ", "▼ " or ""),
// hasBar, a, b, t}
QVariantMap labValueRow(const LabResult& result);

// {key, name, subtitle, initial, pages, inRange, total, fraction,
//  groups: [{group, label, count, outside}]}; the key names the report's
// document, or its day for values typed in without one.
QVariantMap labReportCard(const LabReport& report);

QVariant labReportValue(LabReport report);
const LabReport* labReportOf(const QVariant& value);

// The reports of the record page's snapshot, newest first, one card each:
// a reload keeps the card of every report that stays.
class LabsSectionView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY changed)
    Q_PROPERTY(zivazivu::KeyedListModel* cards READ cards CONSTANT)
    // Whether the record holds any lab value.
    Q_PROPERTY(bool hasLabs READ hasLabs NOTIFY changed)
public:
    explicit LabsSectionView(QObject* parent = nullptr);

    // The report of a card, for the report screen.
    Q_INVOKABLE QVariant reportAt(int index) const;

    QVariant snapshot() const { return m_snapshot; }
    void setSnapshot(const QVariant& snapshot);
    KeyedListModel* cards() { return &m_cards; }
    bool hasLabs() const { return m_hasLabs; }

Q_SIGNALS:
    void changed();

private:
    const std::vector<LabReport>& reports() const;

    QVariant m_snapshot;
    // The reports of the snapshot, worked out with it.
    std::shared_ptr<const RecordInsights> m_insights;
    KeyedListModel m_cards{this};
    bool m_hasLabs = false;
};

// One report as its screen shows it.
class LabReportView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant report READ report WRITE setReport NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    // The rows of the values out of range, in the report's order.
    Q_PROPERTY(QVariantList outside READ outside NOTIFY changed)
    // [{group, label, count, rows}] in group order, groups with values only.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
public:
    explicit LabReportView(QObject* parent = nullptr);

    // The position of a group among `groups`; -1 when it has no values.
    Q_INVOKABLE int groupIndex(int group) const;

    QVariant report() const { return m_report; }
    void setReport(const QVariant& report);
    QString name() const;
    QString subtitle() const;
    QString initial() const;
    QVariantList outside() const;
    QVariantList groups() const;

Q_SIGNALS:
    void changed();

private:
    QVariant m_report;
};

} // namespace zivazivu

Q_DECLARE_METATYPE(zivazivu::LabReportRef)
