#include "pages/window_close_guard.h"

#include "core/network/pending_writes.h"
#include "support/manual_clock.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;

namespace {

class WindowCloseGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock.install();
        window.resize(200, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        WindowCloseGuard::instance().guard(window);
    }

    ManualClock clock;
    QQuickWindow window;
};

// A close waits for the writes in flight, and goes once they end, once its
// longest wait is over, or when asked again.
TEST_F(WindowCloseGuardTest, AClosingWindowWaitsForTheWritesInFlight) {
    struct Case {
        const char* name;
        bool writing;
        std::function<void(QQuickWindow&)> ask;
        std::function<void(std::optional<PendingWrites::Hold>&, ManualClock&, QQuickWindow&)> then;
        bool waitedFirst;
    } cases[] = {
        {"nothing in flight", false, [](QQuickWindow& w) { w.close(); }, {}, false},
        {"the write ends", true, [](QQuickWindow& w) { w.close(); },
         [](auto& write, ManualClock&, QQuickWindow&) { write.reset(); }, true},
        {"the longest wait passes", true, [](QQuickWindow& w) { w.close(); },
         [](auto&, ManualClock& clock, QQuickWindow& w) {
             clock.advance(WindowCloseGuard::kLongestWait - 1ms);
             EXPECT_TRUE(w.isVisible()) << "closed before its longest wait";
             clock.advance(1ms);
         },
         true},
        {"a second close", true, [](QQuickWindow& w) { w.close(); },
         [](auto&, ManualClock&, QQuickWindow& w) { w.close(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.show();
        WindowCloseGuard::instance().guard(window);
        std::optional<PendingWrites::Hold> write;
        if (c.writing)
            write.emplace();

        c.ask(window);
        EXPECT_EQ(window.isVisible(), c.waitedFirst);
        EXPECT_EQ(WindowCloseGuard::instance().waiting(), c.waitedFirst);
        if (c.then)
            c.then(write, clock, window);
        EXPECT_FALSE(window.isVisible());
    }
}

// Ctrl+Q and TERM quit the application, which closes the window first: the
// quit waits as a close does. A quit does something only in the event loop.
TEST_F(WindowCloseGuardTest, AQuitWaitsForTheWritesInFlight) {
    std::optional<PendingWrites::Hold> write;
    write.emplace();
    bool openWhileWriting = false;
    bool closedAfter = false;
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QTimer::singleShot(0, [&] {
        openWhileWriting = window.isVisible() && WindowCloseGuard::instance().waiting();
        write.reset();
        closedAfter = !window.isVisible();
        QCoreApplication::exit(0);
    });
    // Only a safety net: the checks above end the loop at once.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCoreApplication::exec();
    EXPECT_TRUE(openWhileWriting);
    EXPECT_TRUE(closedAfter);
}

} // namespace
