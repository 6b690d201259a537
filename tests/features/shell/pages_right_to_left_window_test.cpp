// Every page of the shell in Arabic, mirrored as the application mirrors its
// window, against the stand-in's demo family: a layout that sizes an item
// from the place the mirrored layout gave it never settles, and the window
// stops answering while it lays itself out again and again. And every line
// in Latin letters (a name, a server's words, a figure with its unit) starts
// where the Arabic lines start, on the right.
#include "app_main.h"
#include "features/shell/shell_routes.h"
#include "state/active_profile_state.h"

#include "support/demo_family.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

class PagesRightToLeft : public zivazivu::testing::StandinWindow {
protected:
    static void SetUpTestSuite() {
        StandinWindow::SetUpTestSuite();
        registerShellPages();
    }

    PagesRightToLeft()
        : StandinWindow("ar") {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
    ~PagesRightToLeft() override {
        // Gone before the language goes back, which would drop its pages
        // for deletion at a turn of the event loop that never comes.
        scene.close();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        zivazivu::testing::syncWait(ActiveProfileState::instance().clear());
    }

    // The shown lines of Latin letters under `item` that stand on the left
    // of the room they have. A medicine box's picture prints its words as a
    // box does, from the left.
    static QStringList latinLinesAtTheEnd(QQuickItem* item) {
        static const QRegularExpression latin(u"[A-Za-z]"_s);
        static const QRegularExpression arabic(u"[\\x{0600}-\\x{06FF}]"_s);
        QStringList lines;
        for (QQuickItem* text : zivazivu::testing::shownSceneItemsOf(item, "QQuickText")) {
            const QString words = text->property("text").toString();
            if (!words.contains(latin) || words.contains(arabic) ||
                zivazivu::testing::sceneAncestorOf(text, "MedBox"))
                continue;
            // A line as wide as its words stands where its place is.
            if (text->width() < text->property("contentWidth").toReal() + 8)
                continue;
            if (text->property("effectiveHorizontalAlignment").toInt() == int(Qt::AlignLeft))
                lines.append(words);
        }
        return lines;
    }

    QStringList layoutLoops() const {
        static const QRegularExpression loop(u"polish\\(\\) loop|[Bb]inding loop"_s);
        return QString::fromStdString(scene.warnings()).split(u'\n').filter(loop);
    }
};

TEST_F(PagesRightToLeft, EveryPageSettlesAndStartsItsLatinLinesOnTheRight) {
    zivazivu::testing::showDemoFamily();
    actAs(101);
    ASSERT_NO_FATAL_FAILURE(
        scene.open(zivazivu::testing::mirroredScene({"Zivazivu.Features.Shell"},
                                                    "ShellPage { anchors.fill: parent }"),
                   {1400, 900}, {{u"rtl"_s, true}}));
    QQuickItem* shell =
        zivazivu::testing::findSceneItem(scene.view().contentItem(), u"desktopShell"_s);
    ASSERT_TRUE(shell);
    for (const QString& route : shell_routes::pageTable()) {
        SCOPED_TRACE(route.toStdString());
        ASSERT_TRUE(QMetaObject::invokeMethod(shell, "navigationRequested", Q_ARG(QString, route)));
        ASSERT_TRUE(scene.settleUntil([&] { return shell->property("currentRoute") == route; }));
        if (route == shell_routes::kHome) {
            // The home lays today's list out once its entries have come.
            ASSERT_TRUE(scene.settleUntil([&] {
                const QQuickItem* today = zivazivu::testing::findSceneItem(
                    scene.view().contentItem(), u"homeTodayList"_s);
                return today && today->isVisible() && today->width() > 0;
            }));
            scene.settle(2s);
            zivazivu::testing::shootWindow(scene.view(), u"shell_home_ar"_s);
        }
        scene.settle(2s);
        EXPECT_TRUE(layoutLoops().isEmpty()) << layoutLoops().join(u'\n').toStdString();
        const QStringList atTheEnd = latinLinesAtTheEnd(shell);
        EXPECT_TRUE(atTheEnd.isEmpty()) << atTheEnd.join(u'\n').toStdString();
    }
}

} // namespace
