// The care team screen, its form and the impact page in real windows
// against a scripted app server, with screenshots to look at.
#include "features/careteam/care_team_screen_state.h"

#include "core/theme/bundled_fonts.h"
#include "features/careteam/care_contact_form_state.h"
#include "qml_plugins.h"
#include "services/app_server_fixture.h"
#include "state/active_profile_state.h"
#include "support/manual_animation_driver.h"
#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"
#include "support/sync_wait.h"
#include "support/window_screenshot.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

// Person 102 belongs to contacts 2, 3, 4 and 5, and the filter test expects those four in three
// groups, so a changed kind or profile_ids here can change that count. Contact 5 has no phone,
// address or hours, which puts a card with hardly any details on the screenshots too.
const char* kTeam = R"([
 {"id":1,"kind":"family_doctor","name":"Dr. Andreea Ionescu","specialty":"Medicină de familie",
  "organization":"Cabinet Medical Dr. Ionescu","phone":"+40 21 310 2030","email":"cabinet@ionescu-med.test",
  "address":"Str. Lalelelor 12, București","hours":"L–V 8:00–14:00","profile_ids":[101,103]},
 {"id":2,"kind":"pediatrician","name":"Dr. Mihaela Stan","specialty":"Pediatrie",
  "phone":"+40 (721) 123-456","address":"Bd. Unirii 45, București","profile_ids":[102]},
 {"id":3,"kind":"clinic","name":"Clinica Sfânta Elena","phone":"+40 21 900 1122",
  "address":"Str. Fluierului 3, București","profile_ids":[101,102]},
 {"id":4,"kind":"pharmacy","name":"Farmacia Sănătatea Casei","hours":"Non-stop","profile_ids":[101,102,103]},
 {"id":5,"kind":"speech_therapist","name":"Irina Tudor","profile_ids":[102]}
])";

// The sums agree and should stay so when an amount is edited: 10 percent of 5988 is 598.8, given
// as 599, and 599 + 5389 = 5988. For the payment, 299 + 2695 = 2994.
const char* kMine =
    R"({"currency":"EUR","policy":{"charity_share_percent":10},"total_paid_cents":5988,
 "charity_cents":599,"operations_cents":5389,"disbursed_cents":480,
 "organizations":[{"id":1,"name":"Asociația Copii cu Zâmbet","category":"ngo","cents":420},
                  {"id":2,"name":"Spitalul Sfânta Lumină","category":"medical_center","active":false,"cents":0}],
 "payments":[{"kind":"revenue_subscription","label":"Abonament Plus","amount_cents":2994,
   "occurred_at":"2026-11-02T09:00:00Z","charity_share_percent":10,"charity_cents":299,
   "operations_cents":2695,"disbursed_cents":240}],"can_manage":true})";

// The pool is 10 percent of the revenue: 700000 gives 70000, of which 50000 is paid out.
const char* kMonth = R"({"currency":"EUR","snapshot":{"published_at":"2026-12-01T08:00:00Z"},
 "current_month":{"period":"2026-12","charity_share_percent":10,"revenue":{"total_cents":700000},
 "costs":{"total_cents":520000},"charity_pool_cents":70000,"disbursed_cents":50000,
 "organizations":[{"id":1,"name":"Asociația Copii cu Zâmbet","category":"ngo","cents":42000,"disbursed_cents":30000}]},
 "users":{"total_users":1834}})";

// Each test gets its own window and engine, while answer() and server come from the base fixture.
// A test scripts the answers, opens a page, drives it with settle() between steps, and ends by
// checking that the QML raised no warnings.
class ScreenWindow : public AppServerTest {
protected:
    // Googletest runs this once before the first fixture is built, so the call comes before any
    // QQuickView of this suite exists.
    static void SetUpTestSuite() { ManualAnimationDriver::useBasicRenderLoop(); }

    ScreenWindow() {
        MemoryPreferencesStore::installFresh();
        loadBundledFonts();
        const PatientProfile ana = PatientProfile::fromJson(
            {{"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}});
        // The three ids are the ones kTeam's profile_ids refer to. Without them the filter and the
        // form's toggles would have no people to match.
        ActiveProfileState::instance().setProfilesForTesting(
            {ana, PatientProfile::fromJson({{"id", 102}, {"display_name", "Ioana Popescu"}}),
             PatientProfile::fromJson({{"id", 103}, {"display_name", "Elena Marin"}})},
            ana);
        // Imports are resolved while a page loads, so the path has to be there before setSource.
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
    }
    // The profile state is one shared instance that outlives the fixture. Waiting for clear() to
    // finish keeps these people out of the next test.
    ~ScreenWindow() override { syncWait(ActiveProfileState::instance().clear()); }

    // The size is set before the source, so the page is laid out at the wanted width from the
    // start. A second call on the same view replaces the page it showed before. The function
    // returns void because the ASSERT macros need that.
    void open(const char* url, int width) {
        view.resize(width, 900);
        view.setSource(QUrl(QString::fromLatin1(url)));
        ASSERT_TRUE(view.rootObject()) << url;
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The screen shown with kTeam's groups.
    void openTeam() {
        // Scripted before the page opens, so that its first request already finds an answer.
        answer("GET", "/care-team", kTeam);
        open("qrc:/Zivazivu/Features/CareTeam/CareTeamScreen.qml", 1200);
        team = view.rootObject()->findChild<CareTeamScreenState*>();
        ASSERT_TRUE(team);
        // The list arrives asynchronously, so the groups are only there once the content has
        // switched over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return team->content() == u"groups"; }, 5000));
    }

    // Steps the animations a whole second ahead by hand instead of sleeping for it.
    void settle() { animations.advanceBy(1s); }

    void shoot(const char* name) {
        settle();
        const QImage image = captureWindow(view);
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(saveScreenshot(image, QString::fromLatin1(name)).isEmpty());
    }

    QQuickView view;
    // Declared after the view because it needs the view's engine. Members are destroyed in reverse
    // order, so it also goes before the engine does.
    QmlWarningCatcher catcher{*view.engine()};
    ManualAnimationDriver animations;
    CareTeamScreenState* team = nullptr;
};

TEST_F(ScreenWindow, TheCareTeamFilteredByAChildAndItsForm) {
    ASSERT_NO_FATAL_FAILURE(openTeam());
    team->choosePerson(102);
    ASSERT_EQ(team->groups().size(), 3);
    shoot("care_team_filtered");
    // An empty QVariant reaches the QML function as undefined and opens the form for a new
    // contact, not for an existing one.
    QMetaObject::invokeMethod(view.rootObject(), "edit", Q_ARG(QVariant, QVariant()));
    shoot("care_contact_form");
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

// In a window lower than the form, Tab brings its button into view, and
// Enter in a one-line field saves a contact that has its name.
TEST_F(ScreenWindow, InALowWindowTheFormsButtonIsReachedAndEnterSaves) {
    ASSERT_NO_FATAL_FAILURE(openTeam());
    view.resize(1200, 560);
    QMetaObject::invokeMethod(view.rootObject(), "edit", Q_ARG(QVariant, QVariant()));
    settle();
    // Key presses and activeFocusItem depend on the window being the active one, so the test waits
    // for that before it types.
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // The name is still empty here, so this Enter must not send anything.
    QTest::keyClick(&view, Qt::Key_Return);
    settle();
    EXPECT_TRUE(server.requestsTo("POST", u"/care-team"_s).empty()) << "nothing without a name";

    answer("POST", "/care-team", R"({"id":9,"kind":"family_doctor","name":"Dr. Nou"})");
    // Nothing is clicked first: the text goes to the field that has the focus once the form is
    // open.
    for (const char c : QByteArrayLiteral("Dr. Nou"))
        QTest::keyClick(&view, c);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !server.requestsTo("POST", u"/care-team"_s).empty(); }));

    QMetaObject::invokeMethod(view.rootObject(), "edit", Q_ARG(QVariant, QVariant()));
    settle();
    QQuickItem* button = nullptr;
    // The bound of 40 ends the loop with a failed assertion if the focus goes round without
    // reaching the button.
    for (int i = 0; i < 40 && !button; ++i) {
        QTest::keyClick(&view, Qt::Key_Tab);
        // Bringing a field into view may be animated, so the movement is finished before any
        // position is read.
        settle();
        // The button's own focus is an inner tap target's.
        for (QQuickItem* item = view.activeFocusItem(); item && !button;
             item = item->parentItem()) {
            // The QML engine adds a suffix to a component's class name, so only the start is
            // compared.
            if (QByteArray(item->metaObject()->className()).startsWith("RecordPrimaryButton"))
                button = item;
        }
    }
    ASSERT_TRUE(button) << "Tab reaches the form's button";
    // Scene coordinates start at the window's top edge, so the box can be held directly against 0
    // and the 560 pixels of height.
    const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), view.height());
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ScreenWindow, APersonToggleOfTheFormAnswersReturnEnterAndSpace) {
    ASSERT_NO_FATAL_FAILURE(openTeam());
    QMetaObject::invokeMethod(view.rootObject(), "edit", Q_ARG(QVariant, QVariant()));
    settle();
    auto* form = view.contentItem()->findChild<CareContactFormState*>();
    ASSERT_TRUE(form);
    // Delegates hang in the item tree only, not the object tree.
    QQuickItem* toggle = nullptr;
    // A std::function, since the lambda calls itself by name. It goes depth first and keeps the
    // first visible match.
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        if (QByteArray(item->metaObject()->className()).startsWith("PersonToggle") &&
            item->isVisible() && !toggle)
            toggle = item;
        for (QQuickItem* child : item->childItems())
            find(child);
    };
    find(view.contentItem());
    ASSERT_TRUE(toggle);
    const qint64 id = toggle->property("person").toMap().value(u"id"_s).toLongLong();
    const auto isOn = [&] { return form->chosenPeople().contains(QVariant(id)); };
    toggle->forceActiveFocus(Qt::TabFocusReason);
    // Each press is compared with the state just before it, so it doesn't matter whether the
    // person starts chosen. Return and Enter are separate keys in Qt, the second being the
    // keypad's.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(int(key));
        const bool before = isOn();
        QTest::keyClick(&view, key);
        EXPECT_NE(isOn(), before);
        EXPECT_EQ(toggle->property("checked").toBool(), isOn());
        // The same toggle stays, with the keyboard's focus, for the next key.
        EXPECT_TRUE(toggle->hasActiveFocus());
    }
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ScreenWindow, TheImpactPageStandsInTwoColumnsFrom900Pixels) {
    for (const auto& [width, two, name] :
         {std::tuple{899, false, "impact_899"}, std::tuple{900, true, "impact_900"}}) {
        SCOPED_TRACE(name);
        // Both widths run in one test, so the second round starts from a server scripted anew.
        server.reset();
        answer("GET", "/transparency/me", kMine);
        answer("GET", "/transparency/overview", kMonth);
        answer("GET", "/donations/options", R"({"suggested_cents":[500,1000,2500]})");
        answer("GET", "/transparency/organizations", "[]");
        answer("GET", "/transparency/cost-categories", "[]");
        open("qrc:/Zivazivu/Features/Impact/ImpactPage.qml", width);
        QQuickItem* content = view.rootObject()->findChild<QQuickItem*>("impactContent");
        ASSERT_TRUE(content);
        ASSERT_TRUE(QTest::qWaitFor([&] { return content->isVisible(); }, 5000));
        settle();
        // The page's width decides, not the content's inside its margins.
        EXPECT_EQ(content->width(), width - 48);
        // At 900 the content itself is only 852 wide and still gets two columns, while at 899 it
        // is 851 wide and gets one.
        EXPECT_EQ(content->property("twoColumns").toBool(), two);
        shoot(name);
    }
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
}

} // namespace
