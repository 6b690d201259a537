// One timed launch of a program that logs the host's "first frame" line.
#pragma once

#include <QString>

namespace zivazivu::bench {

// Milliseconds from launching `program`, in a fresh configuration folder, to
// its "first frame" line on stderr; the program is killed then. Throws
// std::runtime_error when it does not start, exits first, or takes over 30 s.
double timeToFirstFrame(const QString& program);

} // namespace zivazivu::bench
