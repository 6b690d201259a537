// The symptom timeline card: the window it shows (moved, zoomed, grouped),
// its data loaded for that window, the check card and the series actions.
// Only the newest load's answer counts; a failed reload keeps the old data.
#pragma once

#include "features/calendar/timeline_loader.h"
#include "features/calendar/timeline_model.h"
#include "features/calendar/timeline_window.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <optional>

namespace zivazivu {

class SymptomTimelineState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed)
    Q_PROPERTY(int reloadToken READ reloadToken WRITE setReloadToken NOTIFY changed)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY changed)
    Q_PROPERTY(int zoom READ zoom WRITE setZoom NOTIFY changed)
    Q_PROPERTY(int offset READ offset NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString zoomLabel READ zoomLabel NOTIFY changed)
    Q_PROPERTY(bool checkShown READ checkShown NOTIFY changed)
    Q_PROPERTY(QString checkQuestion READ checkQuestion NOTIFY changed)
    Q_PROPERTY(QString checkLastNoted READ checkLastNoted NOTIFY changed)
    // Counts rebuilds, for what paints the rows.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
public:
    explicit SymptomTimelineState(QObject* parent = nullptr);
    ~SymptomTimelineState() override;

    // Test seam: another loader and other operations.
    void setBackend(TimelineLoader loader, TimelineActions actions);

    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    int reloadToken() const { return m_reloadToken; }
    void setReloadToken(int token);
    int mode() const { return static_cast<int>(m_mode); }
    void setMode(int mode);
    int zoom() const;
    void setZoom(int zoom);
    int offset() const { return int(m_offset); }
    bool loading() const { return m_loading; }
    bool hasData() const { return m_data.has_value(); }
    bool failed() const { return !m_data && m_failed; }
    bool empty() const;
    QString subtitle() const;
    QString zoomLabel() const;
    bool checkShown() const { return m_check.has_value(); }
    QString checkQuestion() const;
    QString checkLastNoted() const;
    int revision() const { return m_revision; }

    int weeks() const;
    QDate today() const;
    TimelineWindow window() const;
    const std::vector<TimelineRow>& rows() const { return m_rows; }
    const std::vector<ConditionEntry>& conditions() const;
    // The loaded appointments starting inside the window.
    std::vector<CalendarScheduledEvent> appointmentsShown() const;
    const SymptomSeriesEntry* seriesOf(qint64 id) const;

    // The first load; later ones follow the token, the window and actions.
    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    Q_INVOKABLE void back();
    Q_INVOKABLE void forward();
    Q_INVOKABLE void goToday();
    Q_INVOKABLE bool isOpen(qint64 seriesId) const;
    Q_INVOKABLE void closeSeries(qint64 seriesId);
    Q_INVOKABLE void reopenSeries(qint64 seriesId);
    // Asks for a severity (severityAsked), then saveSeverity.
    Q_INVOKABLE void logToday(qint64 seriesId);
    Q_INVOKABLE void saveSeverity(qint64 seriesId, int severity);
    // Asks first (deleteAsked), then confirmDelete.
    Q_INVOKABLE void deleteSeries(qint64 seriesId);
    Q_INVOKABLE void confirmDelete(qint64 seriesId);
    // The check card's answers.
    Q_INVOKABLE void stillHave();
    Q_INVOKABLE void itsGone();
    Q_INVOKABLE void later();
    // Reopens the series the last close notice named.
    Q_INVOKABLE void undo();
    Q_INVOKABLE QString severityText(int severity) const;
    // The card's colours for the theme: the palette's roles, the accents and
    // the severity scale ("scale", mild first).
    Q_INVOKABLE QVariantMap colors(bool dark) const;

Q_SIGNALS:
    void changed();
    // After every successful series action.
    void seriesChanged();
    // A done message that offers Undo.
    void undoOffered(const QString& text);
    void severityAsked(qint64 seriesId, const QString& title, int initial);
    void deleteAsked(qint64 seriesId, const QString& title, const QString& body);

private:
    QCoro::Task<void> runLoad(quint64 generation, TimelineWindow window);
    QCoro::Task<void> run(std::function<QCoro::Task<void>()> action, QString done,
                          std::optional<qint64> undoId);
    void moveBy(qint64 days);
    void rebuild();

    TimelineLoader m_loader;
    TimelineActions m_actions;
    bool m_compact = false;
    bool m_started = false;
    int m_reloadToken = 0;
    TimelineMode m_mode = TimelineMode::conditions;
    std::optional<int> m_zoom;
    qint64 m_offset = 0;
    std::optional<TimelineData> m_data;
    bool m_failed = false;
    bool m_loading = false;
    quint64 m_generation = 0;
    QSet<qint64> m_dismissedChecks;
    std::optional<qint64> m_undoId;
    std::vector<TimelineRow> m_rows;
    std::optional<SymptomSeriesEntry> m_check;
    int m_revision = 0;
};

} // namespace zivazivu
