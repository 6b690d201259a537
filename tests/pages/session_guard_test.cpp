#include "pages/session_guard.h"

#include "core/auth/firebase_auth_service.h"
#include "state/root_navigator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// A sign-out on a signed-in route returns to the login page; a guard whose
// route is not shown leaves the navigation to the route on top.
TEST(SessionGuard, ASignOutOnASignedInRouteReturnsToTheLoginPage) {
    for (const bool active : {true, false}) {
        SessionGuard guard;
        guard.setActive(active);
        QSignalSpy resets(&RootNavigator::instance(), &RootNavigator::resetRequested);

        Q_EMIT FirebaseAuthService::instance().signedOut();

        ASSERT_EQ(resets.size(), active ? 1 : 0) << "active " << active;
        if (active) {
            EXPECT_EQ(resets.at(0).at(0).toString(), QStringLiteral("/login"));
        }
    }
}

} // namespace
