/*
 * Turns lab reports into the maps, lists and QVariant handles that QML reads. LabsSectionView
 * takes a snapshot, keeps the insights worked out from it and fills its list model with one
 * labReportCard per report. Its reportAt wraps the report of a card, and LabReportView unwraps
 * such a value through labReportOf whenever a getter needs it. Value rows come from labValueRow,
 * which takes band and dot from labRangeBar. Without insights or a report the getters answer with
 * empty lists and strings.
 */
#include "features/medical_history/lab_report_views.h"

#include "features/medical_history/record_snapshot_ref.h"
#include "l10n/t.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

using namespace Qt::StringLiterals;

// The normal band fills the middle half of the bar when both bounds exist and runs to the bar's
// edge on a side without one. The value is placed linearly, lo falling on a and hi on b: for 4–10,
// a value of 7 gives 3/6 * 0.5 + 0.25 = 0.5.
std::optional<RangeBar> labRangeBar(const LabResult& result) {
    if (!result.value || (!result.refLow && !result.refHigh))
        return std::nullopt;
    const double lo = result.refLow.value_or(0);
    // A lower bound alone still needs a scale: with 40, hi becomes 80 and a value of 60 lands at
    // 20/40 * 0.75 + 0.25 = 0.625. The lo + 1 term keeps the span positive when the bound is zero
    // or negative.
    const double hi = result.refHigh.value_or(std::max(2 * lo, lo + 1));
    RangeBar bar;
    bar.a = result.refLow ? 0.25 : 0;
    bar.b = result.refHigh ? 0.75 : 1;
    double span = hi - lo;
    // Equal bounds, such as 5–5, would otherwise divide by zero.
    if (std::abs(span) < 1e-9)
        span = 1;
    // The clamp keeps the dot off the ends: for 4–10, a value of 13 works out at 1.0 and is drawn
    // at 0.96.
    bar.t = std::clamp((*result.value - lo) / span * (bar.b - bar.a) + bar.a, 0.04, 0.96);
    return bar;
}

QVariantMap labValueRow(const LabResult& result) {
    const bool outside = isOutsideRange(result);
    const QString range = fmtLabRange(result);
    QString mark;
    // Being outside implies a number, so the dereference holds; a value that is not above the
    // upper bound must have failed the lower one.
    if (outside)
        mark = result.refHigh && *result.value > *result.refHigh ? u"▲ "_s : u"▼ "_s;
    QVariantMap row{{u"marker"_s, result.marker},
                    {u"range"_s, range},
                    {u"valueText"_s, labValueText(result)},
                    {u"unitText"_s,
                     result.value && result.unit ? fmtLabUnit(result.unit->trimmed()) : QString()},
                    {u"outside"_s, outside},
                    {u"mark"_s, mark}};
    const std::optional<RangeBar> bar = labRangeBar(result);
    row[u"hasBar"_s] = bar.has_value();
    if (bar) {
        row[u"a"_s] = bar->a;
        row[u"b"_s] = bar->b;
        row[u"t"_s] = bar->t;
    }
    return row;
}

QVariantMap labReportCard(const LabReport& report) {
    QVariantList groups;
    for (const auto& [group, values] : report.byGroup()) {
        const auto outside = std::count_if(values.begin(), values.end(), isOutsideRange);
        // Tells a group whose judged values are all in range from one with nothing to compare,
        // since both count zero outside.
        const bool judged = std::any_of(values.begin(), values.end(), isJudged);
        groups.append(QVariantMap{{u"group"_s, int(group)},
                                  {u"label"_s, LabGroupText::label(group)},
                                  {u"count"_s, int(values.size())},
                                  {u"outside"_s, int(outside)},
                                  {u"status"_s, outside > 0 ? T()->lrToWatch(int(outside))
                                                : judged    ? T()->lrInRange()
                                                            : T()->lrNoRange()}});
    }
    // Without a range nothing is said to be in it: the ring stays empty.
    const int total = report.judged();
    // A report gathers the values of one document id, or of one day.
    const std::optional<qint64> document = report.results().front().documentId;
    // The prefixes keep a document id and a day from giving the same key, and the id serves even
    // when its document was not found. The front() above relies on a report having at least one
    // result.
    return {{u"key"_s, document ? u"document:"_s + QString::number(*document)
                                : u"day:"_s + report.date().date().toString(Qt::ISODate)},
            {u"name"_s, report.name().first},
            {u"subtitle"_s, labReportSubtitle(report)},
            {u"initial"_s, labReportInitial(report)},
            {u"pages"_s, report.pages()},
            {u"inRange"_s, report.inRange()},
            {u"total"_s, total},
            {u"judged"_s, total > 0},
            {u"ringCount"_s, total > 0 ? u"%1/%2"_s.arg(report.inRange()).arg(total)
                                       : QString::number(report.results().size())},
            {u"ringLabel"_s, total > 0 ? T()->lrInRange() : T()->lrNoRange()},
            {u"fraction"_s, total > 0 ? double(report.inRange()) / total : 0.0},
            {u"groups"_s, groups}};
}

// Copies of the QVariant share one immutable report instead of duplicating its results.
QVariant labReportValue(LabReport report) {
    return QVariant::fromValue(LabReportRef{std::make_shared<const LabReport>(std::move(report))});
}

// The pointer is borrowed: it lasts only while the variant, or another LabReportRef to the same
// report, is alive. A value of another type gives null.
const LabReport* labReportOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<LabReportRef>())
        return nullptr;
    return value.value<LabReportRef>().report.get();
}

LabsSectionView::LabsSectionView(QObject* parent)
    : QObject(parent) {
    m_cards.setKeyField(u"key"_s);
}

void LabsSectionView::setSnapshot(const QVariant& snapshot) {
    m_snapshot = snapshot;
    const HistorySnapshot* record = recordSnapshotOf(snapshot);
    m_hasLabs = record && !record->labs.empty();
    // Has to precede the loop, because reports() reads m_insights.
    m_insights = recordInsightsOf(snapshot);
    std::vector<QVariantMap> cards;
    for (const LabReport& report : reports())
        cards.push_back(labReportCard(report));
    m_cards.setViews(cards);
    // Comes last, so that a handler reading hasLabs or calling reportAt meets the new state.
    Q_EMIT changed();
}

// Cards are built in the order of reports(), so a card's index is also its report's. The report is
// copied, and the result stays usable after the next setSnapshot.
QVariant LabsSectionView::reportAt(int index) const {
    const std::vector<LabReport>& shown = reports();
    if (index < 0 || index >= int(shown.size()))
        return {};
    return labReportValue(shown[std::size_t(index)]);
}

const std::vector<LabReport>& LabsSectionView::reports() const {
    static const std::vector<LabReport> none;
    return m_insights ? m_insights->labReports : none;
}

LabReportView::LabReportView(QObject* parent)
    : QObject(parent) {}

void LabReportView::setReport(const QVariant& report) {
    m_report = report;
    Q_EMIT changed();
}

QString LabReportView::name() const {
    const LabReport* report = labReportOf(m_report);
    return report ? report->name().first : QString();
}

QString LabReportView::subtitle() const {
    const LabReport* report = labReportOf(m_report);
    return report ? labReportSubtitle(*report) : QString();
}

QString LabReportView::initial() const {
    const LabReport* report = labReportOf(m_report);
    return report ? labReportInitial(*report) : QString();
}

QVariantList LabReportView::outside() const {
    QVariantList rows;
    if (const LabReport* report = labReportOf(m_report))
        for (const LabResult& result : report->outside())
            rows.append(labValueRow(result));
    return rows;
}

QVariantList LabReportView::groups() const {
    QVariantList list;
    const LabReport* report = labReportOf(m_report);
    if (!report)
        return list;
    for (const auto& [group, values] : report->byGroup()) {
        QVariantList rows;
        for (const LabResult& result : values)
            rows.append(labValueRow(result));
        list.append(QVariantMap{{u"group"_s, int(group)},
                                {u"label"_s, LabGroupText::label(group)},
                                {u"count"_s, int(values.size())},
                                {u"rows"_s, rows}});
    }
    return list;
}

// Groups without values are not in the list, so a position is not the enum's number: with values
// only in blood (0) and hormones (5), groupIndex(5) is 1 and groupIndex(2) is -1.
int LabReportView::groupIndex(int group) const {
    const QVariantList list = groups();
    for (int i = 0; i < list.size(); ++i)
        if (list[i].toMap().value(u"group"_s).toInt() == group)
            return i;
    return -1;
}

} // namespace zivazivu

#include "moc_lab_report_views.cpp"
