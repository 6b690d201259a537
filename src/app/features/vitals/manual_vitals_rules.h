// The checks of a hand-typed set of vital signs and what is sent for it.
#pragma once

#include "models/vitals_entry.h"

#include <QString>

#include <optional>

namespace zivazivu {

class AppLocalizations;

struct TypedVitals {
    std::optional<double> systolic;
    std::optional<double> diastolic;
    std::optional<double> pulse;
    std::optional<double> spo2;
    std::optional<double> temperature;
    std::optional<double> glucose;
};

// Trimmed, "," read as ".", a real number; none for empty or unreadable text.
std::optional<double> parseTyped(const QString& text);

// The message of the last failing check; none when the values can be sent.
std::optional<QString> vitalsCheckMessage(const TypedVitals& values, const AppLocalizations& t);

// Pressure and pulse rounded half away from zero, the rest as typed, 0 when
// absent; measured now, by hand. Throws std::range_error for a value that
// no integer holds.
VitalsEntry typedEntry(const TypedVitals& values, const QDateTime& now);

// What the logging streak is told, from the typed (not the rounded) values.
QString vitalsStreakLabel(const TypedVitals& values, const AppLocalizations& t);

} // namespace zivazivu
