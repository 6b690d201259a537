#include "features/medical_history/history_insights.h"

#include "features/medical_history/instant_compare.h"
#include "l10n/t.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace zivazivu {

namespace {

constexpr qint64 kWindowSeconds = 30 * 24 * 3600;

// Bounds as instants: a comparison of local date-times converts both
// through the time zone's rules, and an item far from every bound is not
// converted at all.
struct Windows {
    enum class Side { current, previous, neither };

    qint64 now;
    qint64 start;
    qint64 previousStart;

    explicit Windows(const QDateTime& at)
        : now(at.toMSecsSinceEpoch())
        , start(now - kWindowSeconds * 1000)
        , previousStart(now - 2 * kWindowSeconds * 1000) {}

    // The current window holds both its ends; the previous one its start
    // but not the current window's start.
    Side sideOf(const QDateTime& t) const {
        if (compareToInstant(t, previousStart) < 0 || compareToInstant(t, now) > 0)
            return Side::neither;
        return compareToInstant(t, start) < 0 ? Side::previous : Side::current;
    }
    bool current(const QDateTime& t) const { return sideOf(t) == Side::current; }
    bool beforeStart(const QDateTime& t) const { return compareToInstant(t, start) < 0; }
};

std::optional<double> mean(const std::vector<double>& values) {
    if (values.empty())
        return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// Mean of the current window minus that of the previous one, over the
// measured (above 0) values of one vital sign; none when a side has none.
// `sides` holds the window of each reading, worked out once for all signs.
std::optional<double> vitalsDiff(const std::vector<VitalsEntry>& vitals,
                                 const std::vector<Windows::Side>& sides,
                                 const std::function<double(const VitalsEntry&)>& select) {
    std::vector<double> current;
    std::vector<double> previous;
    for (std::size_t i = 0; i < vitals.size(); ++i) {
        const double value = select(vitals[i]);
        if (!(value > 0))
            continue;
        const Windows::Side side = sides[i];
        if (side == Windows::Side::current)
            current.push_back(value);
        else if (side == Windows::Side::previous)
            previous.push_back(value);
    }
    const auto a = mean(current);
    const auto b = mean(previous);
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

template <class Range, class Keep> int countIf(const Range& range, Keep keep) {
    return int(std::count_if(range.begin(), range.end(), keep));
}

// The key of QDateTime's order: an invalid date-time before every other.
qint64 orderKey(const QDateTime& t) {
    return t.isValid() ? t.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

// Whether `a` is not before `b` in that order; two local date-times whose
// wall clocks lie days apart are settled without converting either.
bool notBefore(const QDateTime& a, const QDateTime& b) {
    if (a.timeSpec() == Qt::LocalTime && b.timeSpec() == Qt::LocalTime && a.isValid() &&
        b.isValid()) {
        const qint64 gap = wallClockMSecs(a) - wallClockMSecs(b);
        if (gap > kWallClockMargin || gap < -kWallClockMargin)
            return gap > 0;
    }
    return orderKey(a) >= orderKey(b);
}

// In the person's unit, the change they would read on the weigh-in.
std::optional<ChangeItem> weightChange(const std::vector<BmiEntry>& weighIns, WeightUnit unit,
                                       const Windows& w) {
    // The latest of each side in time order, the later entry of equal times.
    const BmiEntry* lastCurrent = nullptr;
    const BmiEntry* lastBefore = nullptr;
    for (const BmiEntry& entry : weighIns) {
        const bool current = w.current(entry.createdAt);
        if (!current && !w.beforeStart(entry.createdAt))
            continue;
        const BmiEntry*& last = current ? lastCurrent : lastBefore;
        if (!last || notBefore(entry.createdAt, last->createdAt))
            last = &entry;
    }
    if (!lastCurrent || !lastBefore)
        return std::nullopt;
    const double d = toUnit(lastCurrent->weightKg - lastBefore->weightKg, unit);
    if (!(std::fabs(d) >= 0.1))
        return std::nullopt;
    return ChangeItem{T()->weight(), d, unitSuffix(unit), false};
}

std::optional<double> moodDiff(const std::vector<MoodEntry>& moods, const Windows& w) {
    std::vector<double> current;
    std::vector<double> previous;
    for (const MoodEntry& mood : moods) {
        if (!mood.score)
            continue;
        const Windows::Side side = w.sideOf(mood.createdAt);
        if (side == Windows::Side::current)
            current.push_back(double(*mood.score));
        else if (side == Windows::Side::previous)
            previous.push_back(double(*mood.score));
    }
    const auto a = mean(current);
    const auto b = mean(previous);
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

} // namespace

std::vector<ChangeItem> computeWhatChanged(const HistorySnapshot& s) {
    const Windows w(s.loadedAt);
    const auto t = T();
    std::vector<ChangeItem> rows;

    if (auto weight = weightChange(s.weighIns, s.weightUnit, w))
        rows.push_back(*weight);
    std::vector<Windows::Side> sides;
    sides.reserve(s.vitals.size());
    for (const VitalsEntry& v : s.vitals)
        sides.push_back(w.sideOf(v.measuredAt));
    const auto wholeVital = [&](const QString& label, const QString& unit, auto select) {
        if (const auto d = vitalsDiff(s.vitals, sides, select); d && std::fabs(*d) >= 1)
            rows.push_back({label, std::round(*d), unit, false});
    };
    wholeVital(t->heartRate(), QStringLiteral("bpm"),
               [](const VitalsEntry& v) { return double(v.pulse); });
    wholeVital(t->hiTensiuneSistolica(), QStringLiteral("mmHg"),
               [](const VitalsEntry& v) { return double(v.systolic); });
    if (const auto d = vitalsDiff(s.vitals, sides, [](const VitalsEntry& v) { return v.spo2; });
        d && std::fabs(*d) >= 0.5)
        rows.push_back({QStringLiteral("SpO₂"), *d, QStringLiteral("%"), false});

    int symptomsNow = 0;
    int symptomsBefore = 0;
    for (const SymptomEntry& e : s.symptoms) {
        const Windows::Side side = w.sideOf(e.createdAt);
        symptomsNow += side == Windows::Side::current;
        symptomsBefore += side == Windows::Side::previous;
    }
    if (symptomsNow != symptomsBefore)
        rows.push_back({t->hiSimptomeNotate(), double(symptomsNow - symptomsBefore), {}, true});

    const auto countRow = [&](const QString& label, int n) {
        if (n > 0)
            rows.push_back({label, double(n), {}, true});
    };
    countRow(t->hiRezultateDeAnalizeNoi(),
             countIf(s.labs, [&](const LabResult& r) { return w.current(r.createdAt); }));
    countRow(t->hiTratamenteIncepute(), countIf(s.medications, [&](const MedicationEntry& m) {
                 return m.startDate && w.current(*m.startDate);
             }));
    countRow(t->hiDocumenteNoi(), countIf(s.documents, [&](const MedicalDocumentEntry& d) {
                 return d.createdAt && w.current(*d.createdAt);
             }));

    if (const auto d = moodDiff(s.moods, w); d && std::fabs(*d) >= 0.5)
        rows.push_back({t->hiStareScorMediu(), *d, {}, false});
    return rows;
}

} // namespace zivazivu
