// The managers' ledger editors in a real window against the scripted app
// server: each opening starts empty, and a publish is sent once.
#include "services/app_server_fixture.h"
#include "support/scene_items.h"
#include "support/scene_window.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu::testing;

namespace {

class AdminEditorsWindow : public AppServerTest {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    AdminEditorsWindow() {
        server.setReply("GET", u"/transparency/organizations"_s, jsonReply(200, "[]"));
        server.setReply("GET", u"/transparency/cost-categories"_s, jsonReply(200, "[]"));
    }

    QQuickItem* shown(const char* name) {
        return findSceneItem(scene.view(), QString::fromLatin1(name), SceneSearch::shownOnly);
    }
    void click(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&scene.view(), Qt::LeftButton, {}, centre.toPoint());
        scene.settle(300ms);
    }
    std::size_t published() const {
        return server.requestsTo("POST", u"/transparency/admin/entries"_s).size();
    }

    SceneWindow scene;
};

TEST_F(AdminEditorsWindow, AReopenedLedgerRowIsEmptyAndAPublishIsSentOnce) {
    FakeReply slow = jsonReply(200, "{}");
    slow.delayBeforeHeaders = 600ms;
    server.setReply("POST", u"/transparency/admin/entries"_s, slow);
    ASSERT_NO_FATAL_FAILURE(scene.open("import QtQuick\nimport Zivazivu.Features.Impact\n"
                                       "Item { AdminPanel { x: 20; y: 20; width: 440 } }",
                                       QSize(520, 760)));
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(shown("adminRow0"));
    EXPECT_FALSE(shown("adminAmount")) << "no editor before it is asked for";
    click(shown("adminRow0"));
    QQuickItem* amount = shown("adminAmount");
    ASSERT_TRUE(amount);
    amount->setProperty("text", u"42,50"_s);
    click(shown("adminPublish"));
    click(shown("adminPublish"));
    // While its write runs the editor stays, whatever the keyboard says.
    QTest::keyClick(&scene.view(), Qt::Key_Escape);
    EXPECT_TRUE(shown("adminAmount"));
    ASSERT_TRUE(scene.settleUntil([&] { return shown("adminAmount") == nullptr; }));
    EXPECT_EQ(published(), 1u);

    click(shown("adminRow0"));
    amount = shown("adminAmount");
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->property("text").toString(), QString());
    click(shown("adminPublish"));
    scene.settle(1s);
    EXPECT_EQ(published(), 1u);
    EXPECT_EQ(scene.warnings(), "");
}

} // namespace
