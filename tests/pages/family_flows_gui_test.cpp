// The family flows of the person menu in the real interface root, signed in
// as Ana against the fake servers: sharing a person by code, setting a
// person's photo, and managing the profiles from a page of the shell.
#include "l10n/t.h"
#include "state/root_navigator.h"

#include "pages/app_window.h"
#include "shell/fake_file_prompt.h"
#include "support/fake_deployment.h"
#include "support/window_screenshot.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

class FamilyFlows : public ::testing::Test {
protected:
    FamilyFlows() {
        answerSignIn(deployment);
        deployment.server.setReply(
            "GET", "/profiles/",
            jsonReply(200, R"([{"id":101,"display_name":"Ana Popescu","relation":"self",)"
                           R"("is_primary":true},)"
                           R"({"id":102,"display_name":"Ioana Popescu","relation":"child"}])"));
    }

    // Signed in, through the chooser, into the shell.
    QQuickItem* enterShell() {
        if (!startActive(app) || !signInToChooser(window))
            return nullptr;
        QQuickItem* next = settledChooserContinue(window);
        if (!next)
            return nullptr;
        clickOn(window, next);
        // The whole shell is made at once: in a loaded run of the Check
        // build it can take longer than a screen.
        return waitForItem(window, "shell", 30000);
    }

    // Opens the person menu and presses one of its entries.
    bool fromPersonMenu(const char* entry) {
        QQuickItem* switcher = waitForItem(window, "personSwitcher");
        if (!switcher)
            return false;
        clickOn(window, switcher);
        QQuickItem* item = waitForItem(window, QString::fromLatin1(entry));
        if (!item)
            return false;
        clickOn(window, item);
        return true;
    }

    FakeDeployment deployment;
    AppWindow app;
    QQuickWindow& window = app.window;
};

// A person who is shared with nobody yet is shared by a fresh code and its
// QR code, straight from the person menu.
TEST_F(FamilyFlows, ThePersonMenuOpensTheShareSheetInItsCodeView) {
    deployment.server.setReply(
        "POST", "/profiles/102/invite",
        jsonReply(200, R"({"code":"K7M2Q9XA","qr":"zivazivu:person:K7M2Q9XA","expires_in":600})"));
    ASSERT_TRUE(enterShell());
    ASSERT_TRUE(fromPersonMenu("personShare:102"));

    QQuickItem* code = waitForItem(window, "share-code");
    ASSERT_TRUE(code) << "the sheet shows its code view";
    EXPECT_TRUE(code->property("text").toString().contains(u"K7M2"))
        << code->property("text").toString().toStdString();
    EXPECT_TRUE(waitForItem(window, "share-countdown"));
    EXPECT_FALSE(findItem(window.contentItem(), "share-stop")) << "not the shared view";
    EXPECT_EQ(deployment.server.requestsTo("POST", "/profiles/102/invite").size(), 1u);
    saveScreenshot(captureWindow(window), "family_share_from_menu");
}

// In a low window the share sheet keeps within it and scrolls to its code's
// countdown.
TEST_F(FamilyFlows, TheShareSheetScrollsInALowWindow) {
    deployment.server.setReply(
        "POST", "/profiles/102/invite",
        jsonReply(200, R"({"code":"K7M2Q9XA","qr":"zivazivu:person:K7M2Q9XA","expires_in":600})"));
    ASSERT_TRUE(enterShell());
    window.resize(1100, 460);
    ASSERT_TRUE(fromPersonMenu("personShare:102"));
    QQuickItem* scroller = waitForItem(window, "share-scroller");
    QQuickItem* countdown = waitForItem(window, "share-countdown");
    ASSERT_TRUE(scroller && countdown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return scroller->height() > 0; }, 5000));
    const QRectF shown =
        scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), window.height());
    const qreal content = scroller->property("contentHeight").toReal();
    ASSERT_GT(content, scroller->height()) << "the sheet is taller than the window";
    scroller->setProperty("contentY", content - scroller->height());
    const QRectF last =
        countdown->mapRectToScene(QRectF(0, 0, countdown->width(), countdown->height()));
    EXPECT_LE(last.bottom(), shown.bottom() + 1);
    EXPECT_GE(last.top(), shown.top() - 1);
    saveScreenshot(captureWindow(window), "family_share_low_window");
}

// "Change photo" asks for a picture through the shell's picker, shows that it
// uploads, and says so when the upload failed; the person's photo stays.
TEST_F(FamilyFlows, ChoosingAPhotoShowsItsProgressAndAFailedUpload) {
    FakeFilePrompt prompt;
    prompt.choose(QStringLiteral("ioana.png"), 64);
    FakeReply refused = jsonReply(500, R"({"detail":"down"})");
    refused.delayBeforeHeaders = 1500ms;
    deployment.server.enqueueReply("POST", "/media/upload", refused);
    ASSERT_TRUE(enterShell());
    ASSERT_TRUE(fromPersonMenu("personLook:102"));

    QQuickItem* choose = waitForItem(window, "photo-sheet-main");
    ASSERT_TRUE(choose);
    EXPECT_EQ(choose->property("text").toString(), T()->fpChangePhoto());
    clickOn(window, choose);
    ASSERT_TRUE(waitForItem(window, "photo-sheet-progress")) << "the upload shows its progress";
    EXPECT_FALSE(choose->isEnabled());
    ASSERT_EQ(prompt.requests.size(), 1);

    QQuickItem* error = waitForItem(window, "photo-sheet-error");
    ASSERT_TRUE(error) << "a failed upload says so";
    EXPECT_EQ(error->property("text").toString(), T()->fpPhotoError());
    EXPECT_FALSE(findItem(window.contentItem(), "photo-sheet-progress"));
    EXPECT_TRUE(choose->isEnabled());
    EXPECT_TRUE(deployment.server.requestsTo("PATCH", "/profiles/102").empty());
    saveScreenshot(captureWindow(window), "family_photo_failed");
}

// Back from "Manage profiles" returns to the shell's page it was opened
// from: the same shell, nothing built again.
TEST_F(FamilyFlows, BackFromManageProfilesReturnsToThePageItCameFrom) {
    // The family's shell is the desktop shell itself, named for the family.
    QPointer<QQuickItem> shell = enterShell();
    ASSERT_TRUE(shell);
    QPointer<QQuickItem> desktop = shell;
    ASSERT_TRUE(QMetaObject::invokeMethod(desktop, "navigationRequested",
                                          Q_ARG(QString, QStringLiteral("/settings"))));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return desktop->property("currentRoute").toString() == u"/settings"; }, 5000));
    QSignalSpy resets(&RootNavigator::instance(), &RootNavigator::resetRequested);

    ASSERT_TRUE(fromPersonMenu("personManage"));
    QQuickItem* back = waitForItem(window, "profilesBack");
    ASSERT_TRUE(back) << "the profiles screen is on top";
    // The root's stack takes no press while it pushes.
    QQuickItem* stack = findItem(window.contentItem(), "rootNavigator");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 5000));
    clickOn(window, back);

    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(window.contentItem(), "profilesBack") == nullptr; }, 5000));
    EXPECT_TRUE(resets.isEmpty()) << "the root was rebuilt";
    ASSERT_TRUE(shell && desktop) << "the shell was thrown away";
    EXPECT_TRUE(shell->isVisible());
    EXPECT_EQ(desktop->property("currentRoute").toString(), "/settings");
}

} // namespace
