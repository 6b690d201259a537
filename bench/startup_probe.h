// One timed launch of a program that logs the host's "first frame" line.
#pragma once

#include <QString>

namespace zivazivu::bench {

// The host's line for its window's first frame.
inline constexpr const char* kHostFirstFrame = "zivazivu.host.startup: first frame";
// The application's line for the first frame of a screen ("the login page").
QByteArray screenFirstFrame(const QString& screen);

// Milliseconds from launching `program` to the line `firstFrameLine` on its
// stderr; the program is killed then. It runs in the configuration folder
// `config`, or in a fresh one when that is empty. Throws std::runtime_error
// when it does not start, exits first, or takes over 30 s.
double timeToFirstFrame(const QString& program, const QByteArray& firstFrameLine,
                        const QString& config = {});

} // namespace zivazivu::bench
