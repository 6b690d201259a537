// The local time zone as the C library keeps it. While TZ is unset, glibc
// reads the zone file's status anew at every local-time conversion (Qt
// converts through mktime and localtime_r), which made date-heavy views
// spend about half their time in stat calls. Naming the file in TZ keeps its
// rules loaded; `refresh` reads them again once the file changed.
#pragma once

#include <QString>

namespace zivazivu::LocalZone {

inline constexpr const char* kSystemZoneFile = "/etc/localtime";

// Names the zone file in TZ unless TZ is set already, in which case the
// user's zone stays; call first in main, before any thread starts.
void pin(const QString& zoneFile = QString::fromLatin1(kSystemZoneFile));

// When pin named the file and it has changed since (the system's zone was
// changed while the application ran), loads its rules again. Call on the UI
// thread, where the application becomes active.
void refresh();

} // namespace zivazivu::LocalZone
