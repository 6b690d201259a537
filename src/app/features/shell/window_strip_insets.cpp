/*
 * Keeps the two widths in one process-wide value behind static functions; as no signal tells of a
 * change, set has to run before QML reads them.
 */
#include "features/shell/window_strip_insets.h"

namespace zivazivu {
namespace {

struct Insets {
    double left = 0;
    double right = 0;
};

Insets& insets() {
    static Insets current;
    return current;
}

} // namespace

void WindowStripInsets::set(double left, double right) {
    insets() = {left, right};
}

double WindowStripInsets::left() {
    return insets().left;
}

double WindowStripInsets::right() {
    return insets().right;
}

} // namespace zivazivu

#include "moc_window_strip_insets.cpp"
