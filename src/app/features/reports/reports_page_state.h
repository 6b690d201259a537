// The reports page: the period, sections and format chosen for the next
// report, generation (text and data, kept in the history, then saved as a
// file), and the history of the active person with its report menu (save in
// any format, copy, delete).
#pragma once

#include "features/reports/report_generator.h"
#include "features/reports/report_vocabulary.h"
#include "models/report.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

class ReportsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool generating READ generating NOTIFY changed)
    Q_PROPERTY(bool canGenerate READ canGenerate NOTIFY changed)
    Q_PROPERTY(bool historyLoaded READ historyLoaded NOTIFY changed)
    Q_PROPERTY(bool custom READ custom NOTIFY changed)
    Q_PROPERTY(bool rangeChosen READ rangeChosen NOTIFY changed)
    Q_PROPERTY(bool allIncluded READ allIncluded NOTIFY changed)
    Q_PROPERTY(bool nothingIncluded READ nothingIncluded NOTIFY changed)
    // {period, label, selected} in period order.
    Q_PROPERTY(QVariantList periodPills READ periodPills NOTIFY changed)
    // {key, label, selected} in key order.
    Q_PROPERTY(QVariantList contentPills READ contentPills NOTIFY changed)
    // {format, label, description, selected}.
    Q_PROPERTY(QVariantList formatOptions READ formatOptions NOTIFY changed)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed)
    // The range picker's bounds and first proposal, as "yyyy-MM-dd": from
    // 1 January five years back to today, proposing the last seven days.
    Q_PROPERTY(QString pickerFirst READ pickerFirst NOTIFY changed)
    Q_PROPERTY(QString pickerLast READ pickerLast NOTIFY changed)
    Q_PROPERTY(QString pickerStart READ pickerStart NOTIFY changed)
    Q_PROPERTY(QString pickerEnd READ pickerEnd NOTIFY changed)
    Q_PROPERTY(QString periodSummary READ periodSummary NOTIFY changed)
    Q_PROPERTY(QString contentSummary READ contentSummary NOTIFY changed)
    Q_PROPERTY(QString formatLabel READ formatLabel NOTIFY changed)
    // {count, latestValue, latestCaption, selectionValue, selectionCaption}.
    Q_PROPERTY(QVariantMap stats READ stats NOTIFY changed)
    // One card per kept report: {title, heading ([{text, accent,
    // spaceBefore}]: the report's title), formatLabel, subtitle, person
    // ({name, initials, colors}) or null, sections ([{key, icon, label,
    // count}])}.
    Q_PROPERTY(QVariantList history READ history NOTIFY changed)
    // The report the menu shows: {name, formatLabel, meta, content, actions
    // ([{format, label, primary}])}; empty when closed.
    Q_PROPERTY(QVariantMap menu READ menu NOTIFY changed)

public:
    explicit ReportsPageState(QObject* parent = nullptr);
    ReportsPageState(ReportSources sources, QObject* parent = nullptr);
    ~ReportsPageState() override;

    bool generating() const { return m_generating; }
    bool canGenerate() const;
    bool historyLoaded() const { return m_history.has_value(); }
    bool custom() const { return m_period == ReportPeriod::custom; }
    bool rangeChosen() const { return m_rangeStart && m_rangeEnd; }
    bool allIncluded() const;
    bool nothingIncluded() const { return m_included.isEmpty(); }
    QVariantList periodPills() const;
    QVariantList contentPills() const;
    QVariantList formatOptions() const;
    QString rangeText() const;
    QString pickerFirst() const;
    QString pickerLast() const;
    QString pickerStart() const;
    QString pickerEnd() const;
    QString periodSummary() const;
    QString contentSummary() const;
    QString formatLabel() const { return ReportFormatInfo::label(m_format); }
    QVariantMap stats() const;
    QVariantList history() const;
    QVariantMap menu() const;
    const QStringList& included() const { return m_included; }
    const std::optional<std::vector<ReportRecord>>& records() const { return m_history; }

    // Loads the history.
    Q_INVOKABLE void start();
    // Custom without a full range asks for the range picker.
    Q_INVOKABLE void choosePeriod(int period);
    // The picked first and last days; the earlier one becomes the start.
    Q_INVOKABLE void setRange(const QDateTime& first, const QDateTime& last);
    // The last day first proposed once the range starts on `first`.
    Q_INVOKABLE QString endProposal(const QDateTime& first) const;
    Q_INVOKABLE void toggleKey(const QString& key);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void chooseFormat(int format);
    Q_INVOKABLE void generate();

    Q_INVOKABLE void openReport(int index);
    Q_INVOKABLE void closeMenu();
    Q_INVOKABLE void saveOpen(int format);
    Q_INVOKABLE void copyOpen();
    // Asks for confirmation through deleteRequested.
    Q_INVOKABLE void deleteOpen();
    Q_INVOKABLE void confirmDelete();

    // The steps of a generation, for tests that await it.
    QCoro::Task<void> generateNow();
    QCoro::Task<void> loadHistory();

Q_SIGNALS:
    void changed();
    void rangePickerRequested();
    void menuRequested();
    // {title, text} of the question.
    void deleteRequested(const QVariantMap& question);

private:
    QCoro::Task<void> download(ReportRecord record, ReportFormat format);
    QCoro::Task<void> runDelete(QString id);
    void snack(const QString& text, bool error = false);

    ReportSources m_sources;
    ReportPeriod m_period = ReportPeriod::days30;
    std::optional<QDate> m_rangeStart;
    std::optional<QDate> m_rangeEnd;
    QStringList m_included = ReportIncludeKeys::keys();
    ReportFormat m_format = ReportFormat::pdf;
    bool m_generating = false;
    std::optional<std::vector<ReportRecord>> m_history;
    std::optional<ReportRecord> m_open;
    std::optional<ReportRecord> m_deleting;
    // Cleared when the page goes: late answers then change nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zivazivu
