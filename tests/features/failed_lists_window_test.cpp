// Screens whose list did not load, in real windows against the stand-in with
// its fault switch: each says that the list failed and offers a retry, and
// none shows the empty list, or a value made up in its place.
#include "features/conditions/conditions_screen_state.h"
#include "features/medications/medications_home_model.h"
#include "features/medications/medications_screen_state.h"
#include "features/weighin/weigh_in_page_state.h"

#include "core/network/dio_client.h"
#include "support/scene_items.h"
#include "support/standin_window.h"
#include "support/sync_wait.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using zivazivu::testing::findSceneItem;
using zivazivu::testing::SceneSearch;
using zivazivu::testing::syncWait;

namespace {

class FailedListsWindow : public zivazivu::testing::StandinWindow {
protected:
    FailedListsWindow()
        : StandinWindow("en") {}
    // Clears here as well, so that a test ended early by an ASSERT leaves no fault behind for the
    // next one.
    ~FailedListsWindow() override { clearFaults(); }

    // Takes the fault by value because it adds the method and path to it. The caller supplies the
    // effect: a status, a delay_ms or a body.
    static void fail(const char* path, boost::json::object fault) {
        fault["method"] = "GET";
        fault["path"] = path;
        syncWait(DioClient::instance().put(u"/_standin/faults"_s, boost::json::value(fault)));
    }
    static void clearFaults() { syncWait(DioClient::instance().delete_(u"/_standin/faults"_s)); }

    // An ASSERT leaves only the function it stands in, so this helper and those below are void,
    // hand results back through reference parameters, and are wrapped in ASSERT_NO_FATAL_FAILURE
    // by their callers.
    void open(const char* module, const char* screen) {
        ASSERT_NO_FATAL_FAILURE(
            scene.open(u"import QtQuick\nimport %1\n%2 { width: 1200; height: 1000 }\n"_s
                           .arg(QLatin1StringView(module), QLatin1StringView(screen))
                           .toUtf8(),
                       {1200, 1000}));
    }

    // The home page's medications panel, reading its own list.
    void openHomeMedications(MedicationsHomeModel*& home) {
        // The model starts loading as soon as the QML is complete, so a fault for its first read
        // must already be set.
        ASSERT_NO_FATAL_FAILURE(
            scene.open("import QtQuick\nimport Zivazivu.Features.Medications\n"
                       "MedicationsHomePanel { width: 1200; home: "
                       "MedicationsHomeModel { Component.onCompleted: load() } }\n",
                       {1200, 600}));
        // The model belongs to the scene, and the pointer is good only while that scene stays
        // open.
        home = scene.root()->findChild<MedicationsHomeModel*>();
        ASSERT_TRUE(home);
    }

    // The conditions screen after its list answered `status`.
    void openFailedConditions(int status, ConditionsScreenState*& list) {
        fail("/history/diseases", {{"status", status}});
        ASSERT_NO_FATAL_FAILURE(open("Zivazivu.Features.Conditions", "ConditionsScreen"));
        list = scene.root()->findChild<ConditionsScreenState*>();
        ASSERT_TRUE(list);
        // Waits for both flags, so the check neither runs before the first answer nor during a
        // load still under way.
        ASSERT_TRUE(scene.settleUntil([&] { return list->loaded() && !list->loading(); }));
        scene.settle();
        ASSERT_TRUE(shown(u"kitFailedState"_s));
    }

    // Returns null when no such item is visible, and a hidden one doesn't count. Tests use this
    // both ways: to prove an item is absent, and, after an ASSERT, to act on it.
    QQuickItem* shown(const QString& name) {
        return findSceneItem(scene.view().contentItem(), name, SceneSearch::shownOnly);
    }

    // The engine's own warnings: the clients log the failures asked for.
    QStringList qmlWarnings() const {
        return QString::fromStdString(scene.warnings()).split(u'\n').filter(u"qrc:/"_s);
    }
};

TEST_F(FailedListsWindow, ConditionsThatDidNotLoadAreNoEmptyRecord) {
    // A 404 must read as a failure just as a 500 does, not as a record with no conditions. The
    // second round sets its own fault again, since the first one cleared it, and opens a new
    // screen with a new state object.
    for (const int status : {404, 500}) {
        SCOPED_TRACE(status);
        ConditionsScreenState* list = nullptr;
        ASSERT_NO_FATAL_FAILURE(openFailedConditions(status, list));
        EXPECT_FALSE(shown(u"emptyConditions"_s)) << "no condition to add as if none were kept";

        clearFaults();
        // Invokes the button's "action" by name, so the test doesn't depend on where the button
        // lies. The fault is cleared first, or the retry would fail again.
        QMetaObject::invokeMethod(shown(u"kitFailedState"_s), "action");
        ASSERT_TRUE(scene.settleUntil([&] { return !list->ongoing().isEmpty(); }));
        scene.settle();
        EXPECT_FALSE(shown(u"kitFailedState"_s));
    }
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(u'\n').toStdString();
}

// The retry's loading takes the failure's place: never both at once, and no
// empty list in between.
TEST_F(FailedListsWindow, ARetryOfConditionsShowsItsLoadingInPlaceOfTheFailure) {
    ConditionsScreenState* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(openFailedConditions(500, list));

    // The answer waits, so that the retry's loading can be seen.
    fail("/history/diseases", {{"delay_ms", 5000}});
    QMetaObject::invokeMethod(shown(u"kitFailedState"_s), "action");
    // 200 ms is well inside the 5000 ms delay, so the checks below look at a retry still in
    // progress.
    scene.settle(200ms);
    ASSERT_TRUE(list->loading());
    EXPECT_FALSE(shown(u"kitFailedState"_s));
    EXPECT_FALSE(shown(u"emptyConditions"_s));
    EXPECT_TRUE(shown(u"mSkeleton"_s));

    // The limit of 20 s leaves room for the 5 s delay.
    ASSERT_TRUE(scene.settleUntil([&] { return !list->loading(); }, 20s));
    scene.settle();
    EXPECT_FALSE(list->ongoing().isEmpty());
    EXPECT_FALSE(shown(u"kitFailedState"_s));
    EXPECT_FALSE(shown(u"mSkeleton"_s));
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(u'\n').toStdString();
}

// The side card of today's doses says that the list failed, as the list's
// own card does, instead of loading for ever.
TEST_F(FailedListsWindow, TodaysDosesOfAListThatDidNotLoadSayItFailed) {
    fail("/history/medications", {{"status", 500}});
    ASSERT_NO_FATAL_FAILURE(open("Zivazivu.Features.Medications", "MedicationsScreen"));
    auto* meds = scene.root()->findChild<MedicationsScreenState*>();
    ASSERT_TRUE(meds);
    ASSERT_TRUE(scene.settleUntil([&] { return !meds->error().isEmpty(); }));
    scene.settle();
    QQuickItem* today = shown(u"todaySummary"_s);
    ASSERT_TRUE(today);
    // Searches inside the card only: the list's own card shows an item of the same name, and a
    // search of the whole window could find that one instead.
    QQuickItem* failure = findSceneItem(today, u"kitFailedState"_s, SceneSearch::shownOnly);
    ASSERT_TRUE(failure);
    // The card has to show the state's own error text, so both places give the same reason.
    EXPECT_EQ(failure->property("message").toString(), meds->error());
    EXPECT_FALSE(findSceneItem(today, u"mSkeleton"_s, SceneSearch::shownOnly));
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(u'\n').toStdString();
}

// Covers the panel's first load and its recovery. loaded() turns true after a failed read as well,
// so it is failed() that tells an unread list from an empty one.
TEST_F(FailedListsWindow, HomeMedicationsThatDidNotLoadAreNoEmptyCabinet) {
    fail("/history/medications", {{"status", 500}});
    MedicationsHomeModel* home = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHomeMedications(home));
    ASSERT_TRUE(scene.settleUntil([&] { return home->loaded(); }));
    scene.settle();
    EXPECT_TRUE(home->failed());
    ASSERT_TRUE(shown(u"kitFailedState"_s));
    EXPECT_TRUE(home->cells().isEmpty());

    clearFaults();
    QMetaObject::invokeMethod(shown(u"kitFailedState"_s), "action");
    ASSERT_TRUE(scene.settleUntil([&] { return !home->cells().isEmpty(); }));
    scene.settle();
    EXPECT_FALSE(home->failed());
    EXPECT_FALSE(shown(u"kitFailedState"_s));
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(u'\n').toStdString();
}

// Unread intakes are no "0 of N": the boxes stay, the dose line says the
// count could not be read and reads it again on a retry.
TEST_F(FailedListsWindow, HomeDosesThatDidNotLoadAreNoneTaken) {
    fail("/history/medications/intakes/today", {{"status", 500}});
    MedicationsHomeModel* home = nullptr;
    ASSERT_NO_FATAL_FAILURE(openHomeMedications(home));
    // The list and today's intakes are two reads with separate flags, and the checks need both
    // finished.
    ASSERT_TRUE(scene.settleUntil([&] { return home->loaded() && !home->reading(); }));
    scene.settle();
    ASSERT_TRUE(home->intakesFailed());
    EXPECT_FALSE(shown(u"kitFailedState"_s)) << "the list itself was read";
    EXPECT_FALSE(home->cells().isEmpty());
    QQuickItem* line = shown(u"doseLine"_s);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->property("text").toString(), u"Couldn't load today's doses."_s);
    ASSERT_TRUE(shown(u"dosesRetry"_s));

    clearFaults();
    QMetaObject::invokeMethod(shown(u"dosesRetry"_s), "tapped");
    // reading() alone could still be false from before the retry began. Requiring the failure to
    // be gone as well keeps the wait from ending too early.
    ASSERT_TRUE(scene.settleUntil([&] { return !home->reading() && !home->intakesFailed(); }));
    scene.settle();
    EXPECT_FALSE(home->cells().isEmpty());
    EXPECT_FALSE(shown(u"dosesRetry"_s));
    const QString counted = shown(u"doseLine"_s)->property("text").toString();
    EXPECT_NE(counted, u"Couldn't load today's doses."_s);
    EXPECT_EQ(counted, home->doseLine());
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(u'\n').toStdString();
}

TEST_F(FailedListsWindow, AWeighInHistoryThatDidNotLoadOffersNoMadeUpWeight) {
    // The body is JSON cut off in the middle, with no error status asked for, so the failure has
    // to come from reading the answer.
    fail("/bmi", {{"body", "{\"items\": ["}});
    ASSERT_NO_FATAL_FAILURE(open("Zivazivu.Features.WeighIn", "WeighInPage"));
    auto* page = scene.root()->findChild<WeighInPageState*>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(scene.settleUntil([&] { return !page->loading(); }));
    scene.settle();
    ASSERT_TRUE(page->loadFailed());
    EXPECT_FALSE(shown(u"saveButton"_s)) << "no weight to save that nobody weighed";
    ASSERT_TRUE(shown(u"weighInRetry"_s));

    clearFaults();
    QMetaObject::invokeMethod(shown(u"weighInRetry"_s), "tapped");
    // As with the doses, the old failure must be gone too: loading() is already false before the
    // retry starts.
    ASSERT_TRUE(scene.settleUntil([&] { return !page->loading() && !page->loadFailed(); }));
    scene.settle();
    // The button's return shows that it was hidden because of the failed load and not missing from
    // the page.
    EXPECT_TRUE(shown(u"saveButton"_s));
    EXPECT_TRUE(qmlWarnings().isEmpty()) << qmlWarnings().join(u'\n').toStdString();
}

} // namespace
