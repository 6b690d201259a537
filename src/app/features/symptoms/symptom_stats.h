// The statistics card of the symptom notes: the last 7 × 24 hours, the
// most frequent name over every note given and the mean intensity of the
// last 30 × 24 hours.
#pragma once

#include "models/symptom_entry.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct SymptomStats {
    int weekCount = 0;
    // As first written, trimmed; ties go to the name met first.
    std::optional<QString> topName;
    int topCount = 0;
    std::optional<double> monthAverage;
    std::optional<QDateTime> lastAt;

    static SymptomStats of(const std::vector<SymptomEntry>& notes, const QDateTime& now);
};

} // namespace zivazivu
