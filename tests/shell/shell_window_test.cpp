// The real shell in a window: clicks through the sidebar, opens quick add,
// and keeps a screenshot of each step to look at.
#include "core/theme/bundled_fonts.h"
#include "l10n/current_locale.h"
#include "mobile/assistant_prompt.h"
#include "models/patient_profile.h"
#include "qml_plugins.h"
#include "state/active_profile_state.h"
#include "state/live_sync.h"
#include "state/person_sheet_requests.h"
#include "theme/m_tokens.h"

#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

// Texts that the shell drew shortened, in the visual tree under `item`.
QStringList clippedTexts(QQuickItem* item) {
    QStringList clipped;
    if (item->isVisible() && item->property("truncated").toBool())
        clipped.append(item->property("text").toString());
    for (QQuickItem* child : item->childItems())
        clipped += clippedTexts(child);
    return clipped;
}

// The longer words of these languages still fit the sidebar, the top bar and
// quick add (which the home page opens); the names of the people are the only
// texts allowed to shorten.
TEST_F(ShellWindow, WalksThePagesInHungarianPolishAndPortugueseWithoutShorteningTheirTexts) {
    struct Case {
        const char* language;
        const char* country;
        const char* screenshot;
    };
    const Case cases[] = {{"hu", "HU", "shell_walk_hu"},
                          {"pl", "PL", "shell_walk_pl"},
                          {"pt", "PT", "shell_walk_pt"}};
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QStringList people{u"Ana Popescu"_qs, u"Ioana Popescu"_qs, u"Elena Marin"_qs};
    const auto unexpectedlyClipped = [&] {
        QStringList texts = clippedTexts(view.contentItem());
        texts.removeIf([&](const QString& text) { return people.contains(text); });
        return texts;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        CurrentLocale::set(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        for (const char* route : {"/documents", "/settings", "/chat", "/medications", "/home"}) {
            SCOPED_TRACE(route);
            click(find(u"sidebarRow:"_qs + QString::fromLatin1(route)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == QLatin1String(route); }));
            // The top bar lays out the new page's title before the next frame.
            EXPECT_TRUE(QTest::qWaitFor([&] { return unexpectedlyClipped().isEmpty(); }))
                << unexpectedlyClipped().join(u'|').toStdString();
        }
        view.contentItem()->forceActiveFocus();
        click(find(QStringLiteral("quickAddButton")));
        // The panel fades in and grows to hold its last tile; software rendering
        // can take a while over the blur behind it.
        QQuickItem* panel = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                panel = find(QStringLiteral("quickAddPanel"));
                QQuickItem* last = find(QStringLiteral("quickAction:7"));
                return panel != nullptr && last != nullptr && panel->opacity() == 1.0 &&
                       last->mapToItem(panel, QPointF(0, last->height())).y() <= panel->height();
            },
            20000));
        EXPECT_EQ(unexpectedlyClipped().join(u'|').toStdString(), "");
        const QImage image = captureWindow(view);
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(saveScreenshot(image, QString::fromLatin1(c.screenshot)).isEmpty());
        QTest::keyClick(&view, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
    }
    CurrentLocale::set(u"ro"_qs, u"RO"_qs);
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, TheTopBarShowsWholeTitlesAndKeepsItsIconsInPlace) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    std::optional<QPointF> bell;
    for (const char* route : {"/medications", "/calendar", "/home", "/conditions"}) {
        click(find(QStringLiteral("sidebarRow:") + QString::fromLatin1(route)));
        ASSERT_EQ(currentRoute(), QString::fromLatin1(route));
        QQuickItem* title = find(QStringLiteral("topBarTitle"));
        ASSERT_TRUE(title);
        // The bar lays the new title out before the next frame.
        EXPECT_TRUE(QTest::qWaitFor([&] { return title->width() >= title->implicitWidth(); }, 2000))
            << route << " " << title->width() << " < " << title->implicitWidth();
        EXPECT_FALSE(title->property("truncated").toBool()) << route;
        const QPointF at = find(QStringLiteral("topBarBell"))->mapToScene({0, 0});
        if (bell) {
            EXPECT_EQ(at, *bell) << route;
        }
        bell = at;
    }
    shoot("shell_top_bar_conditions");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, TheSidebarKeepsTheSelectedEntryInViewAndShowsThatItScrolls) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.resize(1280, 820);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* list = qobject_cast<QQuickItem*>(find(QStringLiteral("sidebarMenu")));
    ASSERT_TRUE(list);
    ASSERT_GT(list->property("contentHeight").toReal(), list->height());
    QQuickItem* bar = find(QStringLiteral("sidebarScrollBar"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    click(find(QStringLiteral("sidebarRow:/impact")));
    ASSERT_EQ(currentRoute(), "/impact");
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
    EXPECT_EQ(search->property("text").toString(), "");
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

TEST_F(ShellWindow, ThePersonMenusLookButtonOpensTheLookSheetAndEscapeClosesTheMenu) {
    ASSERT_EQ(view.status(), QQuickView::Ready);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto look = [&] { return find(QStringLiteral("personLook:102")); };
    const auto menuShown = [&] { return look() && look()->isVisible(); };
    click(find(QStringLiteral("personSwitcher")));
    ASSERT_TRUE(QTest::qWaitFor(menuShown, 2000));
    shoot("shell_person_menu");
    QSignalSpy asked(&PersonSheetRequests::instance(), &PersonSheetRequests::lookRequested);
    click(look());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().first().toInt(), 102);
    EXPECT_EQ(ActiveProfileState::instance().active()->id, 101);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuShown(); }, 2000));

    click(find(QStringLiteral("personSwitcher")));
    ASSERT_TRUE(QTest::qWaitFor(menuShown, 2000));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menuShown(); }, 2000));
    EXPECT_TRUE(catcher.warnings().isEmpty()) << catcher.warnings().join('\n').toStdString();
}

} // namespace
