#include "mobile/glass_nav_scope.h"

namespace zivazivu {

// A desktop window has no bottom safe area.
double GlassNavScope::insetOf(QQuickItem*) {
    return kBarInset;
}

} // namespace zivazivu

#include "moc_glass_nav_scope.cpp"
