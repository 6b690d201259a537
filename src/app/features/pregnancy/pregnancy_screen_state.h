// The pregnancy companion of one pregnancy condition: its progress, the week
// chosen on the strip and what the guide says of it, the milestones with the
// ticks the server holds, the tools' last entries and the warning signs.
// Failures of the server are swallowed: the screen keeps what it showed.
#pragma once

#include "models/condition_entry.h"
#include "models/pregnancy_overview.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <optional>

namespace zivazivu {

class PregnancyScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant entry READ entry NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // A list of colours, not of variants: a list<color> property takes no
    // variant list.
    Q_PROPERTY(QList<QColor> colors READ colors NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    // See the pregnancy of conditionView; null without a progress.
    Q_PROPERTY(QVariant hero READ hero NOTIFY changed)
    Q_PROPERTY(bool hasInfo READ hasInfo NOTIFY changed)
    Q_PROPERTY(int currentWeek READ currentWeek NOTIFY changed)
    Q_PROPERTY(int week READ week NOTIFY changed)
    Q_PROPERTY(QVariant weekView READ weekViewValue NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QVariantList milestones READ milestones NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString kicksLine READ kicksLine NOTIFY changed)
    Q_PROPERTY(QString contractionsLine READ contractionsLine NOTIFY changed)
    Q_PROPERTY(QVariantList kickLogs READ kickLogs NOTIFY changed)
    Q_PROPERTY(QVariantList contractionLogs READ contractionLogs NOTIFY changed)
    Q_PROPERTY(QStringList warnings READ warnings NOTIFY changed)
    Q_PROPERTY(bool savingStart READ savingStart NOTIFY changed)
    Q_PROPERTY(double conditionId READ conditionId NOTIFY changed)
public:
    explicit PregnancyScreenState(QObject* parent = nullptr);
    ~PregnancyScreenState() override;

    QVariant entry() const;
    QString name() const { return m_entry.name; }
    QList<QColor> colors() const;
    QColor accent() const;
    QVariant hero() const;
    bool hasInfo() const { return info().has_value(); }
    int currentWeek() const;
    int week() const { return m_selectedWeek.value_or(currentWeek()); }
    QVariantMap weekView() const;
    QVariant weekViewValue() const { return weekView(); }
    bool loaded() const { return m_overview.has_value(); }
    QVariantList milestones() const;
    bool busy() const { return m_busy; }
    QString kicksLine() const;
    QString contractionsLine() const;
    QVariantList kickLogs() const;
    QVariantList contractionLogs() const;
    QStringList warnings() const;
    bool savingStart() const { return m_savingStart; }
    double conditionId() const { return double(m_entry.id); }

    // A ConditionEntry as the conditions views hold it; then loads.
    Q_INVOKABLE void open(const QVariant& entry);
    Q_INVOKABLE void load();
    Q_INVOKABLE void select(int week);
    Q_INVOKABLE void backToToday();
    Q_INVOKABLE void toggleOpen(const QString& key);
    // Taps on a milestone whose tick or untick runs are ignored.
    Q_INVOKABLE void toggleMilestone(const QString& key);
    Q_INVOKABLE void addToCalendar(const QString& key);
    // The day counted from: the last period, or the due date.
    Q_INVOKABLE void saveStart(bool fromDue, QDate date);
    Q_INVOKABLE void saveStart(bool fromDue, const QDateTime& day) {
        saveStart(fromDue, day.date());
    }

Q_SIGNALS:
    void changed();
    // After a tick, a saved start, or a tool's save: the opener reloads.
    void pregnancyChanged();

private:
    std::optional<PregnancyInfo> info() const;
    QCoro::Task<void> runLoad();
    QCoro::Task<void> runToggle(QString key);
    QCoro::Task<void> runAddToCalendar(QString key);
    QCoro::Task<void> runSaveStart(bool fromDue, QDate date);

    ConditionEntry m_entry;
    std::optional<PregnancyOverview> m_overview;
    std::optional<int> m_selectedWeek;
    QSet<QString> m_expanded;
    QSet<QString> m_toggling;
    bool m_busy = false;
    bool m_savingStart = false;
};

} // namespace zivazivu
