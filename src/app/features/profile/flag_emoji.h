// A country's flag as two regional indicator symbols, drawn by the emoji font.
#pragma once

#include <QString>

#include <optional>

namespace zivazivu {

// Empty unless the code is exactly two letters A to Z (either case).
QString flagEmoji(const std::optional<QString>& code);

} // namespace zivazivu
