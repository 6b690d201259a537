// The CPU time of every thread of this process, the software rasteriser's
// among them: a frame's work that the machine's load moves far less than
// the frame's time.
#pragma once

#include <ctime>

namespace zivazivu::bench {

inline double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace zivazivu::bench
