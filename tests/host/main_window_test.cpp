/*
 * Exercises the main window as a whole: its backdrop and veil, the layers registered at set-up,
 * the button strip it draws itself, and the handling of the top band and the resize border. Most
 * tests build a window from chosen defaults, let setUp() assemble it and then inspect its items.
 * Those that click or grab pixels first show the window and wait until it is exposed. The
 * application palette and the dark area under the strip are shared by the whole process, so tests
 * that change them put them back.
 */
#include "app_view_controller.h"
#include "blur_backdrop_view.h"
#include "host_defaults_fixture.h"
#include "main_window.h"
#include "window_buttons.h"
#include "window_resize_edges.h"

#include "core/location_permission.h"
#include "core/preferences_store.h"
#include "core/reduce_motion.h"
#include "core/secure_store.h"
#include "features/shell/window_strip_backdrop.h"
#include "features/shell/window_strip_insets.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::host;
using zivazivu::testing::HostDefaultsFile;

namespace {

// A window of known frame with setUp() already run. The frame is set before setUp(), so a test can
// tell whether setting up moved or resized the window.
struct SetUpWindow {
    explicit SetUpWindow(const QVariantMap& values = {})
        : defaults(values)
        , window(defaults.settings()) {
        window.setGeometry(40, 60, 1100, 700);
        window.setUp();
    }
    // Declared before the window because the window is constructed from these settings and must be
    // destroyed before them.
    HostDefaultsFile defaults;
    MainWindow window;
};

// Puts a light or dark palette in place for one test, as the system would.
class SystemPalette {
public:
    // The palette in force is kept for the destructor to restore. When two of these are nested,
    // the inner one saves the outer one's palette and, being destroyed first, hands it back.
    explicit SystemPalette(Appearance appearance)
        : m_saved(QGuiApplication::palette()) {
        QPalette palette = m_saved;
        // Only the Window colour differs from the saved palette, a dark grey of 30 or a light one
        // of 239.
        palette.setColor(QPalette::Window, appearance == Appearance::Dark ? QColor(30, 30, 30)
                                                                          : QColor(239, 239, 239));
        QGuiApplication::setPalette(palette);
    }
    ~SystemPalette() { QGuiApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

} // namespace

// With blur disabled the view controller is given no background colour of its own, whereas with a
// backdrop it is made transparent to let the backdrop show through.
TEST(MainWindow, DisableBlurKeepsTheWindowOpaqueWithoutBackdrop) {
    SetUpWindow w({{QStringLiteral("disableBlur"), true}});
    EXPECT_EQ(w.window.backdrop(), nullptr);
    EXPECT_FALSE(w.window.viewController().backgroundColor().has_value());
    EXPECT_EQ(w.window.color().alpha(), 255);
    EXPECT_TRUE(w.window.flags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.window.flags() & Qt::WindowMinMaxButtonsHint);
}

TEST(MainWindow, LaysTheBackdropBelowTheContentWithTheConfiguredMaterialAndVeil) {
    SetUpWindow w({{QStringLiteral("blurMaterial"), QStringLiteral("sidebar")}});
    BlurBackdropView* backdrop = w.window.backdrop();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->material(), Material::Sidebar);
    EXPECT_EQ(backdrop->parentItem(), w.window.contentItem());
    // Siblings have a z of 0 unless told otherwise, so a negative z keeps the backdrop beneath
    // them whatever the order in which they are added.
    EXPECT_LT(backdrop->z(), 0);
    EXPECT_EQ(backdrop->size(), w.window.contentItem()->size());
    EXPECT_EQ(backdrop->veil()->parentItem(), backdrop);
    EXPECT_DOUBLE_EQ(backdrop->veil()->opacity(), 0.17);
    EXPECT_TRUE(backdrop->veil()->isVisible());
    EXPECT_EQ(w.window.viewController().backgroundColor(), QColor(Qt::transparent));
}

TEST(MainWindow, KeepsItsFrameAndRegistersTheLayersInOrder) {
    SetUpWindow w;
    EXPECT_EQ(w.window.geometry(), QRect(40, 60, 1100, 700));
    // The list is compared in order, so registering the same layers in another sequence fails.
    EXPECT_EQ(w.window.viewController().registeredPlugins(),
              (QStringList{QStringLiteral("SecureStore"), QStringLiteral("LocationPermission"),
                           QStringLiteral("PreferencesStore"), QStringLiteral("ReduceMotion")}));
    EXPECT_TRUE(SecureStore::isInstalled());
    EXPECT_TRUE(LocationPermission::isInstalled());
    EXPECT_TRUE(PreferencesStore::isInstalled());
    EXPECT_TRUE(ReduceMotion::isInstalled());
}

// The two items cover the window. If either took buttons, hover or touch, events could stop there
// instead of reaching what lies behind.
TEST(MainWindow, NeitherBackdropNorVeilTakesInput) {
    SetUpWindow w;
    for (QQuickItem* item : {static_cast<QQuickItem*>(w.window.backdrop()),
                             static_cast<QQuickItem*>(w.window.backdrop()->veil())}) {
        EXPECT_EQ(item->acceptedMouseButtons(), Qt::NoButton);
        EXPECT_FALSE(item->acceptHoverEvents());
        EXPECT_FALSE(item->acceptTouchEvents());
    }
}

TEST(MainWindow, TheVeilIsAddedOnceAndItsOpacityReadOnce) {
    SetUpWindow w({{QStringLiteral("blurVeil"), 0.4}});
    BlurBackdropView* backdrop = w.window.backdrop();
    // The stored value changes only after the veil exists. Moving the backdrop to another window
    // and back would then expose a second reading as 0.9, or a second veil as an extra child.
    w.defaults.settings().setValue(QStringLiteral("blurVeil"), 0.9);

    HostDefaultsFile otherDefaults;
    MainWindow other(otherDefaults.settings());
    backdrop->setParentItem(other.contentItem());
    // Moved back while the other window still exists, as that window is destroyed before the
    // first.
    backdrop->setParentItem(w.window.contentItem());

    EXPECT_EQ(backdrop->childItems().size(), 1);
    EXPECT_DOUBLE_EQ(backdrop->veil()->opacity(), 0.4);
}

TEST(MainWindow, TheVeilTakesTheWindowBackgroundOfTheEffectiveAppearance) {
    SystemPalette light(Appearance::Light);
    SetUpWindow w;
    VeilView* veil = w.window.backdrop()->veil();
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Light));

    w.window.setAppearance(Appearance::Dark);
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Dark));

    // Clearing the forced appearance falls back to the palette, which is still the light one set
    // at the top of the test.
    w.window.setAppearance(std::nullopt);
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Light));

    SystemPalette dark(Appearance::Dark);
    // Delivers any queued reaction to the palette change before the checks, since no event loop is
    // running here.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.window.effectiveAppearance(), Appearance::Dark);
    EXPECT_EQ(veil->color(), windowBackgroundColor(Appearance::Dark));
}

TEST(MainWindow, RunsTheApplicationAboveTheBackdropFillingTheWindow) {
    SetUpWindow w;
    QQuickItem* root = w.window.viewController().run(w.window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parentItem(), w.window.contentItem());
    EXPECT_GT(root->z(), w.window.backdrop()->z());
    w.window.show();
    w.window.resize(1300, 900);
    // Lets the resize reach the items before their sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(root->size(), QSizeF(1300, 900));
    EXPECT_EQ(w.window.backdrop()->size(), QSizeF(1300, 900));
    EXPECT_EQ(w.window.backdrop()->veil()->size(), QSizeF(1300, 900));
    // Running again must return the same root item rather than build a second one over the first.
    EXPECT_EQ(w.window.viewController().run(w.window), root);
}

TEST(MainWindow, DrawsItsOwnStripOnTheDesktopsSidesUnlessTheSystemTitleBarIsAsked) {
    // Names before the colon go to the left side and names after it to the right, so close stands
    // alone on the left and the other two share the right.
    SetUpWindow own(
        {{QStringLiteral("windowButtonLayout"), QStringLiteral("close:minimize,maximize")}});
    own.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own.window));
    EXPECT_TRUE(own.window.flags() & Qt::FramelessWindowHint);
    ASSERT_NE(own.window.buttonStrip(), nullptr);
    const QList<WindowButtonItem*> buttons = own.window.buttonStrip()->buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->kind(), WindowButton::Close);
    EXPECT_EQ(buttons[1]->kind(), WindowButton::Minimise);
    EXPECT_EQ(buttons[2]->kind(), WindowButton::Maximise);
    // Scene coordinates are used because a button's own x is relative to its parent item.
    const auto left = [](const QQuickItem* item) { return item->mapToScene(QPointF()).x(); };
    EXPECT_EQ(left(buttons[0]), WindowButtonStrip::kMargin);
    // The last button on the right ends one margin short of the window's width, 1100 here and 1300
    // after the resize, so the right group has to move with the edge.
    EXPECT_EQ(left(buttons[2]) + WindowButtonItem::kSize, 1100 - WindowButtonStrip::kMargin);
    EXPECT_LT(left(buttons[1]), left(buttons[2]));
    own.window.resize(1300, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(left(buttons[2]) + WindowButtonItem::kSize, 1300 - WindowButtonStrip::kMargin);
    // The content keeps its top band's controls out of what the buttons take.
    EXPECT_EQ(zivazivu::WindowStripInsets::left(),
              WindowButtonStrip::kMargin + WindowButtonItem::kSize);
    // Two buttons stand on the right, so the inset is one margin, two button widths and the single
    // gap between them.
    EXPECT_EQ(zivazivu::WindowStripInsets::right(), WindowButtonStrip::kMargin +
                                                        2 * WindowButtonItem::kSize +
                                                        WindowButtonStrip::kSpacing);

    SetUpWindow system({{QStringLiteral("systemTitleBar"), true}});
    EXPECT_FALSE(system.window.flags() & Qt::FramelessWindowHint);
    EXPECT_EQ(system.window.buttonStrip(), nullptr);
}

// A page dark in either theme under the buttons (the assistant's sky) has
// them draw light there, and only there.
TEST(MainWindow, ItsButtonsDrawLightOverThePagesDarkBackdrop) {
    const SystemPalette light(Appearance::Light);
    SetUpWindow w(
        {{QStringLiteral("windowButtonLayout"), QStringLiteral("close:minimize,maximize")}});
    w.window.setAppearance(Appearance::Light);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    const QList<WindowButtonItem*> buttons = w.window.buttonStrip()->buttons();
    ASSERT_EQ(buttons.size(), 3);
    // Kept as the reference for a glyph on a light background; the later comparisons expect
    // exactly this colour wherever the dark area does not reach.
    const QColor darkGlyph = buttons[0]->glyphColour();
    EXPECT_LT(darkGlyph.lightness(), 128);

    // The page on the right of a sidebar 300 wide is dark.
    WindowStripBackdrop::instance().setDarkArea(QRectF(300, 0, 800, 700));
    EXPECT_EQ(buttons[0]->glyphColour(), darkGlyph) << "the close button stands over the sidebar";
    for (WindowButtonItem* button : {buttons[1], buttons[2]})
        EXPECT_GT(button->glyphColour().lightness(), 200);

    // An empty area returns the buttons to their dark glyphs, and also clears the shared instance
    // for later tests.
    WindowStripBackdrop::instance().setDarkArea({});
    EXPECT_EQ(buttons[2]->glyphColour(), darkGlyph);
}

// The glyphs drawn follow a change of the window's appearance (the theme
// chosen in the application), not only the colour they would be given.
TEST(MainWindow, ItsButtonsRepaintWhenTheAppearanceChanges) {
    SetUpWindow w;
    w.window.setAppearance(Appearance::Light);
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    const QList<WindowButtonItem*> buttons = w.window.buttonStrip()->buttons();
    ASSERT_FALSE(buttons.isEmpty());
    // Grabs what is really drawn and returns the greatest lightness found within the buttons'
    // rectangles. It would miss nothing at the border, as QRect's bottom() and right() are the
    // last pixels inside.
    const auto lightestInButtons = [&] {
        const QImage shot = w.window.grabWindow();
        int lightest = 0;
        for (WindowButtonItem* button : buttons) {
            const QRect area = button->mapRectToScene(button->boundingRect()).toRect();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    lightest = std::max(lightest, shot.pixelColor(x, y).lightness());
        }
        return lightest;
    };
    w.window.setAppearance(Appearance::Dark);
    // Makes sure the window behind the glyphs is dark; otherwise a light background alone could
    // satisfy the check that follows.
    ASSERT_LT(w.window.color().lightness(), 80);
    EXPECT_GT(lightestInButtons(), 200) << "the glyphs stayed dark on the dark window";
}

TEST(MainWindow, ItsButtonsMaximiseRestoreMinimiseAndClose) {
    SetUpWindow w;
    w.window.show();
    // Looks the button up by kind, so the test does not depend on the layout in force. It gives
    // null when the strip has no such button.
    const auto button = [&w](WindowButton kind) {
        for (WindowButtonItem* b : w.window.buttonStrip()->buttons())
            if (b->kind() == kind)
                return b;
        return static_cast<WindowButtonItem*>(nullptr);
    };
    ASSERT_NE(button(WindowButton::Maximise), nullptr);
    button(WindowButton::Maximise)->trigger();
    EXPECT_TRUE(w.window.windowStates() & Qt::WindowMaximized);
    // The same button toggles: triggered on a maximised window, it restores it.
    button(WindowButton::Maximise)->trigger();
    EXPECT_FALSE(w.window.windowStates() & Qt::WindowMaximized);
    button(WindowButton::Minimise)->trigger();
    EXPECT_TRUE(w.window.windowStates() & Qt::WindowMinimized);
    button(WindowButton::Close)->trigger();
    EXPECT_FALSE(w.window.isVisible());
}

TEST(MainWindow, ADoubleClickOnTheTopBandMaximisesWhereNoControlOfTheContentTakesIt) {
    SetUpWindow w;
    // A control of the content in the band's left part, as a top bar's button.
    QQuickItem content(w.window.contentItem());
    content.setSize(w.window.contentItem()->size());
    struct Control : QQuickItem {
        using QQuickItem::QQuickItem;
        int presses = 0;
        // Accepting the press keeps it from passing to items below, and the count proves that the
        // click arrived at the control.
        void mousePressEvent(QMouseEvent* event) override {
            ++presses;
            event->accept();
        }
        // The second click of a pair arrives as a double-click event, so it has to be accepted as
        // well or it would be offered further down.
        void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    } control(&content);
    // A QQuickItem accepts no mouse buttons by default. The content item is left that way, so only
    // the control competes for clicks.
    control.setAcceptedMouseButtons(Qt::LeftButton);
    control.setSize(QSizeF(200, 32));
    control.setPosition(QPointF(60, 0));
    w.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));

    // The control covers x from 60 to 260 and y from 0 to 32, so (100, 16) falls on it, while
    // (500, 16) below is in the band but clear of it.
    QTest::mouseDClick(&w.window, Qt::LeftButton, {}, QPoint(100, 16));
    EXPECT_GT(control.presses, 0);
    EXPECT_FALSE(w.window.windowStates() & Qt::WindowMaximized);

    QTest::mouseDClick(&w.window, Qt::LeftButton, {}, QPoint(500, 16));
    EXPECT_TRUE(w.window.windowStates() & Qt::WindowMaximized);
    QTest::mouseDClick(&w.window, Qt::LeftButton, {}, QPoint(500, 16));
    EXPECT_FALSE(w.window.windowStates() & Qt::WindowMaximized);
    // Below the band the content alone answers.
    QTest::mouseDClick(&w.window, Qt::LeftButton, {}, QPoint(500, 200));
    EXPECT_FALSE(w.window.windowStates() & Qt::WindowMaximized);
}

// In an 800 by 500 item, (10, 2) lies in the top band and is near enough to the left side to give
// both edges. The point (10, 10) is just as near the corner's sides but lies in neither band, so
// it gives none. A point 3 from the bottom still counts, whereas one 6 from the top does not.
TEST(WindowResizeEdges, TakesOnlyTheBandAlongTheBorderWithBothEdgesNearACorner) {
    WindowResizeEdges edges;
    edges.setSize(QSizeF(800, 500));
    const struct {
        QPointF point;
        Qt::Edges expected;
    } cases[] = {
        {{2, 250}, Qt::LeftEdge},
        {{798, 250}, Qt::RightEdge},
        {{400, 1}, Qt::TopEdge},
        {{400, 497}, Qt::BottomEdge},
        {{2, 2}, Qt::TopEdge | Qt::LeftEdge},
        {{10, 2}, Qt::TopEdge | Qt::LeftEdge},
        {{2, 490}, Qt::BottomEdge | Qt::LeftEdge},
        {{795, 3}, Qt::TopEdge | Qt::RightEdge},
        {{790, 498}, Qt::BottomEdge | Qt::RightEdge},
        {{10, 10}, {}},
        {{400, 250}, {}},
        {{400, 6}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.point.x()).arg(c.point.y()).toStdString());
        EXPECT_EQ(edges.edgesAt(c.point), c.expected);
        // Qt Quick asks contains() whether an item is hit, so it has to be false wherever there is
        // no edge; otherwise the item would take input from the middle of the window.
        EXPECT_EQ(edges.contains(c.point), c.expected != Qt::Edges());
    }
}
