/*
 * Checks where a route requested by a screen ends up. The attached object looks for a provider
 * among the item's ancestors; when it finds one, the request travels by signal to the shell state,
 * which resolves the alias and switches its page. Without a provider the route goes to the root
 * navigator as it was given.
 */
#include "features/shell/desktop_shell_state.h"
#include "mobile/desktop_navigation.h"
#include "mobile/glass_nav_scope.h"
#include "state/root_navigator.h"

#include "support/manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::ManualClock;

namespace {

TEST(DesktopNavigation, AScreenInsideTheShellSwitchesTheShellsPageThroughItsAlias) {
    ManualClock clock;
    clock.install();
    DesktopShellState shell;
    shell.setBusyProbe([] { return false; });
    shell.start();
    DesktopNavigation provider;
    QObject::connect(&provider, &DesktopNavigation::navigationRequested, &shell,
                     &DesktopShellState::navigate);
    // The button sits two levels below the provider, so the lookup has to climb past the page.
    QQuickItem page(&provider);
    QQuickItem button(&page);
    QSignalSpy pushed(&RootNavigator::instance(), &RootNavigator::pushRequested);
    DesktopNavigation::qmlAttachedProperties(&button)->navigateToRoute(
        QStringLiteral("/mood-history"));
    EXPECT_EQ(shell.currentRoute(), "/mindfulness");
    EXPECT_EQ(pushed.size(), 0);
    EXPECT_EQ(DesktopNavigation::maybeOf(&button), &provider);
}

TEST(DesktopNavigation, OutsideEveryShellTheRouteIsPushedByName) {
    QQuickItem alone;
    QSignalSpy pushed(&RootNavigator::instance(), &RootNavigator::pushRequested);
    auto* attached = DesktopNavigation::qmlAttachedProperties(&alone);
    EXPECT_FALSE(attached->available());
    attached->navigateToRoute(QStringLiteral("/mood-history"));
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed.first().first().toString(), "/mood-history");
}

TEST(GlassNavScope, KeepsTheBarsRoomWithoutASafeArea) {
    // With no item to ask, the inset is still 62 and not zero.
    EXPECT_EQ(GlassNavScope::insetOf(nullptr), 62);
}

} // namespace
