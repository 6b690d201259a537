// Copies what the user hands on but nobody else should keep: a share link,
// the emergency link, a report's text. Clipboard managers are told it is a
// secret (they keep no history of it), and a minute later the clipboard is
// emptied if it still holds it.
#pragma once

#include <QString>

#include <chrono>

namespace zivazivu::SecretClipboard {

inline constexpr std::chrono::seconds kHeldFor{60};

void copy(const QString& text);

} // namespace zivazivu::SecretClipboard
