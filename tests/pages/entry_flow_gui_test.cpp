// The real interface root, driven like a person would from the login page
// through e-mail sign-in and onboarding to the family gate, against the
// fake servers.
#include "core/auth/firebase_auth_service.h"
#include "core/network/session_refusal.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/locale_provider.h"

#include "pages/app_window.h"
#include "state/failing_preferences_store.h"
#include "support/fake_deployment.h"
#include "support/window_screenshot.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// The pointer path: fields are filled through their properties and the button is clicked. Besides
// the pages reached, it checks the one request sent and what the sign-in left in the preferences
// and the secure store.
TEST(EntryFlow, SignsInByEmailAndReachesTheFamilyGate) {
    FakeDeployment deployment;
    answerSignIn(deployment);
    // Declared after the deployment and so destroyed before it: the interface goes while the fake
    // servers and stores it talks to still stand. The other tests keep the same order.
    AppWindow app;
    QQuickWindow& window = app.window;
    ASSERT_TRUE(app.start());

    QQuickItem* email = waitForItem(window, "loginEmail");
    ASSERT_TRUE(email);
    saveScreenshot(captureWindow(window), "entry_login");
    // The spaces around the address are deliberate: the request body checked further down carries
    // it without them, so the page has to trim what it sends.
    email->setProperty("text", "  demo@zivazivu.test ");
    findItem(window.contentItem(), "loginPassword")->setProperty("text", "demo-parola-1");
    clickOn(window, findItem(window.contentItem(), "login-submit"));

    // answerSignIn supplies name, birth date, gender, language, terms and phone, so the flow opens
    // straight on the location step.
    QQuickItem* location = waitForItem(window, "location");
    ASSERT_TRUE(location) << "the onboarding flow's only missing step";
    // waitForItem returns as soon as the step is visible, which can be mid-slide. The position is
    // compared with qFuzzyIsNull because qFuzzyCompare does not work against zero.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return qFuzzyCompare(location->opacity(), 1.0) && qFuzzyIsNull(location->x()); },
        5000))
        << "the step slides in";
    saveScreenshot(captureWindow(window), "entry_onboarding_location");
    // Ends the step by name, with false as its argument, instead of pressing a control. The result
    // of invokeMethod is dropped, so a renamed "done" would show up as the gate below never
    // appearing.
    QMetaObject::invokeMethod(location, "done", Q_ARG(bool, false));

    QQuickItem* gate = waitForItem(window, "familyGate");
    ASSERT_TRUE(gate);
    saveScreenshot(captureWindow(window), "entry_family_gate");
    // The key ends in the user's id, u1, which is also the localId of the sign-in answer. A later
    // start that finds this flag true goes straight to the family gate.
    EXPECT_EQ(deployment.preferences.value("onboarding_done_u1"), true);
    const auto signIn = deployment.server.requestsTo(
        "POST", "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword");
    // One press must send one request. The count is asserted before at(0) is read, so a missing
    // request ends the test here.
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_EQ(
        signIn.at(0).body,
        R"({"email":"demo@zivazivu.test","password":"demo-parola-1","returnSecureToken":true})");
    EXPECT_TRUE(deployment.secureStore.entries().contains("firebase_auth_session"));

    EXPECT_TRUE(waitForItem(window, "chooserBrandPanel")) << "the wide chooser's brand side";
    // Goes from 1280 to 700 wide, across the 900 px limit, with the height unchanged. findItem
    // passes over hidden items, so the panel may be hidden or destroyed to count as gone.
    window.resize(700, 820);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(window.contentItem(), "chooserBrandPanel") == nullptr; }, 5000))
        << "one column below 900 px";
    saveScreenshot(captureWindow(window), "entry_family_gate_narrow");
}

// The same way in without the pointer, and on into the shell. Items are reached with Tab, and both
// Space and Return are used to press buttons.
TEST(EntryFlow, SignsInAndChoosesAPersonFromTheKeyboardAlone) {
    FakeDeployment deployment;
    answerSignIn(deployment);
    deployment.server.setReply(
        "GET", "/profiles/",
        jsonReply(200, R"([{"id":101,"display_name":"Ana Popescu","relation":"self"},)"
                       R"({"id":102,"display_name":"Ioana Popescu","relation":"child"}])"));

    AppWindow app;
    QQuickWindow& window = app.window;
    // Key events go to the active window, so it has to be active before the first Tab is sent. The
    // order is that of startActive.
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(app.start());

    ASSERT_TRUE(waitForItem(window, "loginEmail"));
    // tabTo sends nothing if the focus already lies in the field, and otherwise gives up after 40
    // presses, so a control left out of the Tab chain fails here instead of looping.
    ASSERT_TRUE(tabTo(window, "loginEmail"));
    typeText(window, "demo@zivazivu.test");
    // A single Tab rather than tabTo: the password has to follow the e-mail directly, and a
    // control in between would fail the next check.
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(within(window.activeFocusItem(), "loginPassword"));
    typeText(window, "demo-parola-1");
    ASSERT_TRUE(tabTo(window, "login-submit"));
    QTest::keyClick(&window, Qt::Key_Space);

    QQuickItem* location = waitForItem(window, "location");
    ASSERT_TRUE(location) << "signed in by Space on the focused button";
    const auto signIn = deployment.server.requestsTo(
        "POST", "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword");
    // The text was typed key by key, so the exact body below also proves that no key was lost or
    // went to another field.
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_EQ(
        signIn.at(0).body,
        R"({"email":"demo@zivazivu.test","password":"demo-parola-1","returnSecureToken":true})");
    QMetaObject::invokeMethod(location, "done", Q_ARG(bool, false));

    ASSERT_TRUE(waitForItem(window, "chooserAdd"));
    ASSERT_TRUE(tabTo(window, "chooserAdd"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(waitForItem(window, "addSheetName")) << "Return opens the add-person sheet";
    QTest::keyClick(&window, Qt::Key_Escape);
    // Waited for before going on, because tabTo sends its Tabs without pausing for an animation
    // and the sheet should no longer be there to take them.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(window.contentItem(), "addSheetName") == nullptr; }, 5000))
        << "Escape closes it";

    ASSERT_TRUE(tabTo(window, "chooserContinue"));
    saveScreenshot(captureWindow(window), "entry_chooser_keyboard");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(waitForItem(window, "shell")) << "Return on the focused button enters the shell";
}

// The login page takes keys at once: the e-mail first, Tab to the password
// and Return to sign in, whichever way the language lays the page out.
TEST(EntryFlow, TheLoginPageTakesTheEmailFirstInEitherDirection) {
    // One left-to-right and one right-to-left language, each with its own deployment and window,
    // so the request count starts from zero in both passes. A failed ASSERT ends the whole test,
    // not just the pass.
    for (const char* language : {"ro", "ar"}) {
        SCOPED_TRACE(language);
        FakeDeployment deployment;
        // Stored before the window starts, as a language saved by an earlier run would be.
        deployment.preferences.setValue("preferred_language", language);
        answerSignIn(deployment);
        AppWindow app;
        QQuickWindow& window = app.window;
        ASSERT_TRUE(startActive(app));

        QQuickItem* email = waitForItem(window, "loginEmail");
        ASSERT_TRUE(email);
        // No key is pressed until this holds. Calling tabTo here would hide a missing first focus
        // by moving it there.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return within(window.activeFocusItem(), "loginEmail"); }, 5000))
            << "the e-mail field has the first focus";
        typeText(window, "demo@zivazivu.test");
        QTest::keyClick(&window, Qt::Key_Tab);
        ASSERT_TRUE(within(window.activeFocusItem(), "loginPassword"));
        typeText(window, "demo-parola-1");
        // Sent while the password field has the focus, so the field itself has to submit; the
        // sign-in button is never reached in this test.
        QTest::keyClick(&window, Qt::Key_Return);

        EXPECT_TRUE(waitForItem(window, "location")) << "signed in from the keys alone";
        const auto signIn = deployment.server.requestsTo(
            "POST", "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword");
        ASSERT_EQ(signIn.size(), 1u);
        EXPECT_EQ(signIn.at(0).body, R"({"email":"demo@zivazivu.test","password":"demo-parola-1",)"
                                     R"("returnSecureToken":true})");
    }
}

// Whether the item lays out right to left, as the interface's root decides it.
bool mirrored(QQuickItem* item) {
    // LayoutMirroring is an attached property, which item->property() cannot reach by that name.
    // QQmlProperty resolves it through the imports of the item's own context. If it did not
    // resolve, the invalid value read would turn into false, the same as not mirrored.
    return QQmlProperty(item, QStringLiteral("LayoutMirroring.enabled"), qmlContext(item))
        .read()
        .toBool();
}

// Waits until the step that slides in has come to rest.
QQuickItem* waitForStep(QQuickWindow& window, const QString& name) {
    // The item found here may still be fading in; opacity 1 is taken as the sign of rest, and the
    // position is not looked at.
    QQuickItem* step = waitForItem(window, name);
    // A step that never settles gives null just as one that never appears, so the callers' single
    // ASSERT_TRUE covers both.
    if (step && !QTest::qWaitFor([&] { return step->opacity() == 1.0; }, 5000))
        return nullptr;
    return step;
}

// A user whose saved language is Arabic meets the sign-in page, the
// onboarding and the family gate mirrored, and leaves the mirror with Arabic.
TEST(EntryFlow, WalksRightToLeftInArabicAndTurnsBackWithAnotherLanguage) {
    // Saved language and country stand in the preferences before the start, so the login page has
    // them before anyone has signed in.
    FakeDeployment deployment;
    deployment.preferences.setValue("preferred_language", "ar");
    deployment.preferences.setValue("preferred_country", "EG");
    // Has to come before the replies below: it sets its own answer for /preferences/user, with
    // Romanian as the language, and the language step would not be asked for with that one.
    answerSignIn(deployment);
    // No language chosen on the server yet: the onboarding asks for it.
    deployment.server.setReply(
        "GET", "/preferences/user",
        jsonReply(200, R"({"country":"EG","terms_accepted":true,"phone":"+201001234567"})"));
    deployment.server.setReply(
        "GET", "/profiles/",
        jsonReply(200, R"([{"id":101,"display_name":"Ana Popescu","is_primary":true},)"
                       R"({"id":102,"display_name":"Ioana Popescu","relation":"child"}])"));

    AppWindow app;
    QQuickWindow& window = app.window;
    ASSERT_TRUE(app.start());

    QQuickItem* email = waitForItem(window, "loginEmail");
    ASSERT_TRUE(email);
    // Polled, since the page can be found before the mirroring has reached it. The later checks
    // read it once, after the item has come to rest or its cover has gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mirrored(email); }, 5000));
    saveScreenshot(captureWindow(window), "entry_ar_login");
    email->setProperty("text", "demo@zivazivu.test");
    findItem(window.contentItem(), "loginPassword")->setProperty("text", "demo-parola-1");
    clickOn(window, findItem(window.contentItem(), "login-submit"));

    QQuickItem* language = waitForStep(window, "language");
    ASSERT_TRUE(language);
    EXPECT_TRUE(mirrored(language));
    saveScreenshot(captureWindow(window), "entry_ar_language_step");
    // The step ends without another language being picked, so Arabic stays in force, which the
    // mirrored gate further down confirms.
    QMetaObject::invokeMethod(language, "done");
    QQuickItem* location = waitForStep(window, "location");
    ASSERT_TRUE(location);
    QMetaObject::invokeMethod(location, "done", Q_ARG(bool, false));

    QQuickItem* gate = waitForItem(window, "familyGate");
    ASSERT_TRUE(gate);
    // The onboarding slides away before the gate is looked at.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(window.contentItem(), "onboardingFlow") == nullptr; }, 5000));
    EXPECT_TRUE(mirrored(gate));
    // The click goes to a point in the window, so the button must be enabled and the chooser fully
    // in before its centre is worked out.
    QQuickItem* next = settledChooserContinue(window);
    ASSERT_TRUE(next);
    saveScreenshot(captureWindow(window), "entry_ar_family_gate");
    clickOn(window, next);

    QQuickItem* shell = waitForItem(window, "shell");
    ASSERT_TRUE(shell);
    // The chooser fades out over the shell.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Asks for a new frame on each poll, because the fade moves on with the frames.
            window.update();
            return findItem(window.contentItem(), "family") == nullptr;
        },
        5000));
    EXPECT_TRUE(mirrored(shell));
    saveScreenshot(captureWindow(window), "entry_ar_shell");

    LocaleProvider* locale = LocaleProvider::application();
    ASSERT_TRUE(locale);
    // Changes the language with the shell already on screen. The same shell pointer is read before
    // and after, so the test relies on the interface turning round in place and not being rebuilt.
    locale->chooseLocale(QStringLiteral("ro"), QStringLiteral("RO"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mirrored(shell); }, 5000));
    // Another country than the EG used at the start: the mirror has to follow the language,
    // whatever the country.
    locale->chooseLocale(QStringLiteral("ar"), QStringLiteral("SA"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mirrored(shell); }, 5000));
}

// Nobody signs in here, so the sign-in answers are not set. The test switches between the two
// login modes and counts the codes asked for.
TEST(EntryFlow, TheQrModeShowsANewCodeEachTimeItIsChosen) {
    FakeDeployment deployment;
    // The fake answer is the same code both times, so a new code can be told only by the number of
    // requests, not by what the pane shows.
    deployment.server.setReply(
        "POST", "/auth/device-login",
        jsonReply(200, R"({"code":"AB12CD","poll_key":"k1","qr":"zivazivu:login:AB12CD",)"
                       R"("expires_in":300})"));
    // The login stays pending for as long as the test runs, so polling for it never moves the page
    // on.
    deployment.server.setReply("GET", "/auth/device-login/AB12CD",
                               jsonReply(200, R"({"status":"pending"})"));
    AppWindow app;
    QQuickWindow& window = app.window;
    ASSERT_TRUE(startActive(app));
    ASSERT_TRUE(waitForItem(window, "loginEmail"));
    EXPECT_FALSE(findItem(window.contentItem(), "login-qr-pane"));

    // The loop value is also the expected running total: one request after the first choice, two
    // after the second. Staying at one would mean the old code was shown again.
    for (const std::size_t shown : {1u, 2u}) {
        ASSERT_TRUE(tabTo(window, "modeQr"));
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(waitForItem(window, "login-qr-pane"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return deployment.server.requestsTo("POST", "/auth/device-login").size() == shown;
            },
            5000))
            << "each time the mode is chosen a new code";
        EXPECT_FALSE(findItem(window.contentItem(), "loginEmail"));
        // Going back to e-mail leaves the page as the pass found it, so the second pass makes a
        // real change of mode.
        ASSERT_TRUE(tabTo(window, "modeEmail"));
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(waitForItem(window, "loginEmail"));
        EXPECT_FALSE(findItem(window.contentItem(), "login-qr-pane"));
    }
}

// Follows an invite code from typing to joining, then opens the join screen again and leaves it.
// The account starts with person 101 alone; the invite and the join both speak of person 205.
TEST(EntryFlow, JoinsASharedPersonFromTheKeyboardAlone) {
    FakeDeployment deployment;
    answerSignIn(deployment);
    deployment.server.setReply(
        "GET", "/profiles/",
        jsonReply(200, R"([{"id":101,"display_name":"Ana Popescu","relation":"self"}])"));
    deployment.server.setReply(
        "GET", "/profiles/invites/K7M2Q9XA",
        jsonReply(200, R"({"profile_id":205,"display_name":"Matei","home_name":"Mihai"})"));
    deployment.server.setReply("POST", "/profiles/join",
                               jsonReply(200,
                                         R"({"id":205,"display_name":"Matei","relation":"child",)"
                                         R"("shared_with":"Mihai"})"));
    AppWindow app;
    QQuickWindow& window = app.window;
    ASSERT_TRUE(startActive(app));
    // This helper fills the fields and clicks; the keys take over at the chooser.
    ASSERT_TRUE(signInToChooser(window));

    ASSERT_TRUE(tabTo(window, "chooserAdd"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(waitForItem(window, "addSheetName"));
    ASSERT_TRUE(tabTo(window, "add-sheet-scan"));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(waitForItem(window, "join-code-field")) << "Space opens the join screen";

    ASSERT_TRUE(tabTo(window, "join-code-field"));
    // Typed in small letters with a dash, while the invite route above and the join body below
    // have K7M2Q9XA. The code has to be put in capitals and lose its dash before it is sent, or no
    // reply matches.
    typeText(window, "k7m2-q9xa");
    QTest::keyClick(&window, Qt::Key_Return);
    QQuickItem* name = waitForItem(window, "join-preview-name");
    ASSERT_TRUE(name) << "Return in the field asks for the code's person";
    EXPECT_EQ(name->property("text").toString(), "Matei");

    ASSERT_TRUE(tabTo(window, "join-add"));
    saveScreenshot(captureWindow(window), "entry_join_keyboard");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(window.contentItem(), "join-add") == nullptr; }, 5000))
        << "the screen closes once joined";
    const auto joins = deployment.server.requestsTo("POST", "/profiles/join");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins.at(0).body, R"({"code":"K7M2Q9XA","relation":"child"})");
    // The reply for /profiles/ still lists 101 alone, so 205 must come from the join itself and
    // not from a reloaded list.
    const auto& people = ActiveProfileState::instance().profiles();
    EXPECT_TRUE(std::any_of(people.begin(), people.end(), [](const PatientProfile& p) {
        return p.id == 205;
    })) << "the joined person is among the account's";

    // Escape leaves the join screen without asking anything.
    ASSERT_TRUE(tabTo(window, "chooserAdd"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(tabTo(window, "add-sheet-scan"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(waitForItem(window, "join-code-field"));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(window.contentItem(), "join-code-field") == nullptr; }, 5000));
    // The one request is left from the first visit, when Return was pressed in the field. Escape
    // on the second visit has added none.
    EXPECT_EQ(deployment.server.requestsTo("GET", "/profiles/invites/K7M2Q9XA").size(), 1u);
}

// Person 102 is linked to two accounts, and the shared_with name leads to the notice in the shell.
// Stopping takes two presses, of which the second alone may reach the server.
TEST(EntryFlow, StopsSharingAPersonFromTheKeyboardAlone) {
    FakeDeployment deployment;
    answerSignIn(deployment);
    deployment.server.setReply(
        "GET", "/profiles/",
        jsonReply(200, R"([{"id":101,"display_name":"Ana Popescu","relation":"self",)"
                       R"("is_primary":true},)"
                       R"({"id":102,"display_name":"Ioana","relation":"child",)"
                       R"("shared_with":"Mihai","accounts":[)"
                       R"({"user_id":1,"name":"Ana","home":true},)"
                       R"({"user_id":2,"name":"Mihai","home":false}]}])"));
    deployment.server.setReply("DELETE", "/profiles/102/link", jsonReply(200, "{}"));
    AppWindow app;
    QQuickWindow& window = app.window;
    ASSERT_TRUE(startActive(app));
    ASSERT_TRUE(signInToChooser(window));
    // A key goes to the focused button wherever it is drawn, so this needs no
    // settledChooserContinue as a click would.
    ASSERT_TRUE(tabTo(window, "chooserContinue"));
    QTest::keyClick(&window, Qt::Key_Return);

    ASSERT_TRUE(waitForItem(window, "notice-manage")) << "the notice of the shared person";
    ASSERT_TRUE(tabTo(window, "notice-manage"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(waitForItem(window, "share-stop")) << "Return opens the share sheet";

    ASSERT_TRUE(tabTo(window, "share-stop"));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(waitForItem(window, "share-stop-confirm")) << "Space asks to confirm";
    // Checked while the confirmation is showing: the first press must not have sent the DELETE.
    EXPECT_TRUE(deployment.server.requestsTo("DELETE", "/profiles/102/link").empty());
    ASSERT_TRUE(tabTo(window, "share-stop-confirm"));
    saveScreenshot(captureWindow(window), "entry_share_stop_keyboard");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(window.contentItem(), "share-stop-confirm") == nullptr; }, 5000))
        << "the sheet closes once the server let go";
    EXPECT_EQ(deployment.server.requestsTo("DELETE", "/profiles/102/link").size(), 1u);
}

// A session restored at start that the servers later refuse ends on the
// login page with the session-expired notice, as a signed-in one does.
TEST(EntryFlow, ARefusedRestoredSessionEndsOnTheLoginPageWithTheNotice) {
    FakeDeployment deployment;
    answerSignIn(deployment);
    // A restored session gets a new token from this route and not from the password sign-in. The
    // answer is for the same user, u1, and its fields are in snake case, unlike those of the
    // sign-in.
    deployment.server.setReply(
        "POST", "/securetoken.googleapis.com/v1/token",
        jsonReply(200, R"({"id_token":")" +
                           FakeDeployment::idToken("u1", "demo@zivazivu.test").toStdString() +
                           R"(","refresh_token":"r2","expires_in":"3600","user_id":"u1"})"));
    // Put in place before the start, which is when a kept session is looked for.
    deployment.restoreSession("u1", "demo@zivazivu.test");
    // Listening from before the start, so no notice is missed; last() below then takes the newest
    // one.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    AppWindow app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(waitForItem(app.window, "location")) << "the restored user's onboarding";

    // Reports the refusal directly, as a stand-alone event, so no request has to fail first. The
    // user is still in the onboarding at this moment.
    SessionRefusal::instance().report();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.isEmpty(); }, 5000));
    EXPECT_EQ(notices.last().at(0).toString(), T()->agSesiuneaAExpiratTeRugam());
    EXPECT_TRUE(waitForItem(app.window, "loginPage"));
    // Reaching the login page is not enough: the account itself must be signed out too.
    EXPECT_FALSE(FirebaseAuthService::instance().currentUid());
}

TEST(EntryFlow, AFailedStartShowsItsReasonInsteadOfAnEmptyWindow) {
    FakeDeployment deployment;
    // Installed before start(), so the failure happens during the start itself.
    PreferencesStore::install(std::make_unique<FailingPreferencesStore>());
    AppWindow app(QSize(1000, 640));
    QQuickWindow& window = app.window;
    // Even a failed start gives a root item, not null; the reason is shown by that root.
    ASSERT_TRUE(app.start());

    QQuickItem* reason = waitForItem(window, "startupErrorReason");
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->property("text").toString(), "disk full");
    EXPECT_FALSE(findItem(window.contentItem(), "loginPage"));
    saveScreenshot(captureWindow(window), "entry_start_failed");
}

} // namespace
