/*
 * Builds the answer table with labels from the current localization, and matches a stored number
 * by scanning a freshly built table.
 */
#include "features/sleep/sleep_answers.h"

#include "l10n/t.h"
#include "theme/glyphs.h"

#include <cmath>

namespace zivazivu {

std::vector<SleepAnswer> kSleepAnswers() {
    const auto t = T();
    const Glyphs glyphs;
    return {
        {4, t->slqGreat(), glyphs.laugh, QColor(0xFB, 0xBF, 0x24)},
        {3, t->slqGood(), glyphs.smile, QColor(0x4A, 0xDE, 0x80)},
        {2, t->slqOkay(), glyphs.meh, QColor(0x93, 0xC5, 0xFD)},
        {1, t->slqBad(), glyphs.frown, QColor(0xF8, 0x71, 0x71)},
    };
}

std::optional<SleepAnswer> sleepAnswerFor(std::optional<double> value) {
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    // 3.4 rounds to 3 and finds the smile, 0.4 rounds to 0 and finds nothing.
    const double rounded = std::round(*value);
    for (SleepAnswer& answer : kSleepAnswers()) {
        if (double(answer.value) == rounded)
            return std::move(answer);
    }
    return std::nullopt;
}

} // namespace zivazivu
