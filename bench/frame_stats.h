// Order statistics of measured frame times.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zivazivu::bench {

// The value below which `share` (0 to 1) of the values lie; 0 for none.
inline double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

inline double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

} // namespace zivazivu::bench
