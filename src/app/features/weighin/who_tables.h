// The WHO growth percentiles by completed month, compiled in: weight to
// month 120, height and body-mass index to month 228.
#pragma once

#include <array>

namespace zivazivu {

struct GrowthRow {
    double p3 = 0;
    double p15 = 0;
    double p50 = 0;
    double p85 = 0;
    double p97 = 0;

    friend bool operator==(const GrowthRow&, const GrowthRow&) = default;
};

extern const std::array<GrowthRow, 121> kWhoWeightBoys;
extern const std::array<GrowthRow, 121> kWhoWeightGirls;
extern const std::array<GrowthRow, 229> kWhoHeightBoys;
extern const std::array<GrowthRow, 229> kWhoHeightGirls;
extern const std::array<GrowthRow, 229> kWhoBmiBoys;
extern const std::array<GrowthRow, 229> kWhoBmiGirls;

} // namespace zivazivu
