// One timed launch of a program that logs the host's "first frame" line.
#pragma once

#include <QString>

namespace zivazivu::bench {

// The host's line for its window's first frame.
inline constexpr const char* kHostFirstFrame = "zivazivu.host.startup: first frame";
// The application's line for the first frame of the login page.
inline constexpr const char* kLoginFirstFrame = "zivazivu.startup: first frame of the login page";

// Milliseconds from launching `program`, in a fresh configuration folder, to
// the line `firstFrameLine` on its stderr; the program is killed then. Throws
// std::runtime_error when it does not start, exits first, or takes over 30 s.
double timeToFirstFrame(const QString& program, const QByteArray& firstFrameLine);

} // namespace zivazivu::bench
