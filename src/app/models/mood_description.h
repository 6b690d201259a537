// The one-line reading of a mood note: its label, the wellbeing dimension
// and the intensity its tags carry.
#pragma once

#include "models/mood_entry.h"

#include <QString>

#include <optional>

namespace zivazivu {

struct MoodDescription {
    QString label;
    std::optional<QString> dimension; // the dimension's label
    std::optional<int> intensity;     // 1 to 5

    // "Calm · emotional · 4/5"; the parts that exist.
    QString line() const;
};

// The dimension comes from a "dim:" tag, the intensity from an "int:" tag.
MoodDescription describeMood(const MoodEntry& note);

} // namespace zivazivu
