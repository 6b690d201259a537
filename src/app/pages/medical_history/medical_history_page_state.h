// The record page's state: the record shown and its reloads, the lab results
// typed in meanwhile, the section the index highlights (by jumps and by the
// scroll position) and each section's count.
#pragma once

#include "features/medical_history/history_snapshot.h"
#include "features/medical_history/record_insights.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zivazivu {

class ScheduledCall;

class MedicalHistoryPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // True until the first load has ended; never true again.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // True while a reload runs over a record already shown.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // The record as the sections take it; null while loading.
    Q_PROPERTY(QVariant snapshot READ snapshot NOTIFY changed)
    // "Couldn't load: …" naming the failed lists; empty when none failed.
    Q_PROPERTY(QString failedText READ failedText NOTIFY changed)
    // [{name, label, count}] in display order; a count of 0 shows none.
    // Told only when a count changed: the index makes its rows again.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // The index of the highlighted section.
    Q_PROPERTY(int active READ active NOTIFY activeChanged)
public:
    using Loader = std::function<QCoro::Task<HistorySnapshot>()>;

    // How long a jump's scroll runs, and how long the spy waits after it.
    static constexpr std::chrono::milliseconds kJumpScroll{320};
    static constexpr std::chrono::milliseconds kJumpSettle{80};
    // A section whose top is this far below the view's top or less is read.
    static constexpr double kSpyLine = 96;
    static constexpr double kEndSlack = 4;

    explicit MedicalHistoryPageState(QObject* parent = nullptr);
    ~MedicalHistoryPageState() override;

    // Test seam: where records come from; null puts HistoryLoader back.
    static void setLoader(Loader loader);

    Q_INVOKABLE void start();
    Q_INVOKABLE void load();
    // The page's add request ("/medical-history"): answered by addRequested
    // once the first load has ended.
    Q_INVOKABLE void requestAdd();
    // The results the lab entry created (its opaque value).
    Q_INVOKABLE void appendLabs(const QVariant& created);
    void appendLabs(std::vector<LabResult> created);

    // Highlights the section at once and asks the view to scroll to it; the
    // spy rests until the scroll has settled.
    Q_INVOKABLE void jumpTo(int section);
    // The section of that name; a name of no section does nothing.
    Q_INVOKABLE void jumpToName(const QString& name);
    // The view's scroll position: each section's top relative to the view's
    // top (null for one not laid out), the offset and the largest offset.
    Q_INVOKABLE void trackScroll(const QVariantList& tops, double offset, double maxOffset);

    bool loading() const { return !m_snapshot; }
    bool refreshing() const { return m_snapshot && m_started > m_applied; }
    QVariant snapshot() const { return m_value; }
    const HistorySnapshot* shown() const { return m_snapshot.get(); }
    QString failedText() const;
    QVariantList sections() const;
    std::vector<int> counts() const { return m_counts; }
    int active() const { return m_active; }
    bool jumping() const { return m_jump != nullptr; }

Q_SIGNALS:
    void changed();
    void sectionsChanged();
    void activeChanged();
    void refreshingChanged();
    void addRequested();
    void scrollRequested(int section);

private:
    struct AddedLabs {
        int afterLoad; // the number of loads started when they were added
        std::vector<LabResult> results;
    };

    QCoro::Task<void> fetch(int generation);
    void show(std::shared_ptr<const HistorySnapshot> snapshot,
              std::shared_ptr<const RecordInsights> insights);
    void setActive(int section);

    std::shared_ptr<const HistorySnapshot> m_snapshot;
    QVariant m_value;
    std::vector<int> m_counts;
    std::vector<AddedLabs> m_added;
    int m_started = 0;
    int m_applied = 0;
    bool m_addWaiting = false;
    int m_active = 0;
    std::unique_ptr<ScheduledCall> m_jump;
};

// Each section's count for the side index: 0 where it shows none.
std::vector<int> recordSectionCounts(const HistorySnapshot& snapshot,
                                     const RecordInsights& insights);

// The section the scroll position highlights: the timeline at the end, else
// the last section whose top has passed the spy line; none when none has.
std::optional<int> spiedSection(const std::vector<std::optional<double>>& tops, double offset,
                                double maxOffset);

} // namespace zivazivu
