/*
 * Drives the desktop shell's state through startup, navigation, live changes and the way back, and
 * reads the outcome from its page list. The fixture replaces real time with a clock moved by hand
 * and the busy check with a flag, so prewarming and waiting refreshes happen when a test advances
 * the clock. In the page list, routes() follows the route table and builtOrder() the order of
 * building. The number at the end of a page key grows when that page is recreated, so #0 means the
 * page is still its first self.
 */
#include "features/shell/desktop_shell_state.h"
#include "features/shell/shell_routes.h"
#include "l10n/current_locale.h"
#include "mobile/pending_add.h"
#include "state/live_sync.h"

#include "support/manual_clock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;

namespace {

class DesktopShell : public ::testing::Test {
protected:
    DesktopShell() {
        // The clock goes in before any shell exists, so that the delays a shell starts are counted
        // on it.
        clock.install();
        PendingAdd::instance().reset();
    }

    // The route and the probe are set before start(). The probe reads the fixture's flag at each
    // call, so a test can change busy while the shell runs.
    std::unique_ptr<DesktopShellState> startOn(const QString& route) {
        auto shell = std::make_unique<DesktopShellState>();
        shell->setInitialRoute(route);
        shell->setBusyProbe([this] { return busy; });
        shell->start();
        return shell;
    }

    static void liveChange() { Q_EMIT LiveSync::instance().changed(); }

    // A fixture member outlives the shells, which are locals of the test bodies, so a shell can
    // still cancel its calls on the clock when it is destroyed.
    ManualClock clock;
    bool busy = false;
};

TEST_F(DesktopShell, PrewarmsTheOtherRoutesInTableOrderAfterADelaySkippingVisitedOnes) {
    auto shell = startOn(QStringLiteral("/home"));
    EXPECT_EQ(shell->pageList().builtOrder(), QStringList{"/home"});
    // The first page is prewarmed after 1200 ms and the following ones 350 ms apart; the steps of
    // 1199 and 349 ms stop just short of each.
    clock.advance(1199ms);
    EXPECT_EQ(shell->pageList().routes().size(), 1);
    clock.advance(1ms);
    EXPECT_EQ(shell->pageList().builtOrder(), (QStringList{"/home", "/reports"}));
    shell->navigate(QStringLiteral("/medical-history"));
    clock.advance(349ms);
    // Home, the prewarmed reports and the medical history just visited; the next prewarm is still
    // a millisecond away.
    EXPECT_EQ(shell->pageList().routes().size(), 3);
    clock.advance(1ms);
    // "/calendar" now, then "/medical-history" is skipped without a wait.
    EXPECT_EQ(shell->pageList().builtOrder().last(), "/calendar");
    clock.advance(350ms);
    EXPECT_EQ(shell->pageList().builtOrder().last(), "/symptoms");
    // Thirty more steps are enough to build the rest of the table, as the next line confirms.
    clock.advance(350ms * 30);
    EXPECT_EQ(shell->pageList().routes(), shell_routes::pageTable());
    EXPECT_FALSE(shell->prewarming());
    // Once the table is complete, no further call is scheduled.
    EXPECT_EQ(clock.pendingCalls(), 0u);
}

TEST_F(DesktopShell, AShellClosedWhilePrewarmingStopsIt) {
    auto shell = startOn(QStringLiteral("/home"));
    clock.advance(1200ms);
    shell.reset();
    EXPECT_EQ(clock.pendingCalls(), 0u);
    // A call left behind would run here against the destroyed shell.
    clock.advance(10s);
}

TEST_F(DesktopShell, ResolvesAliasesAndIgnoresRoutesOutsideTheTable) {
    auto shell = startOn(QStringLiteral("/personal-info"));
    EXPECT_EQ(shell->currentRoute(), "/profile");
    shell->navigate(QStringLiteral("/question"));
    EXPECT_EQ(shell->currentRoute(), "/chat");
    EXPECT_FALSE(shell->showsTopBar());
    shell->navigate(QStringLiteral("/mood-history"));
    EXPECT_EQ(shell->currentRoute(), "/mindfulness");
    shell->navigate(QStringLiteral("/activity-sleep"));
    EXPECT_EQ(shell->currentRoute(), "/activity");
    const QStringList before = shell->pageList().routes();
    // This route is neither an alias nor in the table, so both the page shown and the list of
    // built pages stay the same.
    shell->navigate(QStringLiteral("/family"));
    EXPECT_EQ(shell->currentRoute(), "/activity");
    EXPECT_EQ(shell->pageList().routes(), before);
}

TEST_F(DesktopShell, TheScrollFadeIsClampedAndResetByNavigation) {
    auto shell = startOn(QStringLiteral("/home"));
    shell->reportScroll(3);
    EXPECT_TRUE(shell->scrolled());
    // The fade stops at 8 however far the page is scrolled, and a negative offset, as in an
    // overscroll, counts as not scrolled.
    shell->reportScroll(120);
    EXPECT_EQ(shell->scrollFade(), 8);
    // Navigating to the route already shown resets the fade too.
    shell->navigate(QStringLiteral("/home"));
    EXPECT_EQ(shell->scrollFade(), 0);
    shell->reportScroll(-5);
    EXPECT_FALSE(shell->scrolled());
}

TEST_F(DesktopShell, ALiveChangeRecreatesThePageOnScreenAndDropsTheOthersButTheKeptOnes) {
    auto shell = startOn(QStringLiteral("/home"));
    // Lets prewarming finish first, so that the change finds background pages to drop.
    clock.advance(1200ms + 350ms * 30);
    shell->navigate(QStringLiteral("/documents"));
    liveChange();
    // Documents stays because it is on screen; chat, settings and profile are the kept pages.
    EXPECT_EQ(shell->pageList().routes(),
              (QStringList{"/documents", "/chat", "/settings", "/profile"}));
    EXPECT_EQ(shell->pageList().pageKey("/documents"), "/documents#1");
    liveChange();
    EXPECT_EQ(shell->pageList().pageKey("/documents"), "/documents#2");
    // The kept chat page went through both changes without being recreated.
    EXPECT_EQ(shell->pageList().pageKey("/chat"), "/chat#0");
}

// The pages in the background were built in the old language: they are
// built again on their next visit, the page shown stays as it is.
TEST_F(DesktopShell, ALanguageChangeDropsThePagesBuiltInTheOldOne) {
    auto shell = startOn(QStringLiteral("/home"));
    clock.advance(1200ms + 350ms * 30);
    shell->navigate(QStringLiteral("/settings"));
    CurrentLocale::set(QStringLiteral("de"), QStringLiteral("DE"));
    EXPECT_EQ(shell->pageList().routes(), (QStringList{"/chat", "/settings", "/profile"}));
    EXPECT_EQ(shell->pageList().pageKey("/settings"), "/settings#0");
    shell->navigate(QStringLiteral("/home"));
    EXPECT_TRUE(shell->pageList().contains(QStringLiteral("/home")));
    // The locale is shared by the whole process, so German must not stay set for the tests that
    // follow.
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
}

TEST_F(DesktopShell, ALiveChangeLeavesConditionsAndTheKeptPagesAsTheyAre) {
    for (const char* route : {"/conditions", "/settings"}) {
        auto shell = startOn(QString::fromLatin1(route));
        // Going to sleep and back leaves a background page, which shows that the change was
        // handled although the page on screen keeps its key.
        shell->navigate(QStringLiteral("/sleep"));
        shell->navigate(QString::fromLatin1(route));
        liveChange();
        EXPECT_EQ(shell->pageList().pageKey(QString::fromLatin1(route)),
                  QString::fromLatin1(route) + "#0");
        EXPECT_FALSE(shell->pageList().contains(QStringLiteral("/sleep")));
        EXPECT_FALSE(shell->pendingRefresh());
    }
}

TEST_F(DesktopShell, TheRefreshWaitsWhileTheUserIsBusyRecheckingEverySecond) {
    auto shell = startOn(QStringLiteral("/symptoms"));
    busy = true;
    liveChange();
    EXPECT_EQ(shell->pageList().pageKey("/symptoms"), "/symptoms#0");
    // Three rechecks pass in this time, and each finds the user busy.
    clock.advance(3s);
    EXPECT_EQ(shell->pageList().pageKey("/symptoms"), "/symptoms#0");
    busy = false;
    // Clearing the flag does not start the refresh by itself; it waits for the next recheck, a
    // full second after the last one.
    clock.advance(999ms);
    EXPECT_EQ(shell->pageList().pageKey("/symptoms"), "/symptoms#0");
    clock.advance(1ms);
    EXPECT_EQ(shell->pageList().pageKey("/symptoms"), "/symptoms#1");
    EXPECT_FALSE(shell->pendingRefresh());
}

TEST_F(DesktopShell, LeavingAPageWhoseRefreshWaitsDropsItInsteadOfRefreshingTheNewOne) {
    auto shell = startOn(QStringLiteral("/symptoms"));
    busy = true;
    liveChange();
    // The page is left while its refresh still waits. Vitals is first built after the change, so
    // it has nothing to refresh and must stay at #0.
    shell->navigate(QStringLiteral("/vitals"));
    busy = false;
    clock.advance(1s);
    EXPECT_FALSE(shell->pageList().contains(QStringLiteral("/symptoms")));
    EXPECT_EQ(shell->pageList().pageKey("/vitals"), "/vitals#0");
    EXPECT_FALSE(shell->pendingRefresh());
}

TEST_F(DesktopShell, BreadcrumbsAndSubtitlesFollowTheRoute) {
    auto shell = startOn(QStringLiteral("/devices"));
    EXPECT_EQ(shell->breadcrumb().size(), 3);
    EXPECT_EQ(shell->breadcrumb().first(), "Zivazivu");
    shell->navigate(QStringLiteral("/sleep"));
    EXPECT_EQ(shell->breadcrumb().size(), 2);
    EXPECT_TRUE(shell->subtitle().isEmpty());
}

// Back leads along the pages visited, newest first; a page of the settings
// page reached directly goes back to the settings page.
TEST_F(DesktopShell, GoesBackAlongThePagesVisitedAndFromASubPageToItsPage) {
    auto shell = startOn(QStringLiteral("/home"));
    EXPECT_FALSE(shell->canGoBack());
    EXPECT_FALSE(shell->showsBack());
    // With no history and no parent page, going back does nothing.
    shell->goBack();
    EXPECT_EQ(shell->currentRoute(), "/home");

    // Five requests add three steps: the second reminders is the page already shown, family is not
    // in the table, and mood-history resolves to mindfulness. Going back therefore gives
    // reminders, settings and home.
    for (const char* route : {"/settings", "/reminders", "/reminders", "/family", "/mood-history"})
        shell->navigate(QString::fromLatin1(route));
    EXPECT_EQ(shell->currentRoute(), "/mindfulness");
    // showsBack() is about sub-pages, not history: mindfulness does not show it although there are
    // pages to go back to.
    EXPECT_FALSE(shell->showsBack());
    EXPECT_TRUE(shell->canGoBack());
    const QStringList expected{"/reminders", "/settings", "/home"};
    for (const QString& route : expected) {
        shell->goBack();
        EXPECT_EQ(shell->currentRoute(), route);
    }
    EXPECT_FALSE(shell->canGoBack());

    // A case whose two routes are equal has no page above it, so no back control is expected and
    // going back stays put.
    struct Case {
        const char* route;
        const char* back;
    };
    for (const Case c : {Case{"/calendar-sync", "/settings"}, Case{"/profile", "/settings"},
                         Case{"/devices", "/settings"}, Case{"/sleep", "/sleep"}}) {
        auto direct = startOn(QString::fromLatin1(c.route));
        EXPECT_EQ(direct->showsBack(), QString::fromLatin1(c.route) != QString::fromLatin1(c.back))
            << c.route;
        direct->goBack();
        EXPECT_EQ(direct->currentRoute(), c.back) << c.route;
    }
}

// A long walk keeps the latest pages only.
TEST_F(DesktopShell, KeepsABoundedHistory) {
    auto shell = startOn(QStringLiteral("/home"));
    // Sleep and home alternate, so each step really changes the page and adds to the history, ten
    // times more than it may hold.
    for (int step = 0; step < DesktopShellState::kMaxHistory + 10; ++step)
        shell->navigate(step % 2 ? QStringLiteral("/home") : QStringLiteral("/sleep"));
    int backs = 0;
    // The limit allows one step beyond the maximum, so a history that is too long ends the loop
    // with a wrong count and fails below.
    while (shell->canGoBack() && backs <= DesktopShellState::kMaxHistory) {
        shell->goBack();
        ++backs;
    }
    EXPECT_EQ(backs, DesktopShellState::kMaxHistory);
}

} // namespace
