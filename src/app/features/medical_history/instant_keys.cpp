#include "features/medical_history/instant_keys.h"

#include "features/medical_history/instant_compare.h"

#include <algorithm>

namespace zivazivu {

namespace {

// A zone's offset never changes and changes back within a week while its
// daylight flag stays the same: in the zone database the shortest such pair
// is twelve days apart (Tucumán, June 2004). A run no longer than this whose
// two ends have one offset therefore has that offset throughout.
constexpr qint64 kRunMSecs = 7 * 24 * 3600 * 1000LL;

struct Local {
    qint64 wall;
    bool daylight;
    std::size_t index;
};

} // namespace

std::vector<qint64> instantsOf(const std::vector<QDateTime>& times) {
    std::vector<qint64> instants(times.size());
    std::vector<Local> local;
    local.reserve(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        const QDateTime& at = times[i];
        // Other specs carry their offset; an invalid one converts at once.
        if (at.timeSpec() == Qt::LocalTime && at.isValid())
            local.push_back({wallClockMSecs(at), at.isDaylightTime(), i});
        else
            instants[i] = at.toMSecsSinceEpoch();
    }
    std::sort(local.begin(), local.end(),
              [](const Local& a, const Local& b) { return a.wall < b.wall; });

    const auto convert = [&](const Local& item) {
        instants[item.index] = times[item.index].toMSecsSinceEpoch();
        return item.wall - instants[item.index];
    };
    // Consecutive runs share an end where they can, so that a dense list
    // converts about one date-time per run.
    bool converted = false; // local[begin] is, with this offset
    qint64 known = 0;
    for (std::size_t begin = 0; begin < local.size();) {
        std::size_t end = begin + 1;
        while (end < local.size() && local[end].daylight == local[begin].daylight &&
               local[end].wall - local[begin].wall < kRunMSecs)
            ++end;
        const qint64 first = converted ? known : convert(local[begin]);
        const qint64 last = end - begin == 1 ? first : convert(local[end - 1]);
        for (std::size_t i = begin + 1; i + 1 < end; ++i) {
            if (first == last)
                instants[local[i].index] = local[i].wall - first;
            else
                convert(local[i]);
        }
        if (end - begin > 1 && end < local.size() &&
            local[end].daylight == local[end - 1].daylight) {
            begin = end - 1;
            converted = true;
            known = last;
        } else {
            begin = end;
            converted = false;
        }
    }
    return instants;
}

} // namespace zivazivu
