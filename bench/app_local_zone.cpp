// The application names the zone file in TZ before anything else runs (see
// the host's main); the benchmarks convert local times as it does.
#include "core/local_zone.h"

namespace {

const bool kPinned = [] {
    zivazivu::LocalZone::pin();
    return true;
}();

} // namespace
