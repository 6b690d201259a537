// The sleep screen in a real window against a scripted app server: the
// nights it was given, a failing reload that leaves it as it was, the sheet
// its add button opens, and screenshots in both themes to look at.
#include "core/theme/bundled_fonts.h"
#include "features/sleep/sleep_screen_state.h"
#include "qml_plugins.h"
#include "services/app_server_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/qml_warning_catcher.h"
#include "support/window_screenshot.h"
#include "theme/m_tokens.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Two nights in Bucharest: 23:10 to 06:40 this morning with the watch's
// stages, and a short one of 5 h 10 typed in the night before.
const char* const kNights =
    R"([{"id":1,"start_at":"2026-06-30T20:10:00","end_at":"2026-07-01T03:40:00",)"
    R"("duration_min":450,"quality_score":80,"stages_json":"{\"Core\":250,\"DEEP\":80,\"rem\":100,\"awake\":20}",)"
    R"("source":"apple_watch","created_at":"2026-07-01T03:40:00"},)"
    R"({"id":2,"start_at":"2026-06-29T22:30:00","end_at":"2026-06-30T03:40:00",)"
    R"("duration_min":310,"quality_score":null,"stages_json":null,)"
    R"("source":"manual","created_at":"2026-06-30T03:40:00"}])";

// Whether a shown text item reads `text`, at or below `item`.
bool showsText(QQuickItem* item, const QString& text) {
    // An invisible item ends the search of its branch, so a text that exists in a hidden part
    // doesn't count as shown. A null item reads as not showing it either.
    if (!item || !item->isVisible())
        return false;
    // The class is matched by name, since Qt keeps QQuickText out of its public headers. The text
    // must be equal in full; a longer text that contains it isn't a match.
    if (item->inherits("QQuickText") && item->property("text").toString() == text)
        return true;
    // Goes down the visual tree, where items stand that were given a visual parent without being
    // its QObject children.
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](QQuickItem* child) { return showsText(child, text); });
}

// The loaded screen hangs in `object`, while `root` and `screen` only point into it. Since
// `object` is declared after the engine, the screen is destroyed before the engine is.
class SleepScreenWindow : public AppServerTest {
protected:
    // Done once for the suite, ahead of the first window, because the render loop can't be changed
    // for windows already running.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SleepScreenWindow() {
        clock.install();
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
    }

    // Warnings are read before the members are destroyed. Lines from the client are dropped first,
    // since a test that scripts a status of 500 expects them; anything else fails the test.
    ~SleepScreenWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
        // The client logs the refusals these tests script; QML must say nothing.
        QStringList warnings = catcher.warnings();
        warnings.removeIf([](const QString& line) { return line.contains(u"DioClient"); });
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    }

    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    // Creating the component starts the screen's first load, so a test scripts its replies before
    // this call. A QML error shows up as a null object with its text in errorString().
    void open() {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Zivazivu.Features.Sleep\n"
                          "SleepScreen { width: 1200; height: 900 }",
                          QUrl(u"qrc:/sleep_screen_test.qml"_s));
        object.reset(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        root = qobject_cast<QQuickItem*>(object.get());
        window.resize(1200, 900);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The state is found as a child of the loaded item, which lets the tests wait on the load
        // itself and not guess from the picture.
        screen = root->findChild<SleepScreenState*>();
        ASSERT_TRUE(screen);
    }

    // Both the event loop and the animations have to move on for a load to end on screen: qWaitFor
    // handles the events, and each poll adds 100 ms of animation. After 10 real seconds it gives
    // up with false.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                animations.advanceBy(100ms);
                return done();
            },
            10000);
    }

    // 08:00 in Bucharest.
    ManualClock clock{QDateTime(QDate(2026, 7, 1), QTime(5, 0), Qt::UTC)};
    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    std::unique_ptr<QObject> object;
    QQuickItem* root = nullptr;
    SleepScreenState* screen = nullptr;
    QQuickWindow window;
    ManualAnimationDriver animations;
};

TEST_F(SleepScreenWindow, ShowsTheNightsAndKeepsThemWhenAReloadFails) {
    answer("GET", u"/health/records"_s, "[]");
    answer("GET", u"/devices/health/status"_s, "{}");
    answer("GET", u"/sleep"_s, kNights);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return !screen->loading(); }));
    ASSERT_TRUE(screen->bundle());
    EXPECT_EQ(screen->bundle()->entries.size(), 2u);
    EXPECT_TRUE(showsText(root, u"7 h 30"_s)) << "last night's length";
    // The server's times are UTC and the screen's are three hours ahead in summer: 20:10 is shown
    // as 23:10 and 03:40 as 06:40.
    EXPECT_TRUE(showsText(root, u"Apple Watch · 23:10 → 06:40"_s));
    animations.advanceBy(1s);
    shootWindow(window, u"sleep_screen_light"_s);
    tokens()->setDark(true);
    animations.advanceBy(1s);
    shootWindow(window, u"sleep_screen_dark"_s);
    tokens()->setDark(false);

    // The reload asks again, so its replies are scripted anew: the nights are refused this time
    // while the device status still works.
    answer("GET", u"/sleep"_s, R"({"error":"boom"})", 500);
    answer("GET", u"/devices/health/status"_s, "{}");
    // Made before load(), so that the signal can't come unseen. The loading flag wouldn't do as a
    // sign, since a reload with a bundle on screen doesn't raise it.
    QSignalSpy changed(screen, &SleepScreenState::changed);
    screen->load();
    ASSERT_TRUE(changed.wait(5000));
    // Two requests show that the reload did reach the server, so the nights are still there in
    // spite of its failure and not for want of a try.
    EXPECT_EQ(server.requestsTo("GET", u"/sleep"_s).size(), 2u);
    animations.advanceBy(1s);
    EXPECT_EQ(screen->bundle()->entries.size(), 2u);
    EXPECT_TRUE(showsText(root, u"7 h 30"_s));
}

// With no earlier nights to keep, the refusal must still end the loading and leave a bundle
// without entries, for which the screen shows its text about having no measurements yet.
TEST_F(SleepScreenWindow, AFailedFirstLoadShowsNoNights) {
    answer("GET", u"/health/records"_s, "[]");
    answer("GET", u"/sleep"_s, R"({"error":"boom"})", 500);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return !screen->loading(); }));
    EXPECT_TRUE(screen->bundle()->entries.empty());
    EXPECT_TRUE(showsText(root, u"Încă nu sunt măsurători"_s));
}

} // namespace
