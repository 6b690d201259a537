/*
 * Builds the symptom list, the figure's tints and the caption in one pass over the statistics, so
 * that all three agree on the selected region. The model keeps the whole result in extra_ for its
 * own getters and returns only the section part to the base class. A tap or a change of side
 * alters the selection and calls rebuild(), which composes everything again.
 */
#include "features/medical_history/record_sections/symptoms_section_model.h"

#include "features/medical_history/body_figure/figure.h"
#include "features/medical_history/clinical_theme.h"
#include "features/medical_history/history_insights.h"
#include "l10n/t.h"

#include <algorithm>

namespace zivazivu {

SymptomsView symptomsView(const std::vector<SymptomStat>& stats, std::optional<BodyRegion> selected,
                          const QDateTime& loadedAt) {
    const auto t = T();
    SymptomsView view;
    view.section.emptyText = t->ssNuExistaSimptomeNotate();
    view.section.emptyAction = t->ssNoteazaSimptom();
    view.caption = t->ssAtingeOZonaACorpului();
    if (stats.empty())
        return view;

    const std::vector<RegionStat> regions = regionStatsFrom(stats);
    // Starting at 1 keeps the division below from ever being by zero. Skin and general count
    // towards the peak although they get no tint: with general at 8 and a drawn region at 4, that
    // region is tinted 0.5.
    int peak = 1;
    for (const RegionStat& r : regions)
        peak = std::max(peak, r.count);
    for (const RegionStat& r : regions) {
        if (r.region != BodyRegion::skin && r.region != BodyRegion::general)
            view.tint[r.region] = double(r.count) / peak;
    }

    const auto labels = kBodyRegionLabels();
    // Counts every symptom, whatever the filter and the row limit, so a region without matches
    // doesn't bring up the empty state.
    view.section.count = int(stats.size());
    view.section.actionable = true;
    for (const SymptomStat& stat : stats) {
        if (selected && stat.region != *selected)
            continue;
        // Checked after the filter, so up to eight matching symptoms show even when they stand far
        // down the list.
        if (view.section.rows.size() == 8)
            break;
        SectionRow row;
        row.title = stat.name;
        // Needs at least one date, with the newest at the end. The time is made local first, so
        // that the day is the user's.
        row.subtitle = t->ssP1UltimaDataP2(
            QString::number(stat.count), fmtAgo(stat.dates.back().toLocalTime().date(), loadedAt));
        const QString label = labels.value(stat.region);
        if (stat.region != BodyRegion::skin && stat.region != BodyRegion::general &&
            !label.isEmpty())
            row.subtitle += QStringLiteral(" · ") + label;
        row.value = stat.avgIntensity;
        view.section.rows.push_back(row);
    }
    // Marked after the loop, since the filter and the limit decide which row ends the list.
    if (!view.section.rows.empty())
        view.section.rows.back().last = true;

    if (selected) {
        const auto stat = std::find_if(regions.begin(), regions.end(),
                                       [&](const RegionStat& r) { return r.region == *selected; });
        // A selected region without symptoms isn't among the statistics, so the caption stays the
        // hint to tap.
        if (stat != regions.end()) {
            view.caption =
                labels.value(*selected) + QStringLiteral(" · ") + QString::number(stat->count);
            view.regionCaption = true;
        }
    }
    return view;
}

QString SymptomsSectionModel::selectedRegion() const {
    return selected_ ? bodyRegionName(*selected_) : QString();
}

QVariantMap SymptomsSectionModel::intensities() const {
    QVariantMap map;
    for (auto it = extra_.tint.cbegin(); it != extra_.tint.cend(); ++it)
        map.insert(bodyRegionName(it.key()), it.value());
    return map;
}

void SymptomsSectionModel::showSide(bool back) {
    back_ = back;
    selected_.reset();
    // compose() doesn't read back_; the rebuild drops the filter from the rows and sends the
    // changed signal that back_ relies on.
    rebuild();
}

void SymptomsSectionModel::select(const QString& region) {
    selected_ = bodyRegionFromName(region);
    rebuild();
}

ListSection SymptomsSectionModel::compose(const HistorySnapshot& snapshot) const {
    // Stored during a const call, hence mutable. The base signals after compose() returns, so the
    // getters then read this same result.
    extra_ = symptomsView(insights().symptoms, selected_, snapshot.loadedAt);
    return extra_.section;
}

} // namespace zivazivu

#include "moc_symptoms_section_model.cpp"
