/*
 * Converts one vitals bundle into nested maps for QML. vitalsView is the entry point: it builds
 * the heart, pressure and event parts straight from the bundle, and splits the series of
 * vitalsMetrics between full cards and the list of others. Sorting is done on lists of pointers,
 * which leaves the bundle untouched and must not outlive it. Earlier pressures and events run
 * newest first, while chart points run oldest first.
 */
#include "features/vitals/vitals_views.h"

#include "features/vitals/vitals_chart_painter.h"
#include "features/vitals/vitals_glyphs.h"
#include "features/vitals/vitals_history.h"
#include "features/vitals/vitals_metrics.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "widgets/format.h"

#include <algorithm>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

// With no default case, a compiler that warns about switches can point out a new MetricIcon
// without a glyph. The heart covers values outside the enum.
QString glyphOf(MetricIcon icon) {
    switch (icon) {
    case MetricIcon::air:
        return VitalsGlyphs::air;
    case MetricIcon::waves:
        return VitalsGlyphs::waves;
    case MetricIcon::waterDrop:
        return VitalsGlyphs::waterDrop;
    case MetricIcon::thermostat:
        return VitalsGlyphs::thermostat;
    case MetricIcon::running:
        return VitalsGlyphs::running;
    case MetricIcon::heartMonitor:
        return VitalsGlyphs::heartMonitor;
    case MetricIcon::bedtime:
        return VitalsGlyphs::bedtime;
    case MetricIcon::hearing:
        return VitalsGlyphs::hearing;
    }
    return VitalsGlyphs::heart;
}

// The search stops at the last element of the metric even if its average is missing. Averages of
// 58 and then none give no value, not 58.
std::optional<double> lastAvg(const std::vector<HealthAggregate>& list, const QString& metric) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->metric == metric)
            return it->avg;
    }
    return std::nullopt;
}

bool hasMetric(const std::vector<HealthAggregate>& list, const QString& metric) {
    return std::any_of(list.begin(), list.end(),
                       [&](const HealthAggregate& a) { return a.metric == metric; });
}

// Combines the heart-rate aggregates with the single pulses of the entries into one mean, one
// range and one chart.
QVariantMap heartView(const VitalsData& data, const AppLocalizations& t) {
    std::vector<const VitalsEntry*> pulses;
    for (const VitalsEntry& entry : data.entries) {
        if (entry.pulse > 0)
            pulses.push_back(&entry);
    }
    // The order matters below, where back() is taken as the latest pulse.
    std::stable_sort(pulses.begin(), pulses.end(), [](const VitalsEntry* a, const VitalsEntry* b) {
        return a->measuredAt < b->measuredAt;
    });
    double sum = 0;
    double weight = 0;
    std::optional<double> low;
    std::optional<double> high;
    // The first call sets both bounds and later calls can only widen them, so low and high are
    // either both set or both empty.
    const auto extend = [&](double lo, double hi) {
        low = low ? std::min(*low, lo) : lo;
        high = high ? std::max(*high, hi) : hi;
    };
    // The mean is weighted by the number of samples, so that a long aggregate is not outweighed by
    // one reading. An aggregate with average 70 and count 9 plus one pulse of 80 gives (630 + 80)
    // / 10 = 71.
    for (const HealthAggregate& aggregate : data.heartRate) {
        if (!aggregate.avg)
            continue;
        sum += *aggregate.avg * double(aggregate.count);
        weight += double(aggregate.count);
        extend(aggregate.min.value_or(*aggregate.avg), aggregate.max.value_or(*aggregate.avg));
    }
    for (const VitalsEntry* entry : pulses) {
        sum += double(entry->pulse);
        weight += 1;
        extend(double(entry->pulse), double(entry->pulse));
    }
    std::vector<BandPoint> points = aggregatePoints(data.heartRate, u"heart_rate"_s);
    for (const VitalsEntry* entry : pulses)
        points.push_back(singlePoint(entry->measuredAt, double(entry->pulse)));
    sortByTime(points);
    QString source;
    // The aggregates take precedence for the source; a pulse supplies it only when there are none.
    if (!data.heartRate.empty())
        source = data.heartRate.back().source;
    else if (!pulses.empty())
        source = pulses.back()->source;
    QStringList line;
    if (const std::optional<double> resting = lastAvg(data.heartByDay, u"resting_heart_rate"_s))
        line.append(t.hdResting() + u' ' + Format::fmtNum(*resting, 0));
    // The presence of SDNN decides, not its value: once the list has it, RMSSD is not consulted
    // even if the last SDNN average is missing. The two are different statistics, so one is not a
    // plain substitute for the other.
    const std::optional<double> variability = hasMetric(data.heartByDay, u"hrv_sdnn"_s)
                                                  ? lastAvg(data.heartByDay, u"hrv_sdnn"_s)
                                                  : lastAvg(data.heartByDay, u"hrv_rmssd"_s);
    if (variability)
        line.append(t.hdHrv() + u' ' + Format::fmtNum(*variability, 0) + u" ms"_s);
    if (low && high)
        line.append(u"min "_s + Format::fmtNum(*low, 0) + u" · max "_s + Format::fmtNum(*high, 0));
    // The last point is the newest only because of the sort above.
    if (!points.empty())
        line.append(
            t.vsUltimaValoare(Format::fmtNum(points.back().avg, 0),
                              LocaleFormat::current().date(points.back().time, u"HH:mm"_s)));
    // The weight check avoids a division by zero and leaves the mean null when there are no
    // samples. The count and the source appear only from two points up.
    return {
        {u"mean"_s, weight >= 1 ? QVariant(Format::fmtNum(sum / weight, 0)) : QVariant()},
        {u"subtitle"_s, points.size() > 1 ? countLabel(qsizetype(points.size()), t) : QString()},
        {u"source"_s, points.size() > 1 ? source : QString()},
        {u"points"_s, pointViews(points)},
        {u"line"_s, line.join(u"  ·  "_s)}};
}

QVariantMap pressureView(const VitalsData& data, const AppLocalizations& t) {
    std::vector<const VitalsEntry*> readings;
    for (const VitalsEntry& entry : data.entries) {
        // Both values have to be present; an entry with only one of them is not a pressure
        // reading.
        if (entry.systolic >= 1 && entry.diastolic >= 1)
            readings.push_back(&entry);
    }
    // Newest first, so front() is the main reading and those after it are the earlier ones.
    std::stable_sort(
        readings.begin(), readings.end(),
        [](const VitalsEntry* a, const VitalsEntry* b) { return a->measuredAt > b->measuredAt; });
    // Without readings the map holds nothing but "has", so a reader has to check that key before
    // the others.
    if (readings.empty())
        return {{u"has"_s, false}};
    const VitalsEntry& latest = *readings.front();
    QVariantList earlier;
    // Index 0 is the main reading, so indexes 1 to 4 give at most four earlier ones.
    for (std::size_t i = 1; i < readings.size() && i < 5; ++i) {
        const VitalsEntry& entry = *readings[i];
        QString name =
            QString::number(entry.systolic) + u'/' + QString::number(entry.diastolic) + u" mmHg"_s;
        if (entry.pulse >= 1)
            name += u" · "_s + t.hdPulseValue(QString::number(entry.pulse));
        earlier.append(QVariantMap{{u"name"_s, name},
                                   {u"when"_s, Format::fmtWhen(entry.measuredAt)},
                                   {u"source"_s, entry.source}});
    }
    return {
        {u"has"_s, true},
        {u"value"_s, QString::number(latest.systolic) + u'/' + QString::number(latest.diastolic)},
        {u"classText"_s, Format::bpClass(int(latest.systolic), int(latest.diastolic))},
        {u"classColor"_s, pressureColor(latest.systolic, latest.diastolic)},
        {u"source"_s, latest.source},
        {u"when"_s, Format::fmtWhen(latest.measuredAt)},
        {u"earlier"_s, earlier}};
}

QVariantMap metricView(const VitalsMetric& metric, const AppLocalizations& t,
                       const LocaleFormat& format) {
    QVariantMap view{{u"label"_s, metric.label},
                     {u"unit"_s, metric.unit},
                     {u"icon"_s, glyphOf(metric.icon)},
                     {u"color"_s, metric.color},
                     {u"points"_s, pointViews(metric.points)},
                     {u"minSpan"_s, metric.minSpan},
                     {u"digits"_s, metric.digits},
                     {u"subtitle"_s, countLabel(qsizetype(metric.points.size()), t)},
                     {u"source"_s, metric.source.value_or(QString())},
                     {u"warning"_s, metric.warning.value_or(QString())},
                     {u"watchOnly"_s, metric.watchOnly}};
    // "value", "when" and "reading" exist only when there is a point; an empty series leaves these
    // keys out instead of setting them to empty text.
    if (!metric.points.empty()) {
        const BandPoint& latest = metric.points.back();
        view[u"value"_s] = Format::fmtNum(latest.avg, metric.digits);
        view[u"when"_s] = t.vsUltimaCand(Format::fmtWhen(latest.time));
        view[u"reading"_s] = format.number(latest.avg, 0, metric.digits) + u' ' + metric.unit +
                             u" · "_s + Format::fmtWhen(latest.time);
    }
    return view;
}

QVariantList eventViews(const VitalsData& data, const AppLocalizations& t) {
    std::vector<const HealthRecord*> events;
    for (const HealthRecord& record : data.events)
        events.push_back(&record);
    std::stable_sort(
        events.begin(), events.end(),
        [](const HealthRecord* a, const HealthRecord* b) { return a->start > b->start; });
    QVariantList views;
    // The limit applies after the sort, so the eight newest events remain.
    for (std::size_t i = 0; i < events.size() && i < 8; ++i)
        views.append(QVariantMap{{u"name"_s, describeEvent(*events[i], t)},
                                 {u"when"_s, Format::fmtWhen(events[i]->start)}});
    return views;
}

// A missing classification, or one that is not a string, is treated as NOT_SET and ends at the
// last return, like any unknown word.
QString rhythmWord(const HealthRecord& record, const AppLocalizations& t) {
    const boost::json::value* value = record.data.if_contains("classification");
    const QString classification =
        value && value->is_string()
            ? QString::fromUtf8(value->get_string().data(), qsizetype(value->get_string().size()))
            : u"NOT_SET"_s;
    if (classification == u"SINUS_RHYTHM")
        return t.vsRitmSinusal();
    if (classification == u"ATRIAL_FIBRILLATION")
        return t.vsFibrilatieAtriala();
    // The prefix is 13 characters long, so INCONCLUSIVE_POOR_READING leaves POOR_READING, which is
    // in the list. An unknown ending falls through to the unclassified word.
    if (classification.startsWith(u"INCONCLUSIVE_") &&
        QStringList{u"LOW_HEART_RATE"_s, u"HIGH_HEART_RATE"_s, u"POOR_READING"_s, u"OTHER"_s}
            .contains(classification.mid(13)))
        return u"neconcludent"_s;
    return u"neclasificat"_s;
}

} // namespace

QString countLabel(qsizetype n, const AppLocalizations& t) {
    return t.vsNMasuratori(int(n));
}

QString describeEvent(const HealthRecord& record, const AppLocalizations& t) {
    // Empty without a value, so the branches below can append it without checking. The irregular
    // rhythm leaves it out, and for afib_burden the value is a percentage, not a pulse.
    const QString bpm =
        record.value ? u" · "_s + Format::fmtNum(*record.value, 0) + u" bpm"_s : QString();
    if (record.kind == u"ecg")
        return t.hdEcg() + u" · "_s + rhythmWord(record, t) + bpm;
    if (record.kind == u"high_heart_rate_event")
        return t.hdHighHr() + bpm;
    if (record.kind == u"low_heart_rate_event")
        return t.hdLowHr() + bpm;
    if (record.kind == u"irregular_rhythm_event")
        return t.hdIrregular();
    if (record.kind == u"afib_burden")
        return t.hdAfib() + u' ' + Format::fmtNum(record.value.value_or(0), 1) + u" %"_s;
    return record.kind;
}

QVariantMap vitalsView(const VitalsData& data, const AppLocalizations& t) {
    const LocaleFormat format = LocaleFormat::current();
    QVariantList cards;
    QVariantList others;
    for (const VitalsMetric& metric : vitalsMetrics(data, t)) {
        // A chart card needs at least two points. A shorter series goes to the others or, if
        // listedAmongOthers declines it, is not shown at all.
        if (metric.points.size() >= 2)
            cards.append(metricView(metric, t, format));
        else if (listedAmongOthers(metric, data.connected))
            others.append(metricView(metric, t, format));
    }
    return {{u"heart"_s, heartView(data, t)},
            {u"pressure"_s, pressureView(data, t)},
            {u"metrics"_s, cards},
            {u"others"_s, others},
            {u"events"_s, eventViews(data, t)},
            {u"connected"_s, data.connected}};
}

} // namespace zivazivu
