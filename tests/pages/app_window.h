// The real interface root in a shown window, and the steps a person takes
// in it, against the fake servers: shared by the window tests that walk the
// application from its login page.
#pragma once

#include "app_main.h"
#include "core/method_channel.h"

#include "support/fake_deployment.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <memory>

namespace zivazivu::testing {

inline QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item)
        return nullptr;
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Waits until a shown item of that name exists.
inline QQuickItem* waitForItem(QQuickWindow& window, const QString& name, int timeoutMs = 10000) {
    QQuickItem* found = nullptr;
    // Frames keep coming while waiting: some steps move on with the animation.
    (void)QTest::qWaitFor(
        [&] {
            window.update();
            return (found = findItem(window.contentItem(), name)) != nullptr;
        },
        timeoutMs);
    return found;
}

// At the item's centre once the window has laid out what changed, so that
// the press lands where the item is drawn.
inline void clickOn(QQuickWindow& window, QQuickItem* item) {
    (void)QQuickTest::qWaitForPolish(&window);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

// The servers' answers for the demo account, which has every onboarding step
// done but the location.
inline void answerSignIn(FakeDeployment& deployment) {
    const QString token = FakeDeployment::idToken("u1", "demo@zivazivu.test");
    deployment.server.setReply(
        "POST", "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword",
        jsonReply(200, R"({"idToken":")" + token.toStdString() +
                           R"(","refreshToken":"r1","expiresIn":"3600","localId":"u1",)"
                           R"("email":"demo@zivazivu.test"})"));
    deployment.server.setReply(
        "GET", "/auth/me",
        jsonReply(200, R"({"name":"Ana Popescu","email":"demo@zivazivu.test"})"));
    deployment.server.setReply(
        "GET", "/profile",
        jsonReply(200, R"({"nume":"Popescu","prenume":"Ana","data_nasterii":"1988-03-21",)"
                       R"("gen":"Feminin"})"));
    deployment.server.setReply(
        "GET", "/preferences/user",
        jsonReply(200, R"({"preferred_language":"ro","country":"RO","terms_accepted":true,)"
                       R"("phone":"+40712345678"})"));
    deployment.server.setReply("GET", "/home/onboarding", jsonReply(200, R"({"pending":false})"));
}

// Whether the item or one of its ancestors bears the name.
inline bool within(QQuickItem* item, const QString& name) {
    for (; item; item = item->parentItem()) {
        if (item->objectName() == name)
            return true;
    }
    return false;
}

// Types the text key by key into the focused item.
inline void typeText(QQuickWindow& window, const char* text) {
    for (; *text; ++text)
        QTest::keyClick(&window, *text);
}

// Presses Tab until the keyboard focus lies in the named item.
inline bool tabTo(QQuickWindow& window, const QString& name) {
    for (int presses = 0; presses < 40; ++presses) {
        if (within(window.activeFocusItem(), name))
            return true;
        QTest::keyClick(&window, Qt::Key_Tab);
    }
    return within(window.activeFocusItem(), name);
}

// The real interface root in a shown window. The root goes before the
// window, whose pointer grabs it still holds, as the host lets it go.
struct AppWindow {
    explicit AppWindow(QSize size = QSize(1280, 820)) {
        window.resize(size);
        window.show();
    }
    bool start() {
        root.reset(appMain(engine, *window.contentItem(), messenger));
        return root != nullptr;
    }

    QQmlEngine engine;
    MethodMessenger messenger;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

// Signs in from the fields, as the first test checks, and waits for the
// person chooser.
inline bool signInToChooser(QQuickWindow& window) {
    QQuickItem* email = waitForItem(window, "loginEmail");
    if (!email)
        return false;
    email->setProperty("text", "demo@zivazivu.test");
    findItem(window.contentItem(), "loginPassword")->setProperty("text", "demo-parola-1");
    clickOn(window, findItem(window.contentItem(), "login-submit"));
    QQuickItem* location = waitForItem(window, "location");
    if (!location)
        return false;
    QMetaObject::invokeMethod(location, "done", Q_ARG(bool, false));
    // The onboarding slides away over the chooser, which takes no press until
    // it has gone.
    return waitForItem(window, "chooserAdd") != nullptr &&
           QTest::qWaitFor(
               [&] { return findItem(window.contentItem(), "onboardingFlow") == nullptr; }, 5000);
}

// The chooser's continue button, enabled and come in: a press while the
// chooser still slides in under load can miss it, as the user, who has not
// seen it yet, does not press it.
inline QQuickItem* settledChooserContinue(QQuickWindow& window) {
    QQuickItem* next = waitForItem(window, "chooserContinue");
    QQuickItem* chooser = findItem(window.contentItem(), "family");
    if (!next || !chooser ||
        !QTest::qWaitFor(
            [&] {
                window.update();
                return next->isEnabled() && chooser->property("intro").toDouble() >= 1;
            },
            5000))
        return nullptr;
    return next;
}

// An active window, which key events need.
inline bool startActive(AppWindow& app) {
    app.window.requestActivate();
    return QTest::qWaitForWindowActive(&app.window) && app.start();
}

} // namespace zivazivu::testing
