// The local time zone as the C library keeps it. While TZ is unset, glibc
// reads the zone file's status anew at every local-time conversion (Qt
// converts through mktime and localtime_r), which made date-heavy views
// spend about half their time in stat calls. Naming the file in TZ keeps its
// rules loaded. TZ is written once, before any thread starts: the C
// library's environment is not safe to change while other threads read it,
// so a zone changed while the application runs holds from its next start,
// and `moved` tells when that is.
#pragma once

#include <QString>

namespace zivazivu::LocalZone {

inline constexpr const char* kSystemZoneFile = "/etc/localtime";

// Names the zone file in TZ unless TZ is set already, in which case the
// user's zone stays; call first in main, before any thread starts.
void pin(const QString& zoneFile = QString::fromLatin1(kSystemZoneFile));

// Whether the file pin named holds another zone than the one whose rules
// were read (the system's zone was changed while the application ran);
// false when pin named none.
bool moved();

} // namespace zivazivu::LocalZone
