// Light or dark look of the window: forced by the application over the
// native channel, or following the system when not forced.
#pragma once

#include <QColor>

namespace zivazivu::host {

enum class Appearance { Light, Dark };

// The system's current appearance, read from the application palette.
Appearance systemAppearance();

// The window background colour of an appearance, which tints the veil.
QColor windowBackgroundColor(Appearance appearance);

} // namespace zivazivu::host
