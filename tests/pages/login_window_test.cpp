// The sign-in page in a real window, as a new user meets a refused form: the
// error banner above the fields, the card whole inside its panel.
#include "pages/login_page_state.h"

#include "support/fake_deployment.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

const QByteArray kPage = mirroredScene({"Zivazivu.Pages"}, "LoginPage { anchors.fill: parent }");

class LoginWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    QRectF sceneRect(const char* name) {
        QQuickItem* item = findSceneItem(scene.view(), QString::fromLatin1(name));
        EXPECT_TRUE(item) << name;
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }

    FakeDeployment deployment;
    SceneWindow scene;
};

TEST_F(LoginWindow, TheErrorBannerKeepsTheCardInsideItsPanel) {
    for (const QSize size : {QSize(1280, 820), QSize(1280, 1000), QSize(1000, 600)}) {
        SCOPED_TRACE(size.height());
        scene.open(kPage, size);
        scene.settle();
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        shootWindow(scene.view(), u"login_"_qs + tag);
        LoginPageState* login = scene.root()->findChild<LoginPageState*>();
        ASSERT_TRUE(login);
        login->signIn(QStringLiteral("demo"), QStringLiteral("parola"));
        ASSERT_FALSE(login->errorText().isEmpty());
        scene.settle();
        shootWindow(scene.view(), u"login_error_"_qs + tag);
        const QRectF panel = sceneRect("loginPanel");
        const QRectF card = sceneRect("loginCard");
        if (card.height() + 48 <= size.height()) {
            EXPECT_GE(card.top(), panel.top());
            EXPECT_LE(card.bottom(), panel.bottom()) << "the card runs out of its panel";
        } else {
            // Too low a window: the card scrolls in its panel, to its end.
            QQuickItem* scroll = findSceneItem(scene.view(), u"loginCardScroll"_qs);
            ASSERT_TRUE(scroll);
            EXPECT_TRUE(scroll->clip());
            EXPECT_GE(scroll->property("contentHeight").toReal(), card.height());
        }
    }
}

} // namespace
