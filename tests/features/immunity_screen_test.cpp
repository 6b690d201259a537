// The immunity screen in a real window against the stand-in's demo family:
// each person's state, the two layouts, the check-in kept by the server, the
// failed card with its retry, and screenshots to look at.
#include "features/immunity/immunity_check_in_state.h"
#include "features/immunity/immunity_screen_state.h"

#include "core/theme/bundled_fonts.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "qml_plugins.h"
#include "theme/m_tokens.h"

#include "services/standin_round_trip_fixture.h"
#include "support/manual_animation_driver.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::findSceneItem;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::shootWindow;

namespace {

// The scene fills the window, so the width given to `open()` decides the layout. Its `rtl`
// property is set when the scene is created.
const QByteArray kImmunityScreen =
    zivazivu::testing::mirroredScene({"Zivazivu.Features.Immunity"}, R"(
    ImmunityScreen { anchors.fill: parent })");

// The card gets its data in the scene itself and needs no answer from the server.
const QByteArray kHomeCard = zivazivu::testing::mirroredScene({"Zivazivu.Features.Immunity"}, R"(
    ImmunityHomeCard {
        x: 24; y: 24; width: 420
        data: ({"level": "vulnerability", "rings": {"labs": {"part": 2, "of": 3},
                "signals": {"part": 6, "of": 7}, "symptoms": {"part": 3, "of": 7},
                "states": {"part": 2, "of": 7}, "meds": {"part": 1, "of": 2}}})
    })");

// Runs the real screen against the server of the base fixture, with animation time moved by hand.
// A test picks the person, opens a scene, waits until it has loaded and then clicks or reads. The
// members at the end depend on their order: they are destroyed in reverse, so the window goes
// before the engine that runs its QML.
class ImmunityScreenWindow : public zivazivu::testing::StandinRoundTrip {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ImmunityScreenWindow() {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        CurrentLocale::set(QLocale(u"en"_s));
        loadBundledFonts();
    }
    // Runs while the engine member is still alive. The theme can be missing, hence the check
    // before it is put back to light.
    ~ImmunityScreenWindow() override {
        if (MTokens* theme = tokens())
            theme->setDark(false);
    }

    MTokens* tokens() {
        return engine.singletonInstance<MTokens*>(qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens"));
    }

    // A new window holding `qml`, `width` pixels wide.
    void open(const QByteArray& qml, int width, bool rtl = false) {
        // The old window goes first, and its screen with it, so two screens are never alive
        // together. Pointers taken from the earlier window are invalid from here on.
        view.reset();
        view = std::make_unique<QQuickView>(&engine, nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(width, 1000);
        // The view is the component's parent, so the component lives as long as the window showing
        // its object.
        auto* component = new QQmlComponent(&engine, view.get());
        component->setData(qml, QUrl(u"qrc:/immunity_test.qml"_s));
        ASSERT_TRUE(component->isReady()) << component->errorString().toStdString();
        // `rtl` is given at creation, so the scene is laid out in its direction from the start
        // instead of being turned afterwards.
        view->setContent(QUrl(), component,
                         component->createWithInitialProperties({{u"rtl"_s, rtl}}));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // The state is searched for anew at each call, since every `open()` brings another one. It is
    // null for a scene without the screen.
    ImmunityScreenState* screen() { return view->rootObject()->findChild<ImmunityScreenState*>(); }

    // Lets the stand-in answer while the animations run on the test's time.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        // `qWaitFor` runs the event loop between the checks, which is how the server's answers
        // arrive. Each check moves the animations on by 100 ms, while the limit of 10 seconds is
        // real time.
        return QTest::qWaitFor(
            [&] {
                animations.advanceBy(100ms);
                return done();
            },
            10000);
    }

    [[nodiscard]] bool ready() {
        return settleUntil(
            [&] { return screen() && screen()->load() == ImmunityScreenState::Load::Ready; });
    }

    // Null as long as the card is not in the scene, so callers check it before reading answers.
    ImmunityCheckInState* checkIn() {
        QQuickItem* card = find(u"immunityCheckIn"_s);
        return card ? card->findChild<ImmunityCheckInState*>() : nullptr;
    }

    QQuickItem* find(const QString& name) { return findSceneItem(view->contentItem(), name); }

    // Whether a text item shows exactly `text`.
    static bool showsIn(QQuickItem* item, const QString& text) {
        // `isVisible()` also covers hidden parents, but text scrolled out of sight still counts.
        // An item without a `text` property reads as an empty string, so only search for a text
        // that is not empty.
        if (item->isVisible() && item->property("text").toString() == text)
            return true;
        for (QQuickItem* child : item->childItems())
            if (showsIn(child, text))
                return true;
        return false;
    }
    bool shows(const QString& text) { return showsIn(view->contentItem(), text); }

    // Scrolls the screen until the item stands in the window, as a user
    // would before clicking it.
    void reveal(QQuickItem* item) {
        // Climbs to the nearest scrolling ancestor. An item outside any needs no scrolling and is
        // left where it is.
        QQuickItem* flick = item->parentItem();
        while (flick && !flick->inherits("QQuickFlickable"))
            flick = flick->parentItem();
        if (!flick)
            return;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (box.top() >= 0 && box.bottom() <= view->height())
            return;
        // Measured inside the scrolled content, so the position does not depend on how far the
        // page is scrolled already.
        const qreal top =
            item->mapToItem(flick->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
        const qreal last = flick->property("contentHeight").toReal() - flick->height();
        // Aims 100 px above the item and stays within the scroll range. With content of 1800 in a
        // height of 1000 the last position is 800, so an item at 950 asks for 850 and gets 800.
        // The inner maximum keeps the upper bound from falling below 0 when the content is shorter
        // than the view.
        flick->setProperty("contentY", std::clamp(top - 100, 0.0, std::max(0.0, last)));
        animations.advanceBy(100ms);
    }

    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        // Scrolling moves the item, so the point to click is worked out afterwards.
        reveal(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
        animations.advanceBy(1s);
    }

    void shoot(const QString& name) {
        // Two seconds of animation time pass first, so that the picture shows the screen at rest
        // and not in mid-transition.
        animations.advanceBy(2s);
        shootWindow(*view, name);
    }

    QQmlEngine engine;
    QmlWarningCatcher catcher{engine};
    ManualAnimationDriver animations;
    std::unique_ptr<QQuickView> view;
};

} // namespace

TEST_F(ImmunityScreenWindow, EachPersonShowsTheirOwnState) {
    engine.addImportPath(u"qrc:/"_s);
    const auto t = T();
    // Each row pairs a person's level with one layer verdict. The three rows of person 101 name
    // different layers, so the dark and mirrored windows also check more of the texts.
    const struct {
        qint64 person;
        int width;
        bool dark;
        bool rtl;
        const char* screenshot;
        QString level;
        QString verdict;
    } cases[] = {
        {101, 1280, false, false, "immunity_vulnerability_1280", t->imStateVulnerability(),
         u"Vitamin D out of range"_s},
        {101, 1280, true, false, "immunity_vulnerability_1280_dark", t->imStateVulnerability(),
         u"1 of 7 outside your normal"_s},
        {101, 1280, false, true, "immunity_vulnerability_1280_rtl", t->imStateVulnerability(),
         u"Amoxicilină 500 mg \u00b7 Antibiotic"_s},
        {102, 1280, false, false, "immunity_equilibrium_1280", t->imStateEquilibrium(),
         u"Watch data belongs to the account holder"_s},
        {103, 800, false, false, "immunity_acute_800", t->imStateAcute(), u"Recovery day 3"_s},
        {103, 800, true, false, "immunity_acute_800_dark", t->imStateAcute(),
         u"C-reactive protein (CRP) out of range"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenshot);
        // The person is chosen before the window opens, because the new screen loads its data for
        // whoever is current.
        actAs(c.person);
        open(kImmunityScreen, c.width, c.rtl);
        tokens()->setDark(c.dark);
        ASSERT_TRUE(ready());
        EXPECT_TRUE(shows(c.level));
        EXPECT_TRUE(shows(c.verdict));
        shoot(QString::fromLatin1(c.screenshot));
        // The watch signals' row scrolls its panel to the top.
        QQuickItem* page = view->rootObject()->childItems().value(0);
        ASSERT_TRUE(page);
        // The method is called by name, and the call gives false if the page has no `openLayer`
        // taking an int. The assertion catches a rename that the compiler cannot see.
        ASSERT_TRUE(QMetaObject::invokeMethod(page, "openLayer", Q_ARG(int, 1)));
        shoot(QString::fromLatin1(c.screenshot) + u"_panels"_s);
    }
    // The catcher belongs to the engine, which all the cases share, so this one check covers every
    // window opened above.
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ImmunityScreenWindow, TwoColumnsFrom900PixelsOfContent) {
    engine.addImportPath(u"qrc:/"_s);
    // The frame keeps 34 px free on each side.
    const struct {
        // Twice 34 px makes 68. A window of 967 leaves 899 and one column as wide as the content;
        // 968 leaves 900, where the left column gets its fixed 420.
        int window;
        bool twoColumns;
    } cases[] = {{899 + 68, false}, {900 + 68, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        open(kImmunityScreen, c.window);
        ASSERT_TRUE(ready());
        QQuickItem* left = find(u"immunityLeftColumn"_s);
        ASSERT_TRUE(left);
        if (c.twoColumns)
            EXPECT_EQ(left->width(), 420);
        else
            EXPECT_EQ(left->width(), c.window - 68);
    }
}

TEST_F(ImmunityScreenWindow, TheCheckInIsKeptByTheServerAndShownAgain) {
    engine.addImportPath(u"qrc:/"_s);
    open(kImmunityScreen, 1280);
    ASSERT_TRUE(ready());
    click(find(u"stressChip4"_s));
    // The answer 0 is a real one and must be kept as such, not be taken for "not answered".
    click(find(u"restedChip0"_s));
    auto* answers = checkIn();
    ASSERT_TRUE(answers);
    EXPECT_EQ(answers->stress(), 4);
    EXPECT_EQ(answers->rested(), 0);
    // Another screen asks the server until the answers are there.
    ASSERT_TRUE(settleUntil([&] {
        // The write may still be under way when the first new screen asks, so every round opens
        // another window and reads again. `answers` died with the first window and is not used
        // here.
        open(kImmunityScreen, 1280);
        if (!ready())
            return false;
        ImmunityCheckInState* again = checkIn();
        return again && again->stress() == 4 && again->rested() == 0;
    }));
}

TEST_F(ImmunityScreenWindow, AFailedLoadShowsTheFailedCardAndRetryRecovers) {
    engine.addImportPath(u"qrc:/"_s);
    // A person of no account of the caller's: the server refuses.
    actAs(999);
    open(kImmunityScreen, 1280);
    // `ready()` would wait in vain here, as the expected end of this load is the error state.
    ASSERT_TRUE(settleUntil(
        [&] { return screen() && screen()->load() == ImmunityScreenState::Load::Error; }));
    EXPECT_TRUE(shows(T()->imLoadError()));
    // A failed load must not look like a person in balance.
    EXPECT_FALSE(shows(T()->imStateEquilibrium()));
    shoot(u"immunity_failed"_s);
    // Changing the person alone does not reload the shown screen; the click on retry asks again,
    // now for someone the server knows.
    actAs(101);
    click(find(u"immunityRetry"_s));
    ASSERT_TRUE(ready());
    EXPECT_TRUE(shows(T()->imStateVulnerability()));
}

TEST_F(ImmunityScreenWindow, ALayerRowOpensItsPanelAndAClosedPanelStaysClosedOnRefresh) {
    engine.addImportPath(u"qrc:/"_s);
    open(kImmunityScreen, 1280);
    ASSERT_TRUE(ready());
    // The panels start open, so one is closed first to give the row something to open.
    screen()->toggle(2);
    ASSERT_FALSE(screen()->openPanels().contains(2));
    click(find(u"layerRow:2"_s));
    EXPECT_TRUE(screen()->openPanels().contains(2));
    // The second click shows that a row only opens its panel and does not toggle it.
    click(find(u"layerRow:2"_s));
    EXPECT_TRUE(screen()->openPanels().contains(2));
    screen()->toggle(0);
    screen()->refresh();
    // The screen was ready before the refresh, so `ready()` could return at once. Waiting for
    // `refreshing()` to end makes sure the checks see the state after the new answer.
    ASSERT_TRUE(settleUntil([&] { return !screen()->refreshing(); }));
    EXPECT_EQ(screen()->load(), ImmunityScreenState::Load::Ready);
    EXPECT_FALSE(screen()->openPanels().contains(0));
}

TEST_F(ImmunityScreenWindow, TheHomeCardShowsTheLevelAndItsRings) {
    engine.addImportPath(u"qrc:/"_s);
    open(kHomeCard, 480);
    // There is no load to wait for, only the card's own animations.
    animations.advanceBy(1s);
    EXPECT_TRUE(shows(T()->imStateVulnerability()));
    EXPECT_TRUE(shows(T()->imMsgVulnerability()));
    shoot(u"immunity_home_card"_s);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}
