#include "features/medical_history/history_insights.h"

#include "features/medical_history/instant_sort.h"
#include "features/medical_history/ordered_buckets.h"
#include "widgets/text_format.h"

#include <QHash>

#include <algorithm>

namespace zivazivu {

namespace {

SymptomStat statOf(std::vector<const SymptomEntry*> entries) {
    sortByInstant(entries, [](const SymptomEntry* e) { return e->createdAt; });
    // The most frequent written form; the first met of equally frequent ones.
    QStringList forms;
    QHash<QString, int> uses;
    for (const SymptomEntry* entry : entries) {
        const QString form = entry->name.trimmed();
        if (uses[form]++ == 0)
            forms.append(form);
    }
    QString display = forms.first();
    for (const QString& form : forms) {
        if (uses[form] > uses[display])
            display = form;
    }

    SymptomStat stat;
    stat.name = capitalizeFirst(display);
    stat.count = int(entries.size());
    double sum = 0;
    int rated = 0;
    for (const SymptomEntry* entry : entries) {
        stat.dates.push_back(entry->createdAt);
        if (entry->severity) {
            sum += double(*entry->severity);
            ++rated;
        }
    }
    if (rated > 0)
        stat.avgIntensity = sum / rated;
    stat.region = inferBodyRegion(display);
    return stat;
}

} // namespace

std::vector<SymptomStat> symptomStats(const std::vector<SymptomEntry>& symptoms) {
    OrderedBuckets<QString, const SymptomEntry*> groups;
    // A record writes the same few names over and over: each is folded once.
    QHash<QString, QString> keys;
    for (const SymptomEntry& symptom : symptoms) {
        auto key = keys.constFind(symptom.name);
        if (key == keys.constEnd())
            key = keys.insert(symptom.name, normalizeSymptomName(symptom.name));
        groups.add(*key, &symptom);
    }
    std::vector<SymptomStat> stats;
    stats.reserve(groups.buckets().size());
    for (auto& [key, group] : groups.buckets())
        stats.push_back(statOf(std::move(group)));
    // Most recent first, then (stable) the most frequent first.
    sortByInstant(
        stats, [](const SymptomStat& st) { return st.dates.back(); }, TimeOrder::newestFirst);
    std::stable_sort(stats.begin(), stats.end(),
                     [](const SymptomStat& a, const SymptomStat& b) { return a.count > b.count; });
    return stats;
}

std::vector<RegionStat> regionStats(const std::vector<SymptomEntry>& symptoms) {
    return regionStatsFrom(symptomStats(symptoms));
}

std::vector<RegionStat> regionStatsFrom(const std::vector<SymptomStat>& stats) {
    std::vector<RegionStat> regions;
    for (const SymptomStat& stat : stats) {
        auto it = std::find_if(regions.begin(), regions.end(),
                               [&](const RegionStat& r) { return r.region == stat.region; });
        if (it == regions.end())
            regions.push_back({stat.region, stat.count});
        else
            it->count += stat.count;
    }
    return regions;
}

} // namespace zivazivu
