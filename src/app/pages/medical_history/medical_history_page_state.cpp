/*
 * Runs the record page from numbered loads: m_started counts those begun and m_applied holds the
 * number of the one shown, so a late older answer is dropped and refreshing() is a comparison of
 * the two. Each accepted record gets its insights on a worker thread, is joined with lab results
 * typed in meanwhile, and goes through show(), which replaces the shared immutable snapshot and
 * signals the change. Apart from that, jumps and scroll positions both set the highlighted
 * section, with jumps silencing the scroll tracking for a short time.
 */
#include "pages/medical_history/medical_history_page_state.h"

#include "core/clock.h"
#include "features/medical_history/created_labs.h"
#include "features/medical_history/history_insights.h"
#include "features/medical_history/history_loader.h"
#include "features/medical_history/record_snapshot_ref.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "pages/medical_history/record_section_id.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <set>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

// One loader for the whole process, shared by all instances of the page state.
MedicalHistoryPageState::Loader& loaderSeam() {
    static MedicalHistoryPageState::Loader loader;
    return loader;
}

QCoro::Task<HistorySnapshot> loadRecord() {
    if (const auto& loader = loaderSeam())
        return loader();
    return HistoryLoader::load();
}

} // namespace

// The counts have their full length from the start, since sections() indexes them even before a
// record is loaded.
MedicalHistoryPageState::MedicalHistoryPageState(QObject* parent)
    : QObject(parent)
    , m_counts(kRecordSectionCount, 0) {}

// Defined here because the header only declares ScheduledCall, and destroying the unique_ptr needs
// the complete type.
MedicalHistoryPageState::~MedicalHistoryPageState() = default;

void MedicalHistoryPageState::setLoader(Loader loader) {
    loaderSeam() = std::move(loader);
}

void MedicalHistoryPageState::start() {
    if (m_started == 0)
        load();
}

void MedicalHistoryPageState::load() {
    // Compared before and after, so the signal goes out only on a real change. During the first
    // load refreshing() stays false, as there is no snapshot yet.
    const bool was = refreshing();
    fetch(++m_started);
    if (refreshing() != was)
        Q_EMIT refreshingChanged();
}

QCoro::Task<void> MedicalHistoryPageState::fetch(int generation) {
    QPointer<MedicalHistoryPageState> self(this);
    HistorySnapshot answer = co_await loadRecord();
    // A load started earlier than the one shown would bring back older data.
    if (!self || generation <= m_applied)
        co_return;
    // The worker's lambda holds its own share of the record, which therefore outlives the page if
    // the page closes during the work.
    auto record = std::make_shared<const HistorySnapshot>(std::move(answer));
    // Worked out off the GUI thread: a five-year record's series, statistics
    // and reports take several frames' time.
    QFuture<RecordInsights> working =
        QtConcurrent::run([record] { return recordInsights(*record); });
    RecordInsights worked = co_await working;
    // Checked a second time, because the page may have gone or a newer load been shown while the
    // insights were worked out.
    if (!self || generation <= m_applied)
        co_return;
    auto insights = std::make_shared<const RecordInsights>(std::move(worked));
    const bool first = !m_snapshot;
    // Read before m_applied and the snapshot change, since refreshing() is made from both.
    const bool wasRefreshing = refreshing();
    m_applied = generation;
    std::set<qint64> loaded;
    for (const LabResult& result : record->labs)
        loaded.insert(result.id);
    // Results added while m_started was 2 are kept when load 2 arrives, which may have asked too
    // early, and dropped when load 3 arrives, which started after them.
    std::erase_if(m_added, [&](const AddedLabs& added) { return added.afterLoad < generation; });
    // Results typed in after this load had asked for the labs are not in it.
    std::vector<LabResult> labs = record->labs;
    for (const AddedLabs& added : m_added)
        for (const LabResult& result : added.results)
            if (!loaded.contains(result.id))
                labs.push_back(result);
    // The insights from the worker don't cover results joined in here, so they are worked out
    // again for the enlarged record.
    if (labs.size() != record->labs.size()) {
        record = std::make_shared<const HistorySnapshot>(record->copyWith(std::move(labs)));
        insights = std::make_shared<const RecordInsights>(recordInsights(*record));
    }
    show(std::move(record), std::move(insights));
    if (refreshing() != wasRefreshing)
        Q_EMIT refreshingChanged();
    if (first && std::exchange(m_addWaiting, false))
        Q_EMIT addRequested();
}

void MedicalHistoryPageState::show(std::shared_ptr<const HistorySnapshot> snapshot,
                                   std::shared_ptr<const RecordInsights> insights) {
    m_snapshot = std::move(snapshot);
    // The counts need the insights, which are moved away into m_value below. All members are set
    // before the first signal, so a handler reads the new state throughout.
    std::vector<int> counts = recordSectionCounts(*m_snapshot, *insights);
    const bool recounted = counts != m_counts;
    m_counts = std::move(counts);
    m_value = QVariant::fromValue(RecordSnapshotRef{m_snapshot, std::move(insights)});
    Q_EMIT changed();
    if (recounted)
        Q_EMIT sectionsChanged();
}

void MedicalHistoryPageState::requestAdd() {
    // Several requests before the first record is shown end in a single addRequested.
    if (m_snapshot)
        Q_EMIT addRequested();
    else
        m_addWaiting = true;
}

void MedicalHistoryPageState::appendLabs(const QVariant& created) {
    if (created.canConvert<CreatedLabs>())
        appendLabs(created.value<CreatedLabs>().results);
}

void MedicalHistoryPageState::appendLabs(std::vector<LabResult> created) {
    if (created.empty())
        return;
    // Noted even without a snapshot, so that the first load can join the results in. The number
    // stored is that of the latest load started, which fetch compares with its own.
    m_added.push_back({m_started, created});
    if (!m_snapshot)
        return;
    // The shown snapshot is const and may be shared, so a changed copy replaces it.
    std::vector<LabResult> labs = m_snapshot->labs;
    labs.insert(labs.end(), created.begin(), created.end());
    // A few results typed in: worked out at once, so that they show at once.
    auto shown = std::make_shared<const HistorySnapshot>(m_snapshot->copyWith(std::move(labs)));
    auto insights = std::make_shared<const RecordInsights>(recordInsights(*shown));
    show(std::move(shown), std::move(insights));
}

void MedicalHistoryPageState::jumpTo(int section) {
    if (section < 0 || section >= kRecordSectionCount)
        return;
    setActive(section);
    // The pause lasts 320 + 80 = 400 ms and is set before the scroll is requested, so positions
    // reported during the scroll can't move the highlight to the sections passed on the way.
    m_jump = Clock::instance().callAfter(kJumpScroll + kJumpSettle, [this] { m_jump.reset(); });
    Q_EMIT scrollRequested(section);
}

void MedicalHistoryPageState::jumpToName(const QString& name) {
    if (const auto section = recordSectionNamed(name))
        jumpTo(int(*section));
}

void MedicalHistoryPageState::trackScroll(const QVariantList& tops, double offset,
                                          double maxOffset) {
    if (m_jump)
        return;
    std::vector<std::optional<double>> positions;
    positions.reserve(tops.size());
    // A section not laid out keeps its place as an empty value, because the position in the list
    // is the section's number.
    for (const QVariant& top : tops)
        positions.push_back(top.isValid() && !top.isNull() ? std::optional(top.toDouble())
                                                           : std::nullopt);
    // When no section qualifies, the highlight stays where it was.
    if (const auto section = spiedSection(positions, offset, maxOffset))
        setActive(*section);
}

void MedicalHistoryPageState::setActive(int section) {
    if (section == m_active)
        return;
    m_active = section;
    Q_EMIT activeChanged();
}

QString MedicalHistoryPageState::failedText() const {
    if (!m_snapshot || m_snapshot->failed.isEmpty())
        return {};
    return T()->mhpNuSAuPututIncarca(LocaleFormat::current().list(m_snapshot->failed));
}

QVariantList MedicalHistoryPageState::sections() const {
    QVariantList list;
    for (int i = 0; i < kRecordSectionCount; ++i)
        list.append(QVariantMap{{u"name"_s, recordSectionName(RecordSectionId(i))},
                                {u"label"_s, recordSectionLabel(RecordSectionId(i))},
                                {u"count"_s, m_counts[std::size_t(i)]}});
    return list;
}

// Labs count the markers found by the insights, not single results. Measurements and visits each
// add two lists: 4 vitals and 3 weigh-ins give 7.
std::vector<int> recordSectionCounts(const HistorySnapshot& snapshot,
                                     const RecordInsights& insights) {
    std::vector<int> counts(kRecordSectionCount, 0);
    auto set = [&](RecordSectionId section, std::size_t n) {
        counts[std::size_t(section)] = int(n);
    };
    set(RecordSectionId::conditions, snapshot.diseases.size());
    set(RecordSectionId::allergies, snapshot.allergies.size());
    set(RecordSectionId::immunizations, snapshot.immunizations.size());
    set(RecordSectionId::medications, snapshot.medications.size());
    set(RecordSectionId::labs, std::size_t(insights.labMarkers));
    set(RecordSectionId::measurements, snapshot.vitals.size() + snapshot.weighIns.size());
    set(RecordSectionId::symptoms, snapshot.symptoms.size());
    set(RecordSectionId::visits,
        snapshot.pastAppointments().size() + snapshot.upcomingAppointments().size());
    set(RecordSectionId::documents, snapshot.documents.size());
    set(RecordSectionId::timeline, deriveMilestones(snapshot).size());
    return counts;
}

std::optional<int> spiedSection(const std::vector<std::optional<double>>& tops, double offset,
                                double maxOffset) {
    // With a largest offset of 1000 the timeline is chosen from 996 on, even if its top is still
    // below the spy line.
    if (offset >= maxOffset - MedicalHistoryPageState::kEndSlack)
        return int(RecordSectionId::timeline);
    std::optional<int> candidate;
    // The last match wins and empty tops are passed over: tops of -500, none, 90 and 300 give
    // section 2, as 90 is within 96 and 300 is not.
    for (std::size_t i = 0; i < tops.size(); ++i)
        if (tops[i] && *tops[i] <= MedicalHistoryPageState::kSpyLine)
            candidate = int(i);
    return candidate;
}

} // namespace zivazivu

#include "moc_medical_history_page_state.cpp"
