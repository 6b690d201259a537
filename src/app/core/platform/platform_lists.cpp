/*
 * Holds the one process-wide table of sources, empty until installed.
 */
#include "core/platform/platform_lists.h"

namespace zivazivu {

PlatformLists& PlatformLists::instance() {
    static PlatformLists lists;
    return lists;
}

} // namespace zivazivu
