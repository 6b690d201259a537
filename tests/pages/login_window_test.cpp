// The sign-in page in a real window, as a new user meets a refused form: the
// error banner above the fields, the card whole inside its panel.
#include "l10n/current_locale.h"
#include "pages/login_page_state.h"

#include "support/fake_deployment.h"
#include "support/scene_items.h"
#include "support/scene_window.h"
#include "support/window_screenshot.h"

#include <QFontDatabase>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

const QByteArray kPage = mirroredScene({"Zivazivu.Pages"}, "LoginPage { anchors.fill: parent }");

// Arabic in the application's own fallback font, as the application shows it.
void useArabicFont() {
    ASSERT_GE(QFontDatabase::addApplicationFont(
                  u"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf"_qs),
              0);
    QFont::insertSubstitution(u"Inter"_qs, u"Noto Sans Arabic"_qs);
}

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

// From the default window's height up, the card with an error fits whole,
// also in Arabic, whose lines stand taller; a lower window scrolls it.
TEST_F(LoginWindow, TheErrorBannerKeepsTheCardInsideItsPanel) {
    useArabicFont();
    for (const bool rtl : {false, true}) {
        for (const QSize size : {QSize(1280, 820), QSize(1280, 1000), QSize(1000, 600)}) {
            const QString tag = QStringLiteral("%1_%2x%3")
                                    .arg(rtl ? u"ar"_qs : u"ro"_qs)
                                    .arg(size.width())
                                    .arg(size.height());
            SCOPED_TRACE(tag.toStdString());
            CurrentLocale::set(rtl ? u"ar"_qs : u"ro"_qs, {});
            scene.open(kPage, size, {{u"rtl"_qs, rtl}});
            scene.settle();
            shootWindow(scene.view(), u"login_"_qs + tag);
            LoginPageState* login = scene.root()->findChild<LoginPageState*>();
            ASSERT_TRUE(login);
            login->signIn(QStringLiteral("demo"), QStringLiteral("parola"));
            ASSERT_FALSE(login->errorText().isEmpty());
            scene.settle();
            shootWindow(scene.view(), u"login_error_"_qs + tag);
            const QRectF panel = sceneRect("loginPanel");
            const QRectF card = sceneRect("loginCard");
            if (size.height() >= 820) {
                EXPECT_GE(card.top(), panel.top());
                EXPECT_LE(card.bottom(), panel.bottom()) << "the card runs out of its panel";
            } else {
                QQuickItem* scroll = findSceneItem(scene.view(), u"loginCardScroll"_qs);
                ASSERT_TRUE(scroll);
                EXPECT_TRUE(scroll->clip());
                EXPECT_GE(scroll->property("contentHeight").toReal(), card.height());
            }
            EXPECT_EQ(scene.warnings(), "");
        }
    }
    CurrentLocale::set(u"ro"_qs, {});
}

// The two ways in: the e-mail segment first, on the start side, with the
// thumb under it, and each segment's icon level with its words, in either
// direction (Arabic words stand taller than the icon).
TEST_F(LoginWindow, TheEmailSegmentComesFirstOnTheStartSide) {
    useArabicFont();
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        CurrentLocale::set(QString::fromLatin1(rtl ? "ar" : "ro"), {});
        scene.open(mirroredScene({"Zivazivu.Pages"}, R"(
            ModeSwitch { objectName: "ways"; x: 20; y: 20; width: 320 })"),
                   {400, 100}, {{u"rtl"_qs, rtl}});
        scene.settle();
        const QRectF ways = sceneRect("ways");
        const QRectF email = sceneRect("modeEmail");
        const QRectF qr = sceneRect("modeQr");
        EXPECT_EQ(email.center().x() > ways.center().x(), rtl);
        EXPECT_EQ(qr.center().x() > ways.center().x(), !rtl);
        QQuickItem* tab = findSceneItem(scene.view(), u"modeEmail"_qs);
        ASSERT_TRUE(tab);
        QQuickItem* thumb = nullptr;
        for (QQuickItem* child : tab->parentItem()->childItems())
            if (child != tab && child->objectName().isEmpty() && child->inherits("QQuickRectangle"))
                thumb = child;
        ASSERT_TRUE(thumb);
        EXPECT_TRUE(email.contains(thumb->mapRectToScene(QRectF(0, 0, thumb->width(), 1)).center()))
            << "the thumb marks the e-mail segment";
        const std::vector<QQuickItem*> texts = shownSceneItemsOf(tab, "QQuickText");
        ASSERT_EQ(texts.size(), 2U);
        const auto middle = [](QQuickItem* text) {
            return text->mapToScene(QPointF(0, text->height() / 2)).y();
        };
        EXPECT_NEAR(middle(texts[0]), middle(texts[1]), 0.5);
        EXPECT_EQ(scene.warnings(), "");
    }
    CurrentLocale::set(u"ro"_qs, {});
}

} // namespace
