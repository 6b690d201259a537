/*
 * Turns the record's trend series into the state of one chart. compose() picks the series by
 * metric_, cuts its points by period_ and leaves everything the getters read in the mutable view_.
 * chooseMetric() and choosePeriod() only store a choice and call rebuild(), which runs compose()
 * again and then signals the change. A metric index refers to the series list of the last
 * compose(), so it means nothing before that has run.
 */
#include "features/medical_history/record_sections/measurements_section_model.h"

#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/history_insights.h"
#include "l10n/t.h"

#include <algorithm>

namespace zivazivu {
namespace {

// The enum's value is the index, so the names must stay in the order of TrendMetric with one for
// each enumerator. compose() works this fallback out for every series, also when a translated
// label exists, so a metric without a name here would read past the array.
QString metricName(TrendMetric metric) {
    static const char* const names[] = {"weight", "bmi",         "systolic", "diastolic", "pulse",
                                        "spo2",   "temperature", "steps",    "sleep"};
    return QString::fromLatin1(names[int(metric)]);
}

QVariantList chartPoints(const std::vector<TrendPoint>& points) {
    QVariantList list;
    for (const TrendPoint& p : points)
        list.append(QVariantMap{{QStringLiteral("at"), p.at}, {QStringLiteral("value"), p.value}});
    return list;
}

} // namespace

QDateTime periodStart(ChartPeriod period, const QDateTime& t) {
    const QDate day = t.toLocalTime().date();
    switch (period) {
    case ChartPeriod::d30:
        // 30 × 86,400 seconds, so this window keeps the time of day of `t`, while the other
        // periods start at midnight.
        return t.addSecs(-2592000);
    case ChartPeriod::m6:
        // Going through the first of the month keeps addMonths from clamping the day. 31 May
        // becomes 1 May, then 1 November, and 30 days on is 1 December, where addMonths on the
        // 31st itself would give 30 November.
        return QDateTime(QDate(day.year(), day.month(), 1).addMonths(-6).addDays(day.day() - 1),
                         QTime(0, 0));
    case ChartPeriod::y1:
        // 29 February 2024 gives 1 February 2023 plus 28 days, which is 1 March 2023.
        return QDateTime(QDate(day.year() - 1, day.month(), 1).addDays(day.day() - 1), QTime(0, 0));
    case ChartPeriod::all:
        break;
    }
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

std::optional<std::pair<double, double>> referenceBand(TrendMetric metric) {
    switch (metric) {
    case TrendMetric::bmi:
        return std::pair(18.5, 25.0);
    case TrendMetric::systolic:
        return std::pair(90.0, 120.0);
    case TrendMetric::diastolic:
        return std::pair(60.0, 80.0);
    case TrendMetric::pulse:
        return std::pair(60.0, 100.0);
    case TrendMetric::spo2:
        return std::pair(95.0, 100.0);
    case TrendMetric::temperature:
        return std::pair(36.1, 37.2);
    default:
        return std::nullopt;
    }
}

QStringList MeasurementsSectionModel::periodLabels() const {
    const auto t = T();
    // "1 an" is the same in every language.
    return {t->hdPeriod30(), t->ms6Luni(), QStringLiteral("1 an"), t->msTot()};
}

void MeasurementsSectionModel::chooseMetric(int index) {
    if (index < 0 || index >= int(view_.metrics.size()))
        return;
    // The metric is stored rather than its index, since a reload can bring other series and shift
    // the positions.
    metric_ = view_.metrics[size_t(index)];
    rebuild();
}

void MeasurementsSectionModel::choosePeriod(int index) {
    if (index < 0 || index > int(ChartPeriod::all))
        return;
    period_ = ChartPeriod(index);
    rebuild();
}

ListSection MeasurementsSectionModel::compose(const HistorySnapshot& snapshot) const {
    const auto t = T();
    ListSection section;
    section.emptyText = t->msNuExistaMasuratoriInregistrate();
    section.emptyAction = t->msAdaugaMasuratoare();
    // Cleared first, so that without series no value, band or point of an earlier record stays and
    // metricIndex is -1.
    view_ = {};
    const std::vector<TrendSeries>& series = insights().trends;
    if (series.empty())
        return section;

    const auto labels = kMetricLabels();
    const auto units = kMetricUnits(snapshot.weightUnit);
    for (const TrendSeries& s : series) {
        view_.metrics.push_back(s.metric);
        view_.metricLabels.append(labels.value(s.metric, metricName(s.metric)));
    }
    const auto chosen = std::find_if(series.begin(), series.end(),
                                     [&](const TrendSeries& s) { return metric_ == s.metric; });
    // The fallback to the first series leaves metric_ alone, so the choice returns once a reload
    // has its series again.
    const TrendSeries& shown = chosen != series.end() ? *chosen : series.front();
    // The position comes from the address, so `shown` must stay a reference into `series`; a copy
    // would make the subtraction meaningless.
    view_.metricIndex = int(&shown - series.data());

    std::vector<TrendPoint> window = shown.since(periodStart(period_, snapshot.loadedAt));
    // With fewer than two points in the period the whole series is drawn instead, while period_
    // and its index keep the choice.
    if (window.size() < 2)
        window = shown.points;
    view_.points = chartPoints(window);
    view_.unit = units.value(shown.metric);
    if (const auto band = referenceBand(shown.metric)) {
        view_.low = band->first;
        view_.high = band->second;
    }
    const TrendPoint& last = shown.last();
    view_.value = fmtNum(last.value);
    if (const auto delta = shown.delta()) {
        // Relies on delta() having a value only from two points up; with a single point the
        // unsigned index would wrap round.
        const TrendPoint& before = shown.points[shown.points.size() - 2];
        view_.change = t->msP1UnitFataDeP2(fmtSigned(*delta), fmtShort(before.at), fmtDay(last.at),
                                           view_.unit);
    } else {
        view_.change = fmtDay(last.at);
    }
    view_.opensBmi = shown.metric == TrendMetric::weight || shown.metric == TrendMetric::bmi;
    // Counts the whole series, not the window. No rows are made here, so this count alone keeps
    // the section out of its empty state.
    section.count = int(shown.points.size());
    section.actionable = true;
    return section;
}

} // namespace zivazivu

#include "moc_measurements_section_model.cpp"
