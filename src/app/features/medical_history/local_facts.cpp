/*
 * Condenses a history snapshot into short translated facts and groups lab results into per-code
 * series. localFacts walks the kinds of record in a fixed order and skips those that are empty,
 * adding to some a count of recent, ongoing or distinct entries. Recency is measured back from the
 * snapshot's loadedAt, not from the clock, so the same snapshot gives the same counts later.
 */
#include "features/medical_history/history_insights.h"

#include "features/medical_history/instant_compare.h"
#include "features/medical_history/instant_sort.h"
#include "features/medical_history/ordered_buckets.h"
#include "l10n/t.h"

#include <QSet>

#include <algorithm>

namespace zivazivu {

namespace {

// 182 days come to 15,724,800 seconds, which still fits the int arithmetic on the right.
constexpr qint64 kRecentSeconds = 182 * 24 * 3600;

template <class Range, class Keep> qsizetype countIf(const Range& range, Keep keep) {
    return std::count_if(range.begin(), range.end(), keep);
}

// The number of labSeriesByCode's groups, without copying and sorting them.
int markerCount(const std::vector<LabResult>& labs) {
    QSet<QString> codes;
    for (const LabResult& lab : labs)
        codes.insert(lab.code);
    return int(codes.size());
}

} // namespace

QStringList localFacts(const HistorySnapshot& s) {
    const QDateTime cutoff = s.loadedAt.addSecs(-kRecentSeconds);
    const qint64 bound = cutoff.toMSecsSinceEpoch();
    // QDateTime's order, whose invalid date-time comes before every other.
    const auto recent = [&](const QDateTime& at) {
        // An entry exactly at the cutoff counts as recent. If loadedAt is invalid, so is the
        // cutoff, and every entry counts; with a valid cutoff an undated entry does not.
        return !cutoff.isValid() || (at.isValid() && compareToInstant(at, bound) >= 0);
    };
    const auto t = T();
    QStringList facts;
    if (!s.symptoms.empty()) {
        const auto fresh =
            countIf(s.symptoms, [&](const SymptomEntry& e) { return recent(e.createdAt); });
        facts.append(t->hiFactSymptoms(int(s.symptoms.size()), QString::number(fresh)));
    }
    if (!s.vitals.empty()) {
        const auto fresh =
            countIf(s.vitals, [&](const VitalsEntry& e) { return recent(e.measuredAt); });
        facts.append(
            t->hiParametriiVitaliAuFostNotati(int(s.vitals.size()), QString::number(fresh)));
    }
    if (!s.weighIns.empty())
        facts.append(t->hiFactWeighIns(int(s.weighIns.size())));
    if (!s.medications.empty()) {
        const auto ongoing =
            countIf(s.medications, [](const MedicationEntry& m) { return m.isActive(); });
        facts.append(t->hiFactTreatments(int(s.medications.size()), QString::number(ongoing)));
    }
    if (!s.documents.empty())
        facts.append(t->hiFactDocuments(int(s.documents.size())));
    if (!s.labs.empty())
        facts.append(t->hiFactLabResults(int(s.labs.size()), QString::number(markerCount(s.labs))));
    if (const auto past = s.pastAppointments(); !past.empty())
        facts.append(t->hiFactAppointments(int(past.size())));
    return facts;
}

// Series appear in the order their codes are first met; only the results within each are sorted by
// time.
LabSeries labSeriesByCode(const std::vector<LabResult>& labs) {
    OrderedBuckets<QString, LabResult> byCode;
    for (const LabResult& lab : labs)
        byCode.add(lab.code, lab);
    // take() moves the buckets out, so byCode must not be used after this.
    LabSeries series = byCode.take();
    for (auto& [code, results] : series) {
        sortByInstant(results, [](const LabResult& r) { return r.measuredAt; });
    }
    return series;
}

} // namespace zivazivu
