// Sorting by a date-time, each item's instant worked out once: comparing two
// local date-times converts both through the time zone's rules, which would
// otherwise happen at every comparison, and instantsOf converts few of them.
#pragma once

#include "features/medical_history/instant_keys.h"

#include <QDateTime>

#include <algorithm>
#include <utility>
#include <vector>

namespace zivazivu {

enum class TimeOrder { oldestFirst, newestFirst };

// Stable: items at the same instant keep their order.
template <class T, class Time>
void sortByInstant(std::vector<T>& items, Time time, TimeOrder order = TimeOrder::oldestFirst) {
    std::vector<QDateTime> times;
    times.reserve(items.size());
    for (const T& item : items)
        times.push_back(time(item));
    const std::vector<qint64> instants = instantsOf(times);
    std::vector<std::pair<qint64, std::size_t>> keyed;
    keyed.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keyed.emplace_back(instants[i], i);
    std::stable_sort(keyed.begin(), keyed.end(), [order](const auto& a, const auto& b) {
        return order == TimeOrder::oldestFirst ? a.first < b.first : a.first > b.first;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& [at, index] : keyed)
        sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

} // namespace zivazivu
