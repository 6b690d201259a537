/*
 * Feeds the summary card from a snapshot handed in and two fetches begun by start(). The three can
 * arrive in any order; each is stored and announced with the same signal, and the getters work
 * their texts out from what is there. Figures and chips come from the snapshot alone and
 * observations from the fetched insights alone, while the text prefers the fetched summary over
 * facts from the record.
 */
#include "features/medical_history/summary_hero_state.h"

#include "features/medical_history/clinical_format.h"
#include "features/medical_history/history_insights.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "l10n/t.h"
#include "services/analysis_api.h"
#include "services/record_notices_api.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// 30 days of 86,400 seconds.
constexpr qint64 kSymptomWindowSeconds = 2'592'000;

} // namespace

// A missing status counts as active. The words are matched as parts of the lower-cased text, so
// "In remission" ends a condition through "remis", while "activ" doesn't contain "inactiv" and
// stays active.
bool isActiveCondition(const DiseaseEntry& disease) {
    const QString status = disease.status.value_or(QString()).toLower();
    for (const auto ended : {u"remis", u"vindec", u"resolved", u"inactiv"})
        if (status.contains(QStringView(ended)))
            return false;
    return true;
}

QString heroChipText(const ChangeItem& item) {
    // The sign is put on apart and the number formatted from the absolute value, so a minus never
    // shows twice. A count of 2 gives "+2" without a unit, -1.5 gives the minus sign, 1.5 to one
    // decimal and the unit, and zero has no sign.
    const QString sign = item.value > 0 ? u"+"_s : item.value < 0 ? u"\u2212"_s : QString();
    const QString number = ClinicalFormat::fmtNum(std::abs(item.value), item.isCount ? 0 : 1);
    QString value = sign + number;
    // Trimming removes the space left behind when the unit is empty.
    if (!item.isCount)
        value = (value + u' ' + item.unit).trimmed();
    return item.label + u' ' + value;
}

SummaryHeroState::SummaryHeroState(QObject* parent)
    : QObject(parent) {}

void SummaryHeroState::start() {
    // The exchange sets the flag and returns its old value, so only the first call fetches;
    // calling again doesn't retry a failed fetch.
    if (std::exchange(m_started, true))
        return;
    fetchSummary();
    fetchInsights();
}

QCoro::Task<void> SummaryHeroState::fetchSummary() {
    QPointer<SummaryHeroState> self(this);
    try {
        HistorySummary summary = co_await HistorySummaryApi::fetch();
        // The object can be destroyed while the request is out, so no member may be touched after
        // the co_await before this check.
        if (!self)
            co_return;
        m_summary = std::move(summary);
        Q_EMIT changed();
    } catch (...) {
        // The local facts stay.
    }
}

QCoro::Task<void> SummaryHeroState::fetchInsights() {
    QPointer<SummaryHeroState> self(this);
    InsightsResult insights = co_await AnalysisApi::insights();
    if (!self)
        co_return;
    m_insights = std::move(insights);
    Q_EMIT changed();
}

void SummaryHeroState::setSnapshot(const QVariant& snapshot) {
    m_snapshot = snapshot;
    Q_EMIT changed();
}

QString SummaryHeroState::loadedText() const {
    const HistorySnapshot* record = recordSnapshotOf(m_snapshot);
    return record ? T()->shDatePanaP1(ClinicalFormat::fmtDay(record->loadedAt)) : QString();
}

QVariantList SummaryHeroState::stats() const {
    const HistorySnapshot* record = recordSnapshotOf(m_snapshot);
    if (!record)
        return {};
    const auto t = T();
    const int conditions =
        int(std::count_if(record->diseases.begin(), record->diseases.end(), isActiveCondition));
    const int treatments =
        int(std::count_if(record->medications.begin(), record->medications.end(),
                          [](const MedicationEntry& m) { return m.isActive(); }));
    const std::shared_ptr<const RecordInsights> insights = recordInsightsOf(m_snapshot);
    const int markers = insights ? insights->labMarkers : 0;
    // Counted back from the load time rather than from now, so the figure stays the same while the
    // record stays open. An entry exactly at the start of the window is included.
    const QDateTime from = record->loadedAt.addSecs(-kSymptomWindowSeconds);
    const int symptoms =
        int(std::count_if(record->symptoms.begin(), record->symptoms.end(),
                          [&](const SymptomEntry& s) { return s.createdAt >= from; }));
    // The figure stands apart; its label takes the form the figure asks for.
    auto stat = [](int n, const QString& label) {
        return QVariantMap{{u"value"_s, QString::number(n)}, {u"label"_s, label}};
    };
    return {stat(conditions, t->shActiveConditions(conditions)),
            stat(treatments, t->shOngoingTreatments(treatments)),
            stat(markers, t->shMarkersAnalysed(markers)),
            stat(symptoms, t->shSymptomsIn30Days(symptoms))};
}

QString SummaryHeroState::text() const {
    // Once fetched, the summary is shown even without a snapshot; until then, or if the fetch
    // fails, the text is joined from the record's own facts.
    if (m_summary)
        return m_summary->summary;
    const HistorySnapshot* record = recordSnapshotOf(m_snapshot);
    return record ? localFacts(*record).join(u' ') : QString();
}

QStringList SummaryHeroState::chips() const {
    QStringList list;
    const HistorySnapshot* record = recordSnapshotOf(m_snapshot);
    if (!record)
        return list;
    for (const ChangeItem& item : computeWhatChanged(*record)) {
        // Keeps the first four in the order computeWhatChanged() gives them.
        if (list.size() == 4)
            break;
        list.append(heroChipText(item));
    }
    return list;
}

QStringList SummaryHeroState::observations() const {
    QStringList list;
    // Insights not yet fetched and insights without granted access both give an empty list.
    if (!m_insights || m_insights->access != InsightsAccess::granted)
        return list;
    for (const HealthInsight& insight : m_insights->insights) {
        if (list.size() == 3)
            break;
        list.append(insight.title);
    }
    return list;
}

QString SummaryHeroState::footer() const {
    // Tests the same member as text(), so the note below changes together with the text it
    // describes.
    return m_summary ? T()->shInterpretareDinDateleTaleFara()
                     : T()->shDinDateleTaleFaraDiagnostic();
}

} // namespace zivazivu

#include "moc_summary_hero_state.cpp"
