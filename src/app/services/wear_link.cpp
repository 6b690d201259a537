/*
 * Holds the one WearLink, built on the first instance() call.
 */
#include "services/wear_link.h"

namespace zivazivu {

WearLink& WearLink::instance() {
    static WearLink shared;
    return shared;
}

} // namespace zivazivu
