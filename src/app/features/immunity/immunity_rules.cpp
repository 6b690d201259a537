/*
 * Turns the immune state into colours, verdict texts and plain numbers for the views to draw. The
 * functions keep no state and depend only on their arguments. Layers are addressed by their
 * position in rings.list(), and the tolerances, the warning colours and the cases of layerVerdict
 * all rely on that same order. Missing data gets its own result, such as grey, a separate text or
 * a fixed size, and divisors that can be 0 are tested before the division.
 */
#include "features/immunity/immunity_rules.h"

#include "features/immunity/immunity_texts.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <cmath>

namespace zivazivu {

// Paints a layer by its gap, of minus part: grey without data, the warning colour past the
// tolerance, green otherwise. Layer 2 tolerates 1, so 6 of 7 is green and 5 of 7 is a warning.
LayerColors LayerColors::of(ImmunityLevel level, const ImmunityRings& rings) {
    const QColor green(0x16A34A);
    const QColor amber(0xD97706);
    // An acute level turns the warnings red, except for layer 0, which stays amber at any level.
    const QColor warning = level == ImmunityLevel::acute ? QColor(0xE5484D) : amber;
    // How big a gap each layer tolerates, and its warning colour.
    const std::array<qint64, 5> tolerated{0, 0, 1, 1, 0};
    const std::array<QColor, 5> warnings{amber, warning, warning, warning, warning};
    const auto list = rings.list();
    LayerColors out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ImmunityRing& ring = list[i];
        // A gap past a whole number's range is a gap past any tolerance.
        qint64 gap = 0;
        // On overflow the builtin stores a wrapped gap that can read as negative and pass for
        // green. Testing of > part picks out the overflow that stands for a very large gap.
        const bool huge = __builtin_sub_overflow(ring.of, ring.part, &gap) && ring.of > ring.part;
        // No data is tested first, since a ring of 0 of 0 has a gap of 0 and would otherwise come
        // out green.
        out.colors[i] = ring.of == 0                 ? kNoDataGrey
                        : huge || gap > tolerated[i] ? warnings[i]
                                                     : green;
    }
    return out;
}

// The zero test avoids a division by zero. The result is not clamped, so a part above of gives
// more than 1.
double ringFraction(const ImmunityRing& ring) {
    return ring.of == 0 ? 0.0 : double(ring.part) / double(ring.of);
}

// Only the ring lookup uses the clamped index. The switch sees the index as given, so one outside
// 0-4 gets the medicines verdict of the default case.
QString layerVerdict(int index, const ImmunityData& data, const AppLocalizations& t) {
    const ImmunityRing ring = data.rings.list().at(std::size_t(std::clamp(index, 0, 4)));
    const int gap = int(ring.of - ring.part);
    switch (index) {
    case 0: {
        if (data.labs.items.empty())
            return t.imVerdictLabsNone();
        // Only the first item that is off is named, so the order of the list decides which one the
        // verdict shows.
        const auto off = std::find_if(data.labs.items.begin(), data.labs.items.end(),
                                      [](const ImmunityLab& lab) { return !lab.ok; });
        return off == data.labs.items.end() ? t.imVerdictLabsOk()
                                            : t.imVerdictLabsOff(labName(off->kind, t));
    }
    case 1:
        // Without watch data the text depends on whether this is the primary person, and the
        // ring's gap is not consulted.
        if (!data.watch.available)
            return data.watch.primary ? t.imVerdictWatchNone() : t.imVerdictWatchHolder();
        return gap == 0 ? t.imVerdictWatchOk() : t.imVerdictWatchOff(gap, int(ring.of));
    case 2:
        // A running episode takes precedence: its day number replaces the count of days with
        // symptoms.
        if (data.episode)
            return t.imVerdictRecoveryDay(int(data.episode->day));
        return gap == 0 ? t.imVerdictSymptomsNone() : t.imVerdictSymptomsDays(gap);
    case 3:
        // Has to come before the gap test, because an empty ring also has a gap of 0 and would
        // read as all well.
        if (ring.of == 0)
            return t.imVerdictStatesNone();
        return gap == 0 ? t.imVerdictStatesOk() : t.imVerdictStatesTense(gap);
    default:
        if (data.meds.empty())
            return t.imMedsNone();
        return data.meds.front().name + QStringLiteral(" \u00b7 ") +
               medCategoryLabel(data.meds.front().category, t);
    }
}

std::optional<QDateTime> latestLab(const ImmunityData& data) {
    std::optional<QDateTime> latest;
    for (const ImmunityLab& lab : data.labs.items)
        if (!latest || lab.measured_at >= *latest)
            latest = lab.measured_at;
    return latest;
}

RangeBarGeometry rangeBarGeometry(double value, std::optional<double> low,
                                  std::optional<double> high) {
    const double lo = low.value_or(0);
    const double hi = high.value_or(std::max(2 * lo, 1.2 * value));
    // Leaves room right of both the band and the value: 200 against a high limit of 100 gives
    // max(160, 230) = 230, which puts the marker near 0.87 instead of on the edge.
    const double top = std::max(1.6 * hi, 1.15 * value);
    // Written as a negation so that a top that is not a number returns here too, before anything
    // is divided by it.
    if (!(top > 0))
        return {};
    const auto at = [top](double number) { return std::clamp(number / top, 0.0, 1.0); };
    return {at(lo), at(hi), at(value)};
}

// A recovery without bounce days counts as 0. A largest bounce of 20 gives a scale of 22, while 10
// would give 12 and is raised to 18.
double recoveryScaleDays(const std::vector<PastRecovery>& past) {
    qint64 largest = 0;
    for (const PastRecovery& recovery : past)
        largest = std::max(largest, recovery.bounce_days.value_or(0));
    return std::max(double(largest) + 2, 18.0);
}

double recoveryProgress(const ImmunityEpisode& episode, std::optional<qint64> recoveryUsual) {
    // The episode's own usual length wins over the general one: day 3 of a usual 10 fills 0.3.
    const std::optional<qint64> usual = episode.usual_days ? episode.usual_days : recoveryUsual;
    if (!usual)
        return 0.15;
    if (*usual <= 0)
        return 1.0;
    return std::clamp(double(episode.day) / double(*usual), 0.0, 1.0);
}

// A supplement fills with the days taken out of 7. A microbiome recovery fills as its tail runs
// out of 14 days: 7 left gives 0.5, and a missing tail counts as 0 left, a full bar.
std::optional<double> medProgress(const ImmunityMed& med) {
    if (med.effect == u"supplement")
        return std::clamp(double(med.days_taken_7) / 7.0, 0.0, 1.0);
    if (med.effect == u"microbiome_recovery")
        return std::clamp(1.0 - double(med.tail_days_left.value_or(0)) / 14.0, 0.0, 1.0);
    return std::nullopt;
}

// An answered step of 0 has height 0, so the fixed 10 keeps a day without an answer distinct from
// it. Step 3 gives 42.
double stressBarHeight(std::optional<qint64> stress) {
    if (!stress)
        return 10;
    return std::clamp(double(*stress) * 70.0 / 5.0, 0.0, 70.0);
}

bool immunityTwoColumns(double width) {
    return width >= 900;
}

int signalColumns(double width) {
    return width >= 640 ? 4 : 2;
}

} // namespace zivazivu
