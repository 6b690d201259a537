/*
 * Finds the shell above an element by walking the visual tree at each call, and signals it about
 * routes and scroll offsets. With no shell above, a route goes to the root navigator and a scroll
 * report is dropped.
 */
#include "mobile/desktop_navigation.h"

#include "mobile/item_ancestry.h"
#include "state/root_navigator.h"

namespace zivazivu {

// The owner is also the QObject parent, so the attached object is deleted with it and does not
// outlive m_owner.
DesktopNavigationAttached::DesktopNavigationAttached(QObject* owner)
    : QObject(owner)
    , m_owner(owner) {}

bool DesktopNavigationAttached::available() const {
    return DesktopNavigation::maybeOf(m_owner) != nullptr;
}

void DesktopNavigationAttached::navigateToRoute(const QString& route) const {
    DesktopNavigation::navigateToRoute(m_owner, route);
}

void DesktopNavigationAttached::reportScroll(double offset) const {
    if (DesktopNavigation* provider = DesktopNavigation::maybeOf(m_owner))
        Q_EMIT provider->scrollReported(offset);
}

DesktopNavigation* DesktopNavigation::maybeOf(const QObject* from) {
    return nearestAncestor<DesktopNavigation>(from);
}

void DesktopNavigation::navigateToRoute(const QObject* from, const QString& route) {
    if (DesktopNavigation* provider = maybeOf(from))
        Q_EMIT provider->navigationRequested(route);
    else
        RootNavigator::instance().push(route);
}

DesktopNavigationAttached* DesktopNavigation::qmlAttachedProperties(QObject* owner) {
    return new DesktopNavigationAttached(owner);
}

} // namespace zivazivu

#include "moc_desktop_navigation.cpp"
