// The real shell in a window: clicks through the sidebar, opens quick add,
// and keeps a screenshot of each step to look at. Its animations run on the
// test's time, so that a slow frame never cuts a fade or a tap short.
#include "core/theme/bundled_fonts.h"
#include "features/shell/desktop_shell_state.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "mobile/assistant_prompt.h"
#include "models/patient_profile.h"
#include "qml_plugins.h"
#include "state/active_profile_state.h"
#include "state/live_sync.h"
#include "state/person_sheet_requests.h"
#include "state/profile_colors.h"
#include "theme/m_tokens.h"

#include "support/demo_family.h"
#include "support/manual_animation_driver.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/scene_items.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::captureWindow;
using zivazivu::testing::findSceneItem;
using zivazivu::testing::ManualAnimationDriver;
using zivazivu::testing::ManualClock;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::saveScreenshot;
using zivazivu::testing::shootWindow;

namespace {

// Each test gets a freshly loaded shell that is not shown yet, so it can set the size or the theme
// before the first frame. Two kinds of time run apart: `animations` moves fades and QML timers,
// while a test that needs the shell's own waits installs a ManualClock.
class ShellWindow : public ::testing::Test {
protected:
    // Set before the first window exists, because Qt Quick chooses its render loop once. The basic
    // loop draws on the GUI thread, the one that steps the animations.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    // The preferences, the fonts and the family are put in place before the page is loaded, so
    // that its first bindings already find them.
    ShellWindow() {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        loadBundledFonts();
        zivazivu::testing::showDemoFamily();
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        // Makes the shell follow view.resize(), on which the tests of narrow windows depend.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1400, 900);
        view.setSource(QUrl(QStringLiteral("qrc:/Zivazivu/Features/Shell/ShellPage.qml")));
    }
    // The active profile is a singleton that outlives the window; waiting for it to clear keeps
    // one test's person from reaching the next.
    ~ShellWindow() override { zivazivu::testing::syncWait(ActiveProfileState::instance().clear()); }

    // Finds hidden items too, so a result means that the item exists, not that it is on screen;
    // callers ask isVisible() for that.
    QQuickItem* find(const QString& name) { return findSceneItem(view.contentItem(), name); }

    // Runs every fade, transition, press feedback and QML timer to its end.
    void settle() { animations.advanceBy(1s); }
    // Runs the animations on until `done`, for at most 5 s of their time.
    [[nodiscard]] bool settleUntil(const std::function<bool()>& done) {
        // The condition is asked before each step, so one that already holds moves no time, and
        // once more after the last step.
        for (int step = 0; step < 50 && !done(); ++step)
            animations.advanceBy(100ms);
        return done();
    }

    void click(QQuickItem* item) {
        // A missing item fails the test but returns from this helper alone; the calling test goes
        // on with its next line.
        ASSERT_TRUE(item);
        // The press goes to whatever lies at this point, so an item that is covered or scrolled
        // out of view does not receive it.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&view, key, modifiers);
        settle();
    }

    void shoot(const char* name) {
        // Without this the picture could catch a fade or a press effect halfway.
        settle();
        shootWindow(view, QString::fromLatin1(name));
    }

    // Sends one key click for each char, so the text has to be plain ASCII. It goes to the item in
    // focus, and the animations are not settled afterwards.
    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&view, *c);
    }

    QString currentRoute() { return view.rootObject()->property("currentRoute").toString(); }

    // Whether the keyboard focus lies inside the item named `name`.
    bool focusIn(const QString& name) {
        // Climbs from the focused item to its ancestors, so a control inside a row counts as the
        // row.
        for (QQuickItem* item = view.activeFocusItem(); item; item = item->parentItem()) {
            if (item->objectName() == name)
                return true;
        }
        return false;
    }

    // Presses Tab until the keyboard focus lies inside the item named `name`.
    bool tabTo(const QString& name) {
        // Tab moves the focus only in an active window, so an exposed one is not enough here.
        view.requestActivate();
        if (!QTest::qWaitForWindowActive(&view))
            return false;
        // Goes on from the present focus. The limit ends the search with false when the tab chain
        // never reaches the item, since the chain runs in a circle.
        for (int presses = 0; presses < 80; ++presses) {
            QTest::keyClick(&view, Qt::Key_Tab);
            if (focusIn(name))
                return true;
        }
        return false;
    }

    // Whether the focus ring's colour stands at the focused control's start
    // edge, just outside it or just inside.
    bool ringShown() {
        QQuickItem* focused = view.activeFocusItem();
        // visualFocus is set when the focus came from the keyboard, not from a click, so this is
        // false after click().
        if (focused == nullptr || !focused->property("visualFocus").toBool())
            return false;
        const QImage image = captureWindow(view);
        const QColor accent(0x25, 0x63, 0xEB);
        // Looks at six points in a row at half the control's height, from 3 px outside its left
        // edge to 2 px inside.
        for (int dx = -3; dx <= 2; ++dx) {
            const QPoint at = focused->mapToScene(QPointF(dx, focused->height() / 2)).toPoint();
            const QColor seen = image.pixelColor(at);
            // Smoothing may blend the ring with what lies behind it, so each channel may be off by
            // less than 40: for red, 0x25 is 37 and values up to 76 pass.
            if (std::abs(seen.red() - accent.red()) < 40 &&
                std::abs(seen.green() - accent.green()) < 40 &&
                std::abs(seen.blue() - accent.blue()) < 40)
                return true;
        }
        return false;
    }

    QQuickView view;
    // Declared after the view because it needs the view's engine, and built before the
    // constructor's body runs, so warnings from loading the page are caught too.
    QmlWarningCatcher catcher{*view.engine()};
    ManualAnimationDriver animations;
};

TEST_F(ShellWindow, ClicksThroughTheSidebarKeepingTheVisitedPages) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    shoot("shell_home");
    EXPECT_EQ(currentRoute(), "/home");

    click(find(QStringLiteral("sidebarRow:/documents")));
    EXPECT_EQ(currentRoute(), "/documents");
    // A page's item is named by its route and a number that grows when the page is made anew; 0 is
    // the first one.
    ASSERT_TRUE(find(QStringLiteral("/documents#0")));
    shoot("shell_documents");

    click(find(QStringLiteral("sidebarRow:/settings")));
    EXPECT_EQ(currentRoute(), "/settings");
    click(find(QStringLiteral("sidebarRow:/chat")));
    EXPECT_EQ(currentRoute(), "/chat");
    shoot("shell_chat");

    click(find(QStringLiteral("sidebarRow:/home")));
    // The page left two switches ago must still exist, only hidden, so that coming back finds it
    // as it was.
    QQuickItem* documents = find(QStringLiteral("/documents#0"));
    ASSERT_TRUE(documents);
    EXPECT_FALSE(documents->isVisible());
    // Covers the whole life of the window, from loading to here; the joined texts are printed when
    // the check fails.
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, DrawsTheDarkTheme) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    // The theme belongs to the engine, so it is fetched from this view's engine by its type id; an
    // instance made here would not be the one the page reads.
    const int tokens = qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens");
    auto* theme = view.engine()->singletonInstance<MTokens*>(tokens);
    ASSERT_TRUE(theme);
    // Switched before the window is shown, so the first frame is already dark.
    theme->setDark(true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    click(find(QStringLiteral("sidebarRow:/settings")));
    shoot("shell_settings_dark");
    const QImage image = captureWindow(view);
    // value() is the strongest of the three channels, from 0 to 255, so under 40 means dark
    // whatever the tint. In a 1400 by 900 window the point lies well inside the page.
    EXPECT_LT(image.pixelColor(800, 600).value(), 40);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, OpensQuickAddAndGoesToTheChosenPage) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    click(find(QStringLiteral("quickAddButton")));
    QQuickItem* panel = find(QStringLiteral("quickAddPanel"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    shoot("shell_quick_add");
    // Tiles are numbered from 0 in the desktop order, so 7 is the last of the eight.
    click(find(QStringLiteral("quickAction:7")));
    EXPECT_EQ(currentRoute(), "/medications");
    // Closing has to hide the panel and not destroy it, since the pointer taken while it was open
    // is read again here.
    EXPECT_FALSE(panel->isVisible());
    shoot("shell_medications");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, EnterSendsTheCaptureToTheAssistantAndShiftEnterBreaksTheLine) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The prompt is shared by the whole process, so text left by an earlier test is removed first.
    AssistantPrompt::instance().clear();
    click(find(QStringLiteral("quickAddButton")));
    click(find(QStringLiteral("quick-capture-capsule")));
    ASSERT_TRUE(view.activeFocusItem());
    // The click on the capsule has to put the focus on the text editor inside it; the keys below
    // go to whatever holds the focus.
    ASSERT_TRUE(view.activeFocusItem()->inherits("QQuickTextEdit"));
    // With nothing written, Enter must send nothing and stay on the page.
    key(Qt::Key_Return);
    EXPECT_EQ(currentRoute(), "/home");
    type("Durere de cap");
    key(Qt::Key_Return, Qt::ShiftModifier);
    type("de azi");
    shoot("shell_quick_capture");
    key(Qt::Key_Return);
    EXPECT_EQ(currentRoute(), "/chat");
    // Shift+Enter became the line break, and the Enter that sent the text left no second one at
    // its end.
    EXPECT_EQ(AssistantPrompt::instance().text(), "Durere de cap\nde azi");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, ALiveRefreshWaitsForTheTextFieldAndTheDialogAboveTheShell) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Installed before the change is announced, so the refresh's wait is placed on this clock and
    // passes only when the test says so.
    ManualClock clock;
    clock.install();
    QQuickItem* search = find(QStringLiteral("sidebarSearch"));
    ASSERT_TRUE(search);
    // Stands for a user in the middle of typing; a rebuilt page could take the focus away.
    search->forceActiveFocus();
    Q_EMIT LiveSync::instance().changed();
    // Each second the shell looks again and, while the user is busy, puts
    // the refresh off by another second.
    ASSERT_TRUE(clock.waitForCallIn(1s));
    clock.advance(1s);
    ASSERT_TRUE(clock.waitForCallIn(1s)) << "the refresh did not wait for the text field";
    // The page still has number 0, so it was not made anew.
    EXPECT_TRUE(find(QStringLiteral("/home#0")));
    // Frees the text field, so that from here on the dialog alone holds the refresh back.
    view.contentItem()->forceActiveFocus();
    // click() settles the animations but leaves the manual clock where it is, so the dialog is
    // open before the shell looks again.
    click(find(QStringLiteral("quickAddButton")));
    clock.advance(1s);
    ASSERT_TRUE(clock.waitForCallIn(1s)) << "the refresh did not wait for the dialog";
    EXPECT_TRUE(find(QStringLiteral("/home#0")));
    key(Qt::Key_Escape);
    clock.advance(1s);
    // With the dialog gone the next look lets the refresh through, and the home page comes back as
    // number 1. It may take some turns of the event loop, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("/home#1")) != nullptr; }));
    shoot("shell_home_refreshed");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, TheSidebarWorksFromTheKeyboard) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(tabTo(QStringLiteral("sidebarRow:/documents")));
    // The ring is looked for in a captured picture, so any fade must be over first.
    settle();
    EXPECT_TRUE(ringShown());
    shoot("shell_keyboard_focus");
    // The route is read right after the key, without settling: the switch itself must not wait for
    // an animation.
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(currentRoute(), "/documents");
    ASSERT_TRUE(tabTo(QStringLiteral("sidebarRow:/settings")));
    // Space has to work as Enter does on a row in focus.
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(currentRoute(), "/settings");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// A page chosen in the sidebar, by click or by key, leaves the focus on its
// row: the next Tab goes on from there, not from the window's top.
TEST_F(ShellWindow, TheNextTabAfterAPageSwitchGoesOnFromTheChosenRow) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    // Needed for the Tab keys below, which do nothing useful in a window that is merely exposed.
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    click(find(QStringLiteral("sidebarRow:/medications")));
    EXPECT_EQ(currentRoute(), "/medications");
    EXPECT_TRUE(focusIn(QStringLiteral("sidebarRow:/medications")));
    key(Qt::Key_Tab);
    // The row after medications in the sidebar.
    EXPECT_TRUE(focusIn(QStringLiteral("sidebarRow:/vitals")));

    // The same again by key: the row that the Tab has just reached is opened with Enter.
    key(Qt::Key_Return);
    EXPECT_EQ(currentRoute(), "/vitals");
    EXPECT_TRUE(focusIn(QStringLiteral("sidebarRow:/vitals")));
    key(Qt::Key_Tab);
    // The person switcher stands at the sidebar's top, where a Tab that had lost its place would
    // start over.
    EXPECT_FALSE(focusIn(QStringLiteral("personSwitcher")));
    EXPECT_TRUE(focusIn(QStringLiteral("sidebarRow:/sleep")));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// The account holder's avatar is drawn on the brand's gradient, not on
// nothing.
TEST_F(ShellWindow, TheSidebarAvatarIsDrawnInTheShownPersonsColours) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    // The window is not shown here: the items exist once the page is loaded, and the colours are
    // read from a property, not from pixels.
    QQuickItem* avatar = find(QStringLiteral("personSwitcherAvatar"));
    ASSERT_TRUE(avatar);
    // The first colours of the palette belong to the account holder, who is the person shown at
    // the start.
    EXPECT_EQ(avatar->property("colors").value<QList<QColor>>(), profilePalette().first().colors);
}

TEST_F(ShellWindow, ThePersonMenuOpensWithEnterAndClosesWithEscape) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(tabTo(QStringLiteral("personSwitcher")));
    key(Qt::Key_Return);
    // The entry may not exist before the menu opens, so it is looked up anew each time and a
    // missing one counts as closed.
    const auto menuShown = [&] {
        QQuickItem* entry = find(QStringLiteral("personEntry:103"));
        return entry != nullptr && entry->isVisible();
    };
    ASSERT_TRUE(menuShown());
    // The Tab keys must lead into the open menu, not past it into the sidebar.
    ASSERT_TRUE(tabTo(QStringLiteral("personEntry:103")));
    settle();
    EXPECT_TRUE(ringShown());
    shoot("shell_person_menu_keyboard");
    key(Qt::Key_Escape);
    EXPECT_FALSE(menuShown());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// Texts that the shell drew shortened, in the visual tree under `item`.
QStringList clippedTexts(QQuickItem* item) {
    QStringList clipped;
    // An item without a "truncated" property gives an invalid value, which reads as false, so no
    // check of the type is needed.
    if (item->isVisible() && item->property("truncated").toBool())
        clipped.append(item->property("text").toString());
    // Goes into hidden items as well, to no effect: an item is not visible when one of its
    // ancestors is hidden.
    for (QQuickItem* child : item->childItems())
        clipped += clippedTexts(child);
    return clipped;
}

// The longer words of these languages still fit the sidebar, the top bar and
// quick add (which the home page opens); the names of the people are the only
// texts allowed to shorten.
TEST_F(ShellWindow, WalksThePagesInLanguagesWithLongerWordsWithoutShorteningTheirTexts) {
    struct Case {
        const char* language;
        const char* country;
        const char* screenshot;
    };
    const Case cases[] = {{"hu", "HU", "shell_walk_hu"}, {"pl", "PL", "shell_walk_pl"},
                          {"pt", "PT", "shell_walk_pt"}, {"ru", "RU", "shell_walk_ru"},
                          {"sk", "SK", "shell_walk_sk"}, {"tr", "TR", "shell_walk_tr"},
                          {"zh", "CN", "shell_walk_zh"}};
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Names are the same in each language, so a shortened one says nothing about a translation.
    const QStringList people{u"Ana Popescu"_qs, u"Ioana Popescu"_qs, u"Elena Marin"_qs};
    const auto unexpectedlyClipped = [&] {
        QStringList texts = clippedTexts(view.contentItem());
        texts.removeIf([&](const QString& text) { return people.contains(text); });
        return texts;
    };
    for (const Case& c : cases) {
        // Names the language in failures, including those raised inside click().
        SCOPED_TRACE(c.language);
        // Changed while the shell is running, so its texts have to follow without a reload.
        CurrentLocale::set(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        // The home page comes last because quick add is opened from it below.
        for (const char* route : {"/documents", "/settings", "/chat", "/medications", "/home"}) {
            SCOPED_TRACE(route);
            click(find(u"sidebarRow:"_qs + QString::fromLatin1(route)));
            // The page must have changed before texts are measured, or those of the previous page
            // would be checked.
            ASSERT_TRUE(settleUntil([&] { return currentRoute() == QLatin1String(route); }));
            // The top bar lays out the new page's title before the next frame.
            EXPECT_TRUE(settleUntil([&] { return unexpectedlyClipped().isEmpty(); }))
                << unexpectedlyClipped().join(u'|').toStdString();
        }
        view.contentItem()->forceActiveFocus();
        click(find(QStringLiteral("quickAddButton")));
        // The panel fades in and grows to hold its last tile inside its 12 px margin.
        QQuickItem* panel = nullptr;
        // Each try looks both items up again, since they may not be there at first; the last
        // `panel` found is used further down.
        ASSERT_TRUE(settleUntil([&] {
            panel = find(QStringLiteral("quickAddPanel"));
            QQuickItem* last = find(QStringLiteral("quickAction:7"));
            return panel != nullptr && last != nullptr && panel->opacity() == 1.0 &&
                   last->mapToItem(panel, QPointF(0, last->height())).y() <= panel->height() - 12;
        }));
        // The tiles lay their labels out as they come in, one after another.
        EXPECT_TRUE(settleUntil([&] { return unexpectedlyClipped().isEmpty(); }))
            << unexpectedlyClipped().join(u'|').toStdString();
        // Each tile draws its own picture.
        std::set<QString> pictures;
        // The set drops repeated names, so tiles that shared a picture would leave fewer than
        // eight.
        for (int tile = 0; tile < 8; ++tile) {
            for (QQuickItem* picture : shownSceneItemsOf(
                     find(u"quickAction:"_qs + QString::number(tile)), "KitPicture")) {
                EXPECT_EQ(picture->property("status").toInt(), 1)
                    << picture->property("name").toString().toStdString();
                pictures.insert(picture->property("name").toString());
            }
        }
        EXPECT_EQ(pictures.size(), 8u);
        const QImage image = captureWindow(view);
        ASSERT_FALSE(image.isNull());
        // An empty result means that the picture was not saved.
        EXPECT_FALSE(saveScreenshot(image, QString::fromLatin1(c.screenshot)).isEmpty());
        key(Qt::Key_Escape);
        // The next language starts with clicks in the sidebar, which an open panel would catch, so
        // the test stops here if it is still shown.
        ASSERT_FALSE(panel->isVisible());
    }
    // The locale is shared by the process, so it is set back for the tests that follow.
    CurrentLocale::set(u"ro"_qs, u"RO"_qs);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, TheTopBarShowsWholeTitlesAndKeepsItsIconsInPlace) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Empty for the first page, which has no earlier place to be compared with.
    std::optional<QPointF> bell;
    for (const char* route : {"/medications", "/calendar", "/home", "/conditions"}) {
        click(find(QStringLiteral("sidebarRow:") + QString::fromLatin1(route)));
        ASSERT_EQ(currentRoute(), QString::fromLatin1(route));
        QQuickItem* title = find(QStringLiteral("topBarTitle"));
        ASSERT_TRUE(title);
        // The bar lays the new title out before the next frame.
        EXPECT_TRUE(QTest::qWaitFor([&] { return title->width() >= title->implicitWidth(); }, 2000))
            << route << " " << title->width() << " < " << title->implicitWidth();
        // The width alone is not enough: a title can have its full width and still be marked as
        // shortened.
        EXPECT_FALSE(title->property("truncated").toBool()) << route;
        // Compared with the page before, exactly; as each step must match the last, the bell
        // stands in one place through the whole walk.
        const QPointF at = find(QStringLiteral("topBarBell"))->mapToScene({0, 0});
        if (bell) {
            EXPECT_EQ(at, *bell) << route;
        }
        bell = at;
    }
    shoot("shell_top_bar_conditions");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// In the widths where the home's actions crowd the bar, its subtitle is cut
// short a gap before them rather than run into the quick-add button.
TEST_F(ShellWindow, TheHomeSubtitleEndsBeforeTheQuickAddButton) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Starts at the narrowest width that still has the full sidebar, where the bar has the least
    // room.
    for (const int width : {900, 980, 1100}) {
        SCOPED_TRACE(width);
        view.resize(width, 800);
        // Lets the new width reach the layout before positions are read.
        settle();
        QQuickItem* subtitle = find(QStringLiteral("topBarSubtitle"));
        QQuickItem* quickAdd = find(QStringLiteral("quickAddButton"));
        ASSERT_TRUE(subtitle && quickAdd);
        ASSERT_TRUE(subtitle->isVisible() && quickAdd->isVisible());
        // Both edges are taken in the window's coordinates, because the two items do not share a
        // parent.
        const qreal subtitleEnd = subtitle->mapToScene({subtitle->width(), 0}).x();
        const qreal quickAddStart = quickAdd->mapToScene({0, 0}).x();
        EXPECT_GE(quickAddStart - subtitleEnd, 12);
        if (width == 980)
            shoot("shell_home_980");
    }
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// Below 900 px the sidebar folds into a rail of icons, so that the page card
// keeps the room its top bar needs; it unfolds again in a wider window.
TEST_F(ShellWindow, ANarrowWindowFoldsTheSidebarIntoARailAndKeepsTheTopBarInside) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    // Made narrow before it is shown, so the shell has to start folded, not only fold when
    // resized.
    view.resize(700, 820);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    settle();
    QQuickItem* switcher = find(QStringLiteral("personSwitcher"));
    ASSERT_TRUE(switcher);
    // Room for the picture alone. The pointer is kept, since the same item must grow again when
    // the window widens.
    EXPECT_LE(switcher->width(), 60);
    // The name stays in the tree and is hidden; it is shown again below.
    EXPECT_FALSE(find(QStringLiteral("personSwitcherName"))->isVisible());
    // Named to the keyboard as it is in the wide sidebar.
    ASSERT_TRUE(tabTo(QStringLiteral("sidebarRow:/documents")));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(currentRoute(), "/documents");
    for (const char* icon : {"topBarBell", "topBarAssistant", "topBarSearch"}) {
        QQuickItem* item = find(QString::fromLatin1(icon));
        ASSERT_TRUE(item) << icon;
        // Mapped to the window, whose right edge is the limit: an icon pushed past it could be
        // neither seen nor clicked.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_LE(box.right(), view.width()) << icon;
    }
    click(find(QStringLiteral("sidebarRow:/medications")));
    EXPECT_EQ(currentRoute(), "/medications");
    shoot("shell_narrow_rail");

    // Back above the limit of 900 px in the same window, so this checks the way from the rail to
    // the full sidebar.
    view.resize(1280, 820);
    settle();
    EXPECT_GT(switcher->width(), 200);
    EXPECT_TRUE(find(QStringLiteral("personSwitcherName"))->isVisible());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, TheCardsCornersAreRoundAndItsCornerBandsTakeClicks) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    settle();
    QQuickItem* card = find(QStringLiteral("pageCard"));
    ASSERT_TRUE(card);
    const QRectF box = card->mapRectToScene(card->boundingRect());
    const QImage image = captureWindow(view);
    // The colour in the middle of the card stands for the page; the other points are compared with
    // it.
    const QColor inside = image.pixelColor(box.center().toPoint());
    // Adds up the differences of the three channels. Slight rounding stays near, while 5 in each
    // channel gives 15 and counts as another colour.
    const auto far = [&](QPointF at) {
        const QColor seen = image.pixelColor(at.toPoint());
        return std::abs(seen.red() - inside.red()) + std::abs(seen.green() - inside.green()) +
                   std::abs(seen.blue() - inside.blue()) >
               12;
    };
    // The page under each corner is cut to the card's radius; its straight
    // edges are not.
    for (const QPointF corner :
         {box.topLeft() + QPointF(1, 1), box.topRight() + QPointF(-2, 1),
          box.bottomLeft() + QPointF(1, -2), box.bottomRight() + QPointF(-2, -2)})
        EXPECT_TRUE(far(corner)) << corner.x() << "," << corner.y();
    // Two points beside straight edges, halfway down the left side and halfway along the bottom:
    // there the page must reach out to the card's edge.
    EXPECT_FALSE(far(QPointF(box.left() + 2, box.center().y())));
    EXPECT_FALSE(far(QPointF(box.center().x(), box.bottom() - 4)));

    // A click in the top band, which is drawn through the mask, still
    // reaches the top bar's button there.
    QQuickItem* assistant = find(QStringLiteral("topBarAssistant"));
    ASSERT_TRUE(assistant);
    const QRectF button = assistant->mapRectToScene(assistant->boundingRect());
    const double radius = card->property("radius").toDouble();
    // The button must reach into the rounded band, or the click below would not test it.
    ASSERT_LT(button.top(), box.top() + radius);
    // Halfway between the band's lower end and the higher of its possible starts, so the point is
    // in both the button and the band. With the card's top at 10, a radius of 20 and the button's
    // top at 18 it is (18 + 30) / 2 = 24.
    const QPointF inBand(button.center().x(),
                         (std::max(button.top(), box.top()) + box.top() + radius) / 2);
    // Not click(), which aims at the button's middle and could miss the band.
    QTest::mouseClick(&view, Qt::LeftButton, {}, inBand.toPoint());
    settle();
    EXPECT_EQ(currentRoute(), QStringLiteral("/chat"));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// The strips along the card's rounded top and bottom edges are drawn
// apart from its middle, through the corners' mask: they show what the
// page beside them shows, at the page's opacity through a switch's fade,
// and the page's top where the top bar leaves it at the card's top.
TEST_F(ShellWindow, TheCardsRoundedStripsShowThePageAsItsMiddleDoesThroughAFade) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The state behind the page is reached directly, so a switch can be started without a click,
    // which would settle the fade at once.
    auto* shell = view.rootObject()->findChild<DesktopShellState*>();
    ASSERT_TRUE(shell);
    QQuickItem* card = find(QStringLiteral("pageCard"));
    ASSERT_TRUE(card);
    const QRectF box = card->mapRectToScene(card->boundingRect());
    const double radius = card->property("radius").toDouble();
    // Red is 255 above green in this colour; the check during the fade measures how much of that
    // is left.
    const QColor paint(0xff, 0x00, 0xff);
    // Fills the shown page with `paint`, over all it draws.
    const auto paintPage = [&](const QString& route) {
        // The switch has to be over, so that the page is loaded before it is looked for.
        settle();
        QQuickItem* slot = find(route + QStringLiteral("#0"));
        ASSERT_TRUE(slot) << route.toStdString();
        QQuickItem* page = nullptr;
        // The slot holds its page through a Loader, whose "item" is the page itself; the slot's
        // other children are passed over.
        for (QQuickItem* child : slot->childItems()) {
            if (child->inherits("QQuickLoader"))
                page = child->property("item").value<QQuickItem*>();
        }
        ASSERT_TRUE(page) << route.toStdString();
        // Only needed to create the rectangle, which lives on after the component is gone.
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nRectangle { color: \"" + paint.name().toLatin1() +
                              "\"; width: parent ? parent.width : 0; "
                              "height: parent ? parent.height : 0 }",
                          QUrl());
        auto* fill = qobject_cast<QQuickItem*>(component.create());
        // create() gives null when the text does not compile, and the component then tells why.
        ASSERT_TRUE(fill) << component.errorString().toStdString();
        // The first call hands the rectangle's life to the page, the second puts it on screen
        // there; neither does the other's work.
        fill->setParent(page);
        fill->setParentItem(page);
        settle();
    };
    // Closer than the difference `far` needs elsewhere: the three channels together may be off by
    // 6, enough for rounding in the blend.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               6;
    };
    const double x = box.center().x();
    // One point in the middle of the rounded strip and one 6 px above it. With the card's bottom
    // at 890 and a radius of 20 they are at 880 and 864.
    const QPointF bottomStrip(x, box.bottom() - radius / 2);
    const QPointF aboveBottomStrip(x, box.bottom() - radius - 6);

    shell->navigate(QStringLiteral("/documents"));
    paintPage(QStringLiteral("/documents"));
    QImage image = captureWindow(view);
    EXPECT_TRUE(near(image.pixelColor(bottomStrip.toPoint()), paint));
    EXPECT_TRUE(near(image.pixelColor(aboveBottomStrip.toPoint()), paint));
    EXPECT_FALSE(near(image.pixelColor((box.bottomLeft() + QPointF(1, -2)).toPoint()), paint))
        << "the page's corner is not cut to the card's radius";

    // Halfway through the fade to a page without paint.
    shell->navigate(QStringLiteral("/settings"));
    // Moves by less than settle() would, so that the switch is caught while both pages are mixed.
    animations.advanceBy(100ms);
    image = captureWindow(view);
    const QColor fading = image.pixelColor(aboveBottomStrip.toPoint());
    EXPECT_FALSE(near(fading, paint)) << "the fade has not begun";
    // Full paint gives 255 here and a grey page 0, so a value in between shows that some paint is
    // still there.
    EXPECT_GT(fading.red() - fading.green(), 20) << "the fade has ended";
    // Both points come from one picture, so the strip is held against the same moment of the fade,
    // whatever its exact progress.
    EXPECT_TRUE(near(image.pixelColor(bottomStrip.toPoint()), fading))
        << qPrintable(image.pixelColor(bottomStrip.toPoint()).name()) << " in the strip, "
        << qPrintable(fading.name()) << " above it";
    settle();
    image = captureWindow(view);
    // The strip must let go of the old page along with the rest of the card.
    EXPECT_FALSE(near(image.pixelColor(bottomStrip.toPoint()), paint));

    // The assistant's page has no top bar: its top runs along the card's.
    shell->navigate(QStringLiteral("/chat"));
    paintPage(QStringLiteral("/chat"));
    image = captureWindow(view);
    // The same pair of points at the top: one inside the rounded strip, one 6 px below it.
    EXPECT_TRUE(near(image.pixelColor(QPointF(x, box.top() + radius / 2).toPoint()), paint));
    EXPECT_TRUE(near(image.pixelColor(QPointF(x, box.top() + radius + 6).toPoint()), paint));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// Counts the update requests a window receives.
class UpdateRequests : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        // Lets the event go on to the window, which still has to draw.
        return false;
    }
};

// A switch asks for its frame at the next turn of the event loop, not after
// the platform's wait (which comes as a timer, never as a posted event).
TEST_F(ShellWindow, ASwitchAsksForItsFrameAtTheNextTurn) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* shell = view.rootObject()->findChild<DesktopShellState*>();
    ASSERT_TRUE(shell);
    // Ends what showing the window started, so that no earlier request is counted as the switch's.
    settle();
    UpdateRequests requests;
    view.installEventFilter(&requests);
    shell->navigate(QStringLiteral("/documents"));
    // Delivers the posted requests of this window and nothing else; timers do not run here, so a
    // request that waited for one would leave the count at 0.
    QCoreApplication::sendPostedEvents(&view, QEvent::UpdateRequest);
    EXPECT_EQ(requests.count, 1);
    // The page is already shown, so there is nothing new to draw.
    shell->navigate(QStringLiteral("/documents"));
    QCoreApplication::sendPostedEvents(&view, QEvent::UpdateRequest);
    EXPECT_EQ(requests.count, 1) << "the page on screen asked again";
    // The filter is a local object and goes away before the fixture's window does.
    view.removeEventFilter(&requests);
}

// The top bar's title names the page; a switch between pages whose
// titles have as many parts renames them in place.
TEST_F(ShellWindow, TheTopBarsTitleFollowsThePage) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* shell = view.rootObject()->findChild<DesktopShellState*>();
    ASSERT_TRUE(shell);
    QQuickItem* title = find(QStringLiteral("topBarTitle"));
    ASSERT_TRUE(title);
    // The names of the parts, without the separators between them.
    const std::function<void(QQuickItem*, QList<QPointer<QQuickItem>>&)> collect =
        [&](QQuickItem* item, QList<QPointer<QQuickItem>>& names) {
            // Stops at a hidden item together with all it holds, so parts kept for longer titles
            // are not read.
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickText") && !item->property("text").toString().contains(u'›'))
                names.append(item);
            // Children come in their own order, so the names are listed as the breadcrumb has
            // them.
            for (QQuickItem* child : item->childItems())
                collect(child, names);
        };
    // Gathers the parts anew at each call. A QPointer turns null when its item is destroyed, which
    // the last check relies on.
    const auto names = [&] {
        QList<QPointer<QQuickItem>> shown;
        collect(title, shown);
        return shown;
    };
    const auto labels = [&] {
        QStringList texts;
        for (const QPointer<QQuickItem>& name : names())
            texts.append(name->property("text").toString());
        return texts;
    };
    for (const char* route : {"/documents", "/sleep", "/settings", "/devices", "/home"}) {
        SCOPED_TRACE(route);
        shell->navigate(QString::fromLatin1(route));
        settle();
        // Makes sure that there is more than one part to compare, so a title reduced to the page's
        // name cannot pass.
        ASSERT_GE(shell->breadcrumb().size(), 2);
        EXPECT_EQ(labels(), shell->breadcrumb());
    }
    shell->navigate(QStringLiteral("/documents"));
    settle();
    // Holds the items themselves, not their texts, to see whether they live through the switch.
    const QList<QPointer<QQuickItem>> before = names();
    shell->navigate(QStringLiteral("/sleep"));
    settle();
    // Parts can be renamed in place only when their number stays the same, so this has to hold
    // before the check below means anything.
    ASSERT_EQ(shell->breadcrumb().size(), before.size());
    EXPECT_EQ(labels(), shell->breadcrumb());
    EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](const auto& name) { return name; }))
        << "the parts were made anew";
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// A page of the settings page shows the way back in the top bar; the back
// button, Escape and Alt+Left each lead back to where the user came from.
TEST_F(ShellWindow, APageOfTheSettingsPageGoesBackByButtonEscapeAndAltLeft) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto* shell = view.rootObject()->findChild<DesktopShellState*>();
    ASSERT_TRUE(shell);
    // The button is there from the start and hidden, so one pointer serves for the whole test.
    QQuickItem* back = find(QStringLiteral("topBarBack"));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isVisible());

    // Stored as functions and run in the loop below, so each way back starts from the same two
    // steps.
    const std::function<void()> ways[] = {
        [&] { click(back); },
        [&] { key(Qt::Key_Escape); },
        [&] { key(Qt::Key_Left, Qt::AltModifier); },
    };
    for (const auto& goBack : ways) {
        // Settings is opened first, to be the page that the way back leads to.
        click(find(QStringLiteral("sidebarRow:/settings")));
        // Goes through the state because this page has no row in the sidebar to click.
        shell->navigate(QStringLiteral("/reminders"));
        settle();
        ASSERT_EQ(currentRoute(), "/reminders");
        EXPECT_TRUE(back->isVisible());
        goBack();
        EXPECT_EQ(currentRoute(), "/settings");
        // Back on a page with a row of its own, the button has to go again.
        EXPECT_FALSE(back->isVisible());
    }
    // On a page of its own Escape stays where it is.
    key(Qt::Key_Escape);
    EXPECT_EQ(currentRoute(), "/settings");
    shell->navigate(QStringLiteral("/calendar-sync"));
    shoot("shell_back_button");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, TheSidebarKeepsTheSelectedEntryInViewAndShowsThatItScrolls) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.resize(1280, 820);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* list = qobject_cast<QQuickItem*>(find(QStringLiteral("sidebarMenu")));
    ASSERT_TRUE(list);
    // The entries must not fit at this height, or there would be nothing to scroll and the checks
    // below would prove nothing.
    ASSERT_GT(list->property("contentHeight").toReal(), list->height());
    QQuickItem* bar = find(QStringLiteral("sidebarScrollBar"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    // The row sits at the end of the list, and a list view makes rows only near its visible part,
    // so it is scrolled there before it is looked up and clicked.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    // Turns null if the row is destroyed, which is how the check after the switch notices rebuilt
    // rows.
    const QPointer<QQuickItem> impactRow = find(QStringLiteral("sidebarRow:/impact"));
    click(impactRow);
    ASSERT_EQ(currentRoute(), "/impact");
    ASSERT_TRUE(impactRow) << "a page switch rebuilt the sidebar's rows";
    EXPECT_TRUE(impactRow->property("selected").toBool());
    EXPECT_FALSE(find(QStringLiteral("sidebarRow:/reports"))->property("selected").toBool());
    // The row's box in the list's own coordinates, where 0 is the upper edge of the visible part
    // and height() the lower; the row must lie wholly between them.
    const auto inView = [&] {
        QQuickItem* row = find(QStringLiteral("sidebarRow:/impact"));
        const QRectF box = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
        return box.top() >= 0 && box.bottom() <= list->height();
    };
    EXPECT_TRUE(QTest::qWaitFor(inView, 2000));
    shoot("shell_sidebar_impact");

    QQuickItem* search = find(QStringLiteral("sidebarSearch"));
    search->forceActiveFocus();
    type("zzz");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return find(QStringLiteral("sidebarNoMatch"))->isVisible(); }, 2000));
    shoot("shell_sidebar_no_match");
    click(find(QStringLiteral("sidebarSearchClear")));
    // The button has to empty the field itself, not only bring the rows back.
    EXPECT_EQ(search->property("text").toString(), "");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

// The look and the share code of a person are asked for from the menu,
// without switching to that person.
TEST_F(ShellWindow, ThePersonMenusLookAndShareButtonsAskForTheSheetsAndEscapeClosesTheMenu) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto look = [&] { return find(QStringLiteral("personLook:102")); };
    // The look button of person 102 stands for the whole menu: it is shown while the menu is.
    const auto menuShown = [&] { return look() && look()->isVisible(); };
    // The signals are held as member pointers, so one loop can check both buttons.
    const struct {
        const char* button;
        void (PersonSheetRequests::*request)(int);
    } cases[] = {{"personLook:102", &PersonSheetRequests::lookRequested},
                 {"personShare:102", &PersonSheetRequests::shareRequested}};
    for (const auto& c : cases) {
        click(find(QStringLiteral("personSwitcher")));
        ASSERT_TRUE(QTest::qWaitFor(menuShown, 2000));
        shoot("shell_person_menu");
        // Made after the menu is open and just before the click, so it counts this click's request
        // alone.
        QSignalSpy asked(&PersonSheetRequests::instance(), c.request);
        click(find(QString::fromLatin1(c.button)));
        ASSERT_EQ(asked.size(), 1) << c.button;
        EXPECT_EQ(asked.first().first().toInt(), 102);
        // Person 102 was asked for, yet 101 stays the active one.
        EXPECT_EQ(ActiveProfileState::instance().active()->id, 101);
        // Asking for a sheet also closes the menu, and the next round needs it closed because it
        // opens it again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menuShown(); }, 2000));
    }

    click(find(QStringLiteral("personSwitcher")));
    ASSERT_TRUE(QTest::qWaitFor(menuShown, 2000));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuShown(); }, 2000));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, ThePersonMenusBloodTypeBadgeOpensTheSheetForThatPerson) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Searches shown items alone, unlike find(), so null also means a sheet that exists but is
    // closed.
    const auto title = [&] {
        return findSceneItem(view.contentItem(), QStringLiteral("bt-title"),
                             zivazivu::testing::SceneSearch::shownOnly);
    };
    // A sheet for someone else has that person's name in its title, while one's own is worded
    // differently, so the title tells whose sheet was opened.
    const struct {
        const char* badge;
        QString title;
    } cases[] = {{"personBlood:102", T()->btTitleOther(QStringLiteral("Ioana"))},
                 {"personBlood:101", T()->btTitleSelf()}};
    for (const auto& c : cases) {
        click(find(QStringLiteral("personSwitcher")));
        QQuickItem* badge = find(QString::fromLatin1(c.badge));
        // The lookup may have found nothing, so the pointer is tested inside the wait and a
        // missing badge fails here instead of crashing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return badge && badge->isVisible(); }, 2000));
        click(badge);
        ASSERT_TRUE(settleUntil([&] { return title() != nullptr; })) << c.badge;
        EXPECT_EQ(title()->property("text").toString(), c.title);
        key(Qt::Key_Escape);
        // The sheet must be gone before the next round, where it would cover the person switcher.
        EXPECT_TRUE(settleUntil([&] { return title() == nullptr; }));
    }
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
