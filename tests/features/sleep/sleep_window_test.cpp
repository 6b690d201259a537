// The sleep screen and its morning check-in card in real windows against a
// scripted app server: the nights the screen is given, a failing load that
// leaves it as it was, the home page's transient card in the morning, the
// card's arrangement and moon by width, and screenshots in both themes to
// look at.
#include "core/theme/bundled_fonts.h"
#include "features/sleep/sleep_checkin_card_state.h"
#include "features/sleep/sleep_screen_state.h"
#include "features/sleep/sleep_sky_painter.h"
#include "qml_plugins.h"
#include "services/app_server_fixture.h"
#include "services/sleep_checkin_api.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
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

// The reply scripted for the check-in's POST. Its value of 3 fits the tap on answer3, and its
// start is the fixture clock's own 05:00 UTC.
const char* const kCreated =
    R"({"id":9,"kind":"sleep_quality","start_at":"2026-07-01T05:00:00","value":3,)"
    R"("data":{"scale":4},"source":"manual"})";

// Two nights in Bucharest: 23:10 to 06:40 this morning with the watch's
// stages, and a short one of 5 h 10 typed in the night before.
const char* const kNights =
    R"([{"id":1,"start_at":"2026-06-30T20:10:00","end_at":"2026-07-01T03:40:00",)"
    R"("duration_min":450,"quality_score":80,"stages_json":"{\"Core\":250,\"DEEP\":80,\"rem\":100,\"awake\":20}",)"
    R"("source":"apple_watch","created_at":"2026-07-01T03:40:00"},)"
    R"({"id":2,"start_at":"2026-06-29T22:30:00","end_at":"2026-06-30T03:40:00",)"
    R"("duration_min":310,"quality_score":null,"stages_json":null,)"
    R"("source":"manual","created_at":"2026-06-30T03:40:00"}])";

// Shared stage for the window tests: one engine, one window, a clock and an animation driver that
// move only when told to. Network replies still arrive through the real event loop, so a test
// scripts its answers, opens its QML and then waits with settleUntil().
class SleepWindow : public AppServerTest {
protected:
    // Runs before the suite's first fixture is built, and so before that fixture's QQuickWindow
    // member exists.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    SleepWindow() {
        clock.install();
        loadBundledFonts();
        engine.addImportPath(u"qrc:/"_s);
    }

    // The check sits in the destructor so that it also runs for a test that an ASSERT ended early.
    // The engine and the catcher can still be used here, because members are destroyed only after
    // this body.
    ~SleepWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
        // The client logs the refusals these tests script; QML must say nothing.
        QStringList warnings = catcher.warnings();
        warnings.removeIf([](const QString& line) { return line.contains(u"DioClient"); });
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    }

    // Asks the engine for its own singleton, so the theme switched here is the one the QML under
    // test reads.
    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    // Creates the QML, hangs it in the window and waits until the window is exposed. A failing
    // ASSERT returns only from this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void open(const QByteArray& qml, int width, int height) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Zivazivu.Features.Sleep\n" + qml,
                          QUrl(u"qrc:/sleep_window_test.qml"_s));
        object.reset(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        root = qobject_cast<QQuickItem*>(object.get());
        window.resize(width, height);
        // The visual parent puts the item into the window's scene, without which it would not be
        // drawn or clicked. Ownership stays with object.
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Returns null for an item that is hidden as well as for one that does not exist, so waiting
    // for a non-null result waits for the item to be shown.
    QQuickItem* item(const QString& name) const {
        return findSceneItem(root, name, SceneSearch::shownOnly);
    }

    // Each poll moves the animations on by 100 ms before it asks done(), while qWaitFor handles
    // events in between, so replies and transitions progress together. The 10000 limits real
    // milliseconds, not animation time, and the manual clock is not advanced here.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                animations.advanceBy(100ms);
                return done();
            },
            10000);
    }

    // Clicks the middle of the item in scene coordinates: a 40 by 20 item at (10, 30) is clicked
    // at (30, 40).
    void tap(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_TRUE(target) << name.toStdString();
        QTest::mouseClick(
            &window, Qt::LeftButton, {},
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // The second before each shot lets transitions finish, the second time those started by the
    // change of theme. The light theme is set again at the end, so a later shot in the same test
    // starts from it.
    void shootBothThemes(const QString& name) {
        animations.advanceBy(1s);
        shootAndCompare(window, name + u"_light"_s, u"tests/features/sleep/reference"_s);
        tokens()->setDark(true);
        animations.advanceBy(1s);
        shootAndCompare(window, name + u"_dark"_s, u"tests/features/sleep/reference"_s);
        tokens()->setDark(false);
    }

    // 08:00 in Bucharest.
    ManualClock clock{QDateTime(QDate(2026, 7, 1), QTime(5, 0), Qt::UTC)};
    // The engine is declared before object and therefore destroyed after it, so the QML object
    // never outlives the engine that created it.
    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    std::unique_ptr<QObject> object;
    // Points into object, so it is valid only until object.reset() or the next open().
    QQuickItem* root = nullptr;
    QQuickWindow window;
    ManualAnimationDriver animations;
};

class SleepCheckinCardWindow : public SleepWindow {
protected:
    // Hides the base's open(), hence the qualified call. Each arg() fills the lowest-numbered
    // marker left, wherever it stands in the text, so the calls follow the numbers: open(600,
    // true) gives both widths 600, transientForm true, topSpacing 16 and mirroring false.
    void open(int width, bool transient, bool rightToLeft = false) {
        SleepWindow::open(QStringLiteral("Item { width: %1; height: 400\n"
                                         "LayoutMirroring.enabled: %4\n"
                                         "LayoutMirroring.childrenInherit: true\n"
                                         "SleepCheckinCard { objectName: 'card'; x: 0; y: 0\n"
                                         " width: %1; transientForm: %2; topSpacing: %3 }\n}")
                              .arg(width)
                              .arg(transient ? u"true"_s : u"false"_s)
                              .arg(transient ? 16 : 0)
                              .arg(rightToLeft ? u"true"_s : u"false"_s)
                              .toUtf8(),
                          width, 400);
    }

    // Finds the card whether or not it is shown, unlike item(), because the tests also look at it
    // while it is hidden.
    QQuickItem* card() const { return root->findChild<QQuickItem*>(u"card"_s); }
};

class SleepScreenWindow : public SleepWindow {
protected:
    void open() {
        SleepWindow::open("SleepScreen { width: 1200; height: 900 }", 1200, 900);
        screen = root->findChild<SleepScreenState*>();
        ASSERT_TRUE(screen);
    }

    SleepScreenState* screen = nullptr;
};

TEST_F(SleepCheckinCardWindow, TheHomePagesCardAsksInTheMorningAndFoldsAwayAfterTheAnswer) {
    // Checks the fixture's hour first, so that a wrong time fails here and not as a timeout
    // further down.
    ASSERT_TRUE(SleepCheckinApi::isMorning(clock.now()));
    // Scripted before open(), because the card starts its load by itself once created. The empty
    // list means today has no answer yet.
    answer("GET", u"/health/records"_s, "[]");
    ASSERT_NO_FATAL_FAILURE(open(600, true));
    // Height and full opacity together make sure that the card has really unfolded before it is
    // photographed and tapped.
    ASSERT_TRUE(settleUntil([&] { return card()->height() > 100 && card()->opacity() == 1; }));
    ASSERT_TRUE(item(u"answer3"_s));
    shootBothThemes(u"sleep_checkin_question"_s);

    answer("POST", u"/health/records"_s, kCreated, 201);
    ASSERT_NO_FATAL_FAILURE(tap(u"answer3"_s));
    ASSERT_TRUE(settleUntil([&] { return item(u"answered"_s) != nullptr; }));
    EXPECT_EQ(server.requestsTo("POST", u"/health/records"_s).size(), 1u);
    shootBothThemes(u"sleep_checkin_answered"_s);

    // Clock and animations move separately: this takes the time 2.2 s on, and settleUntil() then
    // plays the fold down to height 0.
    clock.advance(2200ms);
    ASSERT_TRUE(settleUntil([&] { return card()->height() == 0 && !card()->isVisible(); }));
}

TEST_F(SleepCheckinCardWindow, TheHomePagesCardStaysHiddenWhenTodayIsAnswered) {
    answer("GET", u"/health/records"_s,
           R"([{"id":4,"kind":"sleep_quality","start_at":"2026-07-01T04:30:00","value":2}])");
    ASSERT_NO_FATAL_FAILURE(open(600, true));
    EXPECT_FALSE(card()->isVisible()) << "hidden while loading";
    // The card is hidden from the start, so its visibility cannot tell when the load has ended.
    // The state's phase can, and it is read through the card's property.
    const auto* state =
        qobject_cast<SleepCheckinCardState*>(card()->property("checkin").value<QObject*>());
    ASSERT_TRUE(state);
    ASSERT_TRUE(settleUntil([&] { return state->phase() == SleepCheckinCardState::Phase::Gone; }));
    // A card that wrongly began to unfold after the load would have gained height by the end of
    // this second.
    animations.advanceBy(1s);
    EXPECT_EQ(card()->height(), 0);
    EXPECT_FALSE(card()->isVisible());
}

TEST_F(SleepCheckinCardWindow, NarrowCardsPutTheTilesBelowWithTheMoonWideOnesBeside) {
    struct Case {
        int width;
        bool below;
    };
    // The two widths lie on either side of the change of arrangement, so it may fall anywhere
    // between 600 and 700.
    for (const Case& c : {Case{600, true}, Case{700, false}}) {
        answer("GET", u"/health/records"_s, "[]");
        ASSERT_NO_FATAL_FAILURE(open(c.width, false));
        ASSERT_TRUE(settleUntil([&] { return item(u"answer4"_s) != nullptr; })) << c.width;
        QQuickItem* header = item(u"header"_s);
        QQuickItem* tiles = item(u"tiles"_s);
        ASSERT_TRUE(header && tiles) << c.width;
        // Both boxes are taken to scene coordinates, so their edges can be compared whatever the
        // items' parents are.
        const QRectF headerBox = header->mapRectToScene(header->boundingRect());
        const QRectF tilesBox = tiles->mapRectToScene(tiles->boundingRect());
        // The two checks together allow one arrangement only: at 600 the tiles start under the
        // header and not to its right, at 700 the other way round.
        EXPECT_EQ(tilesBox.top() >= headerBox.bottom(), c.below) << c.width;
        EXPECT_EQ(tilesBox.left() >= headerBox.right(), !c.below) << c.width;
        const auto* sky = qobject_cast<SleepSkyPainter*>(item(u"sky"_s));
        ASSERT_TRUE(sky);
        EXPECT_EQ(sky->moonDrawn(), c.below) << c.width;
        shootBothThemes(u"sleep_checkin_"_s + QString::number(c.width));
        // Removes the old card before the next one is created. Left to open(), the new card would
        // be created first and the old one deleted after it.
        object.reset();
    }
}

TEST_F(SleepCheckinCardWindow, TheMoonKeepsClearOfTheHeaderInEitherDirection) {
    for (const bool rightToLeft : {false, true}) {
        answer("GET", u"/health/records"_s, "[]");
        ASSERT_NO_FATAL_FAILURE(open(600, true, rightToLeft));
        ASSERT_TRUE(settleUntil([&] { return item(u"answer4"_s) != nullptr; })) << rightToLeft;
        QQuickItem* header = item(u"header"_s);
        const auto* sky = qobject_cast<SleepSkyPainter*>(item(u"sky"_s));
        ASSERT_TRUE(header && sky && sky->moonDrawn()) << rightToLeft;
        const QPointF moon = sky->mapToScene(sky->moonCentre());
        // Growing the box by 11 px on each side tests the whole crescent through its centre alone:
        // a header from 20 to 300 across rules out centres from 9 to 311 at its height.
        const QRectF headerBox = header->mapRectToScene(header->boundingRect());
        // The crescent is 11 px across its disc.
        EXPECT_FALSE(headerBox.adjusted(-11, -11, 11, 11).contains(moon))
            << rightToLeft << " moon " << moon.x() << " header " << headerBox.left() << "–"
            << headerBox.right();
        // The moon must be in the left half exactly when the layout is mirrored, measured against
        // the middle of the sky in scene coordinates.
        EXPECT_EQ(moon.x() < sky->mapToScene(QPointF(sky->width() / 2, 0)).x(), rightToLeft);
        if (rightToLeft)
            shootBothThemes(u"sleep_checkin_rtl"_s);
        object.reset();
    }
}

TEST_F(SleepScreenWindow, ShowsTheNightsAndKeepsThemWhenAReloadFails) {
    answer("GET", u"/health/records"_s, "[]");
    answer("GET", u"/devices/health/status"_s, "{}");
    answer("GET", u"/sleep"_s, kNights);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return !screen->loading(); }));
    ASSERT_TRUE(screen->bundle());
    EXPECT_EQ(screen->bundle()->entries.size(), 2u);
    // 250 + 80 + 100 minutes of sleep stages make 430, which is 7 h 10; the night's full 450 would
    // read 7 h 30.
    EXPECT_TRUE(showsSceneText(root, u"7 h 10"_s))
        << "last night asleep, its 20 awake minutes left out";
    // The stored times are UTC and Bucharest is three hours ahead in July: 20:10 becomes 23:10 and
    // 03:40 becomes 06:40.
    EXPECT_TRUE(showsSceneText(root, u"Apple Watch · 23:10 → 06:40"_s));
    animations.advanceBy(1s);
    shootAndCompare(window, u"sleep_screen_light"_s, u"tests/features/sleep/reference"_s);
    tokens()->setDark(true);
    animations.advanceBy(1s);
    shootAndCompare(window, u"sleep_screen_dark"_s, u"tests/features/sleep/reference"_s);
    tokens()->setDark(false);

    answer("GET", u"/sleep"_s, R"({"error":"boom"})", 500);
    answer("GET", u"/devices/health/status"_s, "{}");
    // Connected before load() so that no signal is missed, though wait() is satisfied only by one
    // that arrives after it starts, not by one emitted inside load() itself.
    QSignalSpy changed(screen, &SleepScreenState::changed);
    screen->load();
    ASSERT_TRUE(changed.wait(5000));
    // Two requests in all prove that the reload did reach the server, so the nights were kept in
    // spite of its failure and not for want of asking.
    EXPECT_EQ(server.requestsTo("GET", u"/sleep"_s).size(), 2u);
    animations.advanceBy(1s);
    EXPECT_EQ(screen->bundle()->entries.size(), 2u);
    EXPECT_TRUE(showsSceneText(root, u"7 h 10"_s));
}

// With no earlier nights to keep, a failure still ends the loading and leaves an empty bundle, not
// a null one, and the screen shows its text for no measurements.
TEST_F(SleepScreenWindow, AFailedFirstLoadShowsNoNights) {
    answer("GET", u"/health/records"_s, "[]");
    answer("GET", u"/sleep"_s, R"({"error":"boom"})", 500);
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(settleUntil([&] { return !screen->loading(); }));
    EXPECT_TRUE(screen->bundle()->entries.empty());
    EXPECT_TRUE(showsSceneText(root, u"Încă nu sunt măsurători"_s));
}

} // namespace
