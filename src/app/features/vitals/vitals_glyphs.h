// The icon-font glyphs of the vitals dashboard (the shipped Lucide font).
#pragma once

#include <QString>

namespace zivazivu::VitalsGlyphs {

inline const QString air = QStringLiteral("\ue1b0");
inline const QString waves = QStringLiteral("\ue283");
inline const QString waterDrop = QStringLiteral("\ue0b4");
inline const QString thermostat = QStringLiteral("\ue186");
inline const QString running = QStringLiteral("\ue3b9");
inline const QString heartMonitor = QStringLiteral("\ue36e");
inline const QString bedtime = QStringLiteral("\ue2c1");
inline const QString hearing = QStringLiteral("\ue382");
inline const QString heart = QStringLiteral("\ue0f2");

} // namespace zivazivu::VitalsGlyphs
