/*
 * Keeps one process-wide object, made at first use and never deleted.
 */
#include "core/network/session_refusal.h"

namespace zivazivu {

SessionRefusal& SessionRefusal::instance() {
    static auto* refusal = new SessionRefusal();
    return *refusal;
}

} // namespace zivazivu

#include "moc_session_refusal.cpp"
