/*
 * Groups symptom notes by normalized name into one statistic per symptom, then adds those up per
 * body region. symptomStats turns the creation times into instants, collects note indexes under
 * each folded name and passes each group to statOf, which reads the notes and the instants through
 * the same indexes. regionStats is symptomStats followed by regionStatsFrom, so a caller that
 * already holds the statistics can call the second step alone.
 */
#include "features/medical_history/history_insights.h"

#include "features/medical_history/instant_keys.h"
#include "features/medical_history/instant_sort.h"
#include "features/medical_history/ordered_buckets.h"
#include "l10n/letter_case.h"

#include <QHash>

#include <algorithm>

namespace zivazivu {

namespace {

// `group` indexes `symptoms`, whose instants are given, in list order.
SymptomStat statOf(const std::vector<SymptomEntry>& symptoms, const std::vector<qint64>& instants,
                   std::vector<std::size_t> group) {
    // Oldest first, with list order kept between equal instants. The dates are later pushed in
    // this order, and symptomStats relies on dates.back() being the latest note.
    std::stable_sort(group.begin(), group.end(),
                     [&](std::size_t a, std::size_t b) { return instants[a] < instants[b]; });
    std::vector<const SymptomEntry*> entries;
    entries.reserve(group.size());
    for (const std::size_t i : group)
        entries.push_back(&symptoms[i]);
    // The most frequent written form; the first met of equally frequent ones.
    QStringList forms;
    QHash<QString, int> uses;
    for (const SymptomEntry* entry : entries) {
        const QString form = entry->name.trimmed();
        if (uses[form]++ == 0)
            forms.append(form);
    }
    // Needs a non-empty group. The strict comparison below keeps the earlier form on a tie: forms
    // used 2, 3 and 3 times give the second one.
    QString display = forms.first();
    for (const QString& form : forms) {
        if (uses[form] > uses[display])
            display = form;
    }

    SymptomStat stat;
    stat.name = capitalized(display);
    stat.count = int(entries.size());
    double sum = 0;
    int rated = 0;
    for (const SymptomEntry* entry : entries) {
        stat.dates.push_back(entry->createdAt);
        // A note without a severity counts towards the frequency but not the average: 4, none and
        // 8 give 12 / 2 = 6 with a count of 3.
        if (entry->severity) {
            sum += double(*entry->severity);
            ++rated;
        }
    }
    // With no rated note the average keeps its initial state instead of dividing by zero.
    if (rated > 0)
        stat.avgIntensity = sum / rated;
    stat.region = inferBodyRegion(display);
    return stat;
}

} // namespace

std::vector<SymptomStat> symptomStats(const std::vector<SymptomEntry>& symptoms) {
    // The whole list's instants at once: one symptom's notes alone lie too
    // far apart for instantsOf to spare conversions.
    std::vector<QDateTime> times;
    times.reserve(symptoms.size());
    for (const SymptomEntry& symptom : symptoms)
        times.push_back(symptom.createdAt);
    const std::vector<qint64> instants = instantsOf(times);

    OrderedBuckets<QString, std::size_t> groups;
    // A record writes the same few names over and over: each is folded once.
    QHash<QString, QString> keys;
    for (std::size_t i = 0; i < symptoms.size(); ++i) {
        const QString& name = symptoms[i].name;
        auto key = keys.constFind(name);
        if (key == keys.constEnd())
            key = keys.insert(name, normalizeSymptomName(name));
        // Stores the index, not the note, so that statOf can look up both the note and its
        // instant.
        groups.add(*key, i);
    }
    std::vector<SymptomStat> stats;
    stats.reserve(groups.buckets().size());
    // The move takes the indexes out of the buckets, so the groups must not be read after this
    // loop.
    for (auto& [key, group] : groups.buckets())
        stats.push_back(statOf(symptoms, instants, std::move(group)));
    // Most recent first, then (stable) the most frequent first.
    sortByInstant(
        stats, [](const SymptomStat& st) { return st.dates.back(); }, TimeOrder::newestFirst);
    // The count decides and recency only breaks ties, which needs a stable sort here. With A noted
    // 3 times, B 3 times but more recently, and C 5 times, the order is C, B, A.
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
        // Regions come out in the order in which the statistics first mention them. Two symptoms
        // of one region noted 4 and 3 times give a single entry of 7.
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
