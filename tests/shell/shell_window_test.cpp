// The real shell in a window: clicks through the sidebar, opens quick add,
// and keeps a screenshot of each step to look at.
#include "core/theme/bundled_fonts.h"
#include "mobile/assistant_prompt.h"
#include "models/patient_profile.h"
#include "qml_plugins.h"
#include "state/active_profile_state.h"
#include "state/live_sync.h"
#include "theme/m_tokens.h"

#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zivazivu;
using zivazivu::testing::captureWindow;
using zivazivu::testing::QmlWarningCatcher;
using zivazivu::testing::saveScreenshot;

namespace {

class ShellWindow : public ::testing::Test {
protected:
    ShellWindow() {
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        loadBundledFonts();
        ActiveProfileState& people = ActiveProfileState::instance();
        const PatientProfile ana = PatientProfile::fromJson(
            {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
        people.setProfilesForTesting(
            {ana,
             PatientProfile::fromJson(
                 {{"id", 102}, {"display_name", "Ioana Popescu"}, {"relation", "child"}}),
             PatientProfile::fromJson(
                 {{"id", 103}, {"display_name", "Elena Marin"}, {"relation", "parent"}})},
            ana);
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1400, 900);
        view.setSource(QUrl(QStringLiteral("qrc:/Zivazivu/Features/Shell/ShellPage.qml")));
    }
    ~ShellWindow() override { zivazivu::testing::syncWait(ActiveProfileState::instance().clear()); }

    // Through the visual tree: list delegates and popups are not object
    // children of the page.
    static QQuickItem* findIn(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findIn(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickItem* find(const QString& name) { return findIn(view.contentItem(), name); }

    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }

    void shoot(const char* name) {
        QTest::qWait(400);
        const QImage image = captureWindow(view);
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(saveScreenshot(image, QString::fromLatin1(name)).isEmpty());
    }

    void type(const char* text) {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&view, *c);
    }

    QString currentRoute() { return view.rootObject()->property("currentRoute").toString(); }

    // Presses Tab until the keyboard focus lies inside the item named `name`.
    bool tabTo(const QString& name) {
        for (int presses = 0; presses < 80; ++presses) {
            QTest::keyClick(&view, Qt::Key_Tab);
            for (QQuickItem* item = view.activeFocusItem(); item; item = item->parentItem()) {
                if (item->objectName() == name)
                    return true;
            }
        }
        return false;
    }

    // Whether the focus ring's colour stands at the focused control's start
    // edge, just outside it or just inside.
    bool ringShown() {
        QQuickItem* focused = view.activeFocusItem();
        if (focused == nullptr || !focused->property("visualFocus").toBool())
            return false;
        const QImage image = captureWindow(view);
        const QColor accent(0x25, 0x63, 0xEB);
        for (int dx = -3; dx <= 2; ++dx) {
            const QPoint at = focused->mapToScene(QPointF(dx, focused->height() / 2)).toPoint();
            const QColor seen = image.pixelColor(at);
            if (std::abs(seen.red() - accent.red()) < 40 &&
                std::abs(seen.green() - accent.green()) < 40 &&
                std::abs(seen.blue() - accent.blue()) < 40)
                return true;
        }
        return false;
    }

    QQuickView view;
    QmlWarningCatcher catcher{*view.engine()};
};

TEST_F(ShellWindow, ClicksThroughTheSidebarKeepingTheVisitedPages) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    shoot("shell_home");
    EXPECT_EQ(currentRoute(), "/home");

    click(find(QStringLiteral("sidebarRow:/documents")));
    EXPECT_EQ(currentRoute(), "/documents");
    ASSERT_TRUE(find(QStringLiteral("/documents#0")));
    shoot("shell_documents");

    click(find(QStringLiteral("sidebarRow:/settings")));
    EXPECT_EQ(currentRoute(), "/settings");
    click(find(QStringLiteral("sidebarRow:/chat")));
    EXPECT_EQ(currentRoute(), "/chat");
    shoot("shell_chat");

    click(find(QStringLiteral("sidebarRow:/home")));
    QQuickItem* documents = find(QStringLiteral("/documents#0"));
    ASSERT_TRUE(documents);
    QTest::qWait(400);
    EXPECT_FALSE(documents->isVisible());
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, DrawsTheDarkTheme) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    const int tokens = qmlTypeId("Zivazivu.Theme", 1, 0, "MTokens");
    auto* theme = view.engine()->singletonInstance<MTokens*>(tokens);
    ASSERT_TRUE(theme);
    theme->setDark(true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    click(find(QStringLiteral("sidebarRow:/settings")));
    shoot("shell_settings_dark");
    const QImage image = captureWindow(view);
    EXPECT_LT(image.pixelColor(800, 600).value(), 40);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, OpensQuickAddAndGoesToTheChosenPage) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    click(find(QStringLiteral("quickAddButton")));
    QTest::qWait(300);
    QQuickItem* panel = find(QStringLiteral("quickAddPanel"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    shoot("shell_quick_add");
    click(find(QStringLiteral("quickAction:7")));
    QTest::qWait(300);
    EXPECT_EQ(currentRoute(), "/medications");
    shoot("shell_medications");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, EnterSendsTheCaptureToTheAssistantAndShiftEnterBreaksTheLine) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    AssistantPrompt::instance().clear();
    click(find(QStringLiteral("quickAddButton")));
    QTest::qWait(300);
    click(find(QStringLiteral("quick-capture-capsule")));
    QTest::qWait(300);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(currentRoute(), "/home");
    type("Durere de cap");
    QTest::keyClick(&view, Qt::Key_Return, Qt::ShiftModifier);
    type("de azi");
    shoot("shell_quick_capture");
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::qWait(300);
    EXPECT_EQ(currentRoute(), "/chat");
    EXPECT_EQ(AssistantPrompt::instance().text(), "Durere de cap\nde azi");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, ALiveRefreshWaitsForTheTextFieldAndTheDialogAboveTheShell) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QQuickItem* search = find(QStringLiteral("sidebarSearch"));
    ASSERT_TRUE(search);
    search->forceActiveFocus();
    Q_EMIT LiveSync::instance().changed();
    QTest::qWait(1300);
    EXPECT_TRUE(find(QStringLiteral("/home#0")));
    view.contentItem()->forceActiveFocus();
    click(find(QStringLiteral("quickAddButton")));
    QTest::qWait(1300);
    EXPECT_TRUE(find(QStringLiteral("/home#0")));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("/home#1")) != nullptr; }, 3000));
    shoot("shell_home_refreshed");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, TheSidebarWorksFromTheKeyboard) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(tabTo(QStringLiteral("sidebarRow:/documents")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ringShown(); }, 3000));
    shoot("shell_keyboard_focus");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(currentRoute(), "/documents");
    ASSERT_TRUE(tabTo(QStringLiteral("sidebarRow:/settings")));
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(currentRoute(), "/settings");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, ThePersonMenuOpensWithEnterAndClosesWithEscape) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(tabTo(QStringLiteral("personSwitcher")));
    QTest::keyClick(&view, Qt::Key_Return);
    const auto menuShown = [&] {
        QQuickItem* entry = find(QStringLiteral("personEntry:103"));
        return entry != nullptr && entry->isVisible();
    };
    ASSERT_TRUE(QTest::qWaitFor(menuShown, 3000));
    ASSERT_TRUE(tabTo(QStringLiteral("personEntry:103")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ringShown(); }, 3000));
    shoot("shell_person_menu_keyboard");
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuShown(); }, 3000));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
