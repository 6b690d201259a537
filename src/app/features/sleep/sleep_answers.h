// The four answers to "How did you sleep?", higher is better.
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct SleepAnswer {
    int value = 0;
    QString label; // in the current language
    QString icon;  // a Lucide glyph
    QColor color;
};

// Great, Good, So-so, Poorly; the labels read anew on every call.
std::vector<SleepAnswer> kSleepAnswers();

// The answer of the value rounded to the nearest integer; none for none or a
// value no answer has.
std::optional<SleepAnswer> sleepAnswerFor(std::optional<double> value);

constexpr int kFallbackSleepAnswer = 3;

} // namespace zivazivu
