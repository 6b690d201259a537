/*
 * Passes QML's width questions on to the free functions of immunity_rules, so the breakpoints are
 * kept in one place.
 */
#include "features/immunity/immunity_layout.h"

#include "features/immunity/immunity_rules.h"

namespace zivazivu {

bool ImmunityLayout::twoColumns(double width) {
    return immunityTwoColumns(width);
}

int ImmunityLayout::signalColumns(double width) {
    // The qualifier reaches the free function; unqualified, the name would find this member and
    // the call would recurse without end.
    return zivazivu::signalColumns(width);
}

} // namespace zivazivu

#include "moc_immunity_layout.cpp"
