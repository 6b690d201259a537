// A QSettings format that keeps the kind of each value (bool, number,
// string, list, map) the way a user-defaults store does; the INI format
// would read every value back as a string.
#pragma once

#include <QSettings>

namespace zivazivu {

QSettings::Format typedSettingsFormat();

} // namespace zivazivu
