/*
 * Trims and parses the text as a whole number, giving none for empty or out-of-range input.
 */
#include "features/activity/steps_entry.h"

namespace zivazivu {

std::optional<qint64> parseSteps(const QString& text) {
    bool number = false;
    const qint64 steps = text.trimmed().toLongLong(&number);
    if (!number || steps < 1 || steps > 200000)
        return std::nullopt;
    return steps;
}

} // namespace zivazivu
