// The hand-typed steps of one day: the number, within 1 to 200,000.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

// Blanks around are dropped and a sign is allowed; grouping and decimals are
// not numbers here.
std::optional<qint64> parseSteps(const QString& text);

} // namespace zivazivu
