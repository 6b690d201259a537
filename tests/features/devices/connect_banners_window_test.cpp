// The "Connect your watch or phone" banner of every everyday screen opens
// the devices screen, in the shell against the stand-in's demo family.
#include "app_main.h"
#include "state/active_profile_state.h"

#include "support/demo_family.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

class ConnectBannersWindow : public zivazivu::testing::StandinWindow {
protected:
    static void SetUpTestSuite() {
        StandinWindow::SetUpTestSuite();
        registerShellPages();
    }

    ~ConnectBannersWindow() override {
        scene.close();
        zivazivu::testing::syncWait(ActiveProfileState::instance().clear());
    }
};

TEST_F(ConnectBannersWindow, EachScreensBannerOpensTheDevices) {
    zivazivu::testing::showDemoFamily();
    // Ioana, new to the record, has no watch or phone that sends her data.
    actAs(102);
    ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Shell\n"
                                       "Item { ShellPage { anchors.fill: parent } }",
                                       {1400, 900}));
    QQuickItem* shell =
        zivazivu::testing::findSceneItem(scene.view().contentItem(), u"desktopShell"_s);
    ASSERT_TRUE(shell);
    // The notice of the person shared with another account stands over the
    // first page until it is read.
    const auto noticeButton = [&] {
        return zivazivu::testing::findSceneItem(scene.view().contentItem(), u"notice-ok"_s);
    };
    ASSERT_TRUE(scene.settleUntil([&] { return noticeButton() && noticeButton()->isVisible(); }));
    QMetaObject::invokeMethod(noticeButton(), "clicked");
    for (const QString& route :
         {u"/vitals"_s, u"/activity"_s, u"/sleep"_s, u"/mindfulness"_s, u"/nutrition"_s}) {
        SCOPED_TRACE(route.toStdString());
        ASSERT_TRUE(QMetaObject::invokeMethod(shell, "navigationRequested", Q_ARG(QString, route)));
        ASSERT_TRUE(scene.settleUntil([&] { return shell->property("currentRoute") == route; }));
        QQuickItem* banner = nullptr;
        ASSERT_TRUE(scene.settleUntil([&] {
            const std::vector<QQuickItem*> shown =
                zivazivu::testing::shownSceneItemsOf(scene.view().contentItem(), "ConnectBanner");
            banner = shown.empty() ? nullptr : shown.front();
            return banner && banner->height() > 0;
        }));
        scene.settle();
        const QPointF centre =
            banner->mapToScene(QPointF(banner->width() / 2, banner->height() / 2));
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, centre.toPoint());
        EXPECT_TRUE(scene.settleUntil([&] {
            return shell->property("currentRoute").toString() == u"/devices"_s;
        })) << shell->property("currentRoute").toString().toStdString();
    }
    // The pages the shell makes ahead are no part of this; the screens'
    // own files must say nothing.
    static const QRegularExpression screens(
        u"qrc:/Zivazivu/(Widgets/ConnectBanner|Features/(Vitals|Activity|Sleep|Mindfulness|Nutrition)/)"_s);
    const QStringList warnings =
        QString::fromStdString(scene.warnings()).split(u'\n').filter(screens);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

} // namespace
