// The home settings over reads and saves that succeed, fail or come late.
#include "features/home_layout/home_settings_screen_state.h"

#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "state/app_notice.h"

#include <boost/json/parse.hpp>

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace zivazivu;

namespace {

// A request that ends when released, with preferences or a failure.
struct Pending {
    // Filled in for saves only, so that a test can see what was sent. An absent value means that
    // this part of the preferences was not in the request.
    std::optional<QStringList> goals;
    std::optional<std::vector<HomeWidgetChange>> widgets;
    // Its objectNameChanged signal is what the waiting coroutine in wait() is suspended on.
    std::unique_ptr<QObject> gate = std::make_unique<QObject>();
    // Still empty after finish(), it tells wait() to throw instead of returning.
    std::optional<HomePreferences> result;

    void finish(std::optional<HomePreferences> answer) {
        // The answer must be stored before the gate opens, because the waiting coroutine reads it
        // as soon as it resumes.
        result = std::move(answer);
        // Qt emits objectNameChanged only when the name really changes, so one Pending can be
        // released only once.
        gate->setObjectName(QStringLiteral("released"));
    }
};

// Without a choice the card is one the user has left on automatic.
HomeWidgetChoice card(const char* id, std::optional<QString> choice = {}, bool fixed = false) {
    return {QString::fromLatin1(id), QStringLiteral("Card ") + QLatin1String(id), QString(), fixed,
            std::move(choice)};
}

HomePreferences stored(QStringList goals, std::vector<HomeWidgetChoice> cards = {}) {
    return {std::move(goals), std::move(cards)};
}

QStringList idsOf(const QVariantList& rows) {
    QStringList ids;
    for (const QVariant& row : rows)
        ids << row.toMap().value("id").toString();
    return ids;
}

// An unknown id gives an empty map, whose values are invalid variants, so a check on a missing row
// fails without crashing.
QVariantMap rowOf(const QVariantList& rows, const QString& id) {
    for (const QVariant& row : rows) {
        if (row.toMap().value("id") == id)
            return row.toMap();
    }
    return {};
}

// Held outside the fixture because a Qt message handler is a plain function pointer and cannot
// capture anything.
QStringList logged;

void keepLog(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged << message;
}

// Runs the state against requests that the test finishes by hand. Each read or save is recorded as
// a Pending and hangs until finish(), so a test can look at the state midway and choose the order
// of the answers. The state is the last member: its callbacks use the ones above, which must
// therefore be built before it and destroyed after it.
class HomeSettingsTest : public ::testing::Test {
protected:
    HomeSettingsTest()
        : state(HomeSettingsScreenState::Dependencies{
              [this] { return request(reads); },
              [this](std::optional<QStringList> goals,
                     std::optional<std::vector<HomeWidgetChange>> widgets) {
                  auto pending = std::make_shared<Pending>();
                  pending->goals = std::move(goals);
                  pending->widgets = std::move(widgets);
                  // Recorded before the wait begins, so the test can read what was sent right
                  // after the call, without running the event loop.
                  saves.push_back(pending);
                  return wait(pending);
              },
              [this] { return pregnancyRelevant; }}) {}

    QCoro::Task<HomePreferences> request(std::vector<std::shared_ptr<Pending>>& into) {
        into.push_back(std::make_shared<Pending>());
        return wait(into.back());
    }

    // The pointer is taken by value so that the coroutine's frame shares ownership of the request,
    // and with it of the gate, for as long as it is suspended.
    static QCoro::Task<HomePreferences> wait(std::shared_ptr<Pending> pending) {
        co_await qCoro(pending->gate.get(), &QObject::objectNameChanged);
        // The response body holds a marker word, so that the test of a failed save can check that
        // the body stays out of the log.
        if (!pending->result)
            throw HttpFailure(
                HttpFailure::Kind::BadResponse, QStringLiteral("refused"),
                HttpResponse{
                    500, {}, R"({"secret":"x"})", boost::json::parse(R"({"secret":"x"})")});
        co_return *pending->result;
    }

    // The latest read is the one answered, so an earlier one left hanging stays so. Waiting for
    // refreshing() to end matters because loaded() may already be true from a former load. A
    // failed ASSERT in here leaves only this helper, not the calling test.
    void loadWith(HomePreferences preferences) {
        state.load();
        reads.back()->finish(std::move(preferences));
        ASSERT_TRUE(QTest::qWaitFor([this] { return state.loaded() && !state.refreshing(); }));
    }

    // busy() is emptied when a save ends, whether it succeeded or failed, so this serves both
    // cases.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return state.busy().isEmpty(); }));
    }

    std::vector<std::shared_ptr<Pending>> reads;
    std::vector<std::shared_ptr<Pending>> saves;
    // Asked through a callback, so a test can change it while the state is alive.
    bool pregnancyRelevant = true;
    HomeSettingsScreenState state;
};

TEST_F(HomeSettingsTest, AFailedFirstLoadShowsTheNoticeUntilARefreshSucceeds) {
    // Before any load the state is neither loaded nor failed, which keeps "not asked yet" apart
    // from "could not be read".
    EXPECT_FALSE(state.loaded());
    EXPECT_FALSE(state.failed());
    state.load();
    reads.back()->finish(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([this] { return state.failed(); }));
    EXPECT_FALSE(state.loaded());
    loadWith(stored({u"general"_qs}));
    EXPECT_TRUE(state.loaded());
    EXPECT_EQ(rowOf(state.goals(), u"general"_qs).value("on"), true);
}

TEST_F(HomeSettingsTest, AFailedRefreshKeepsWhatWasLoaded) {
    loadWith(stored({u"fitness"_qs}, {card("week")}));
    // The second load fails, but failing after a success must not clear the cards already shown.
    state.load();
    reads.back()->finish(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state.refreshing(); }));
    EXPECT_TRUE(state.loaded());
    EXPECT_EQ(idsOf(state.widgets()), QStringList{u"week"_qs});
}

TEST_F(HomeSettingsTest, GoalsAreAppendedAndRemovedInOrder) {
    loadWith(stored({u"general"_qs}));
    state.setGoal(u"fitness"_qs, true);
    ASSERT_EQ(saves.size(), 1u);
    // busy() names what is being saved: "goals" for the goals, the card's id for a card.
    EXPECT_EQ(state.busy(), u"goals");
    // A change sends the whole new list and not just the added goal, and it leaves the cards out
    // of the request.
    EXPECT_EQ(saves[0]->goals, (QStringList{u"general"_qs, u"fitness"_qs}));
    EXPECT_FALSE(saves[0]->widgets);
    saves[0]->finish(stored({u"general"_qs, u"fitness"_qs}));
    settle();
    state.setGoal(u"general"_qs, false);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1]->goals, QStringList{u"fitness"_qs});
}

TEST_F(HomeSettingsTest, OneSaveAtATime) {
    loadWith(stored({}, {card("week"), card("today")}));
    // The first save is left hanging, so the two calls after it must neither send a request nor
    // change what busy() names.
    state.choose(u"week"_qs, u"hide"_qs);
    state.choose(u"today"_qs, u"show"_qs);
    state.setGoal(u"general"_qs, true);
    EXPECT_EQ(saves.size(), 1u);
    EXPECT_EQ(state.busy(), u"week");
    saves[0]->finish(stored({}, {card("week", u"hide"_qs), card("today")}));
    settle();
    EXPECT_EQ(rowOf(state.widgets(), u"week"_qs).value("choice").toString(), u"hide");
}

TEST_F(HomeSettingsTest, EachChoiceSendsItsValueAndAutomaticSendsNull) {
    loadWith(stored({}, {card("week", u"hide"_qs)}));
    // The menu's "auto" is sent as an absent choice, the other two as their own text.
    const struct {
        const char* menuValue;
        std::optional<QString> sent;
    } cases[] = {{"auto", std::nullopt}, {"show", u"show"_qs}, {"hide", u"hide"_qs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuValue);
        state.choose(u"week"_qs, QString::fromLatin1(c.menuValue));
        ASSERT_TRUE(saves.back()->widgets);
        ASSERT_EQ(saves.back()->widgets->size(), 1u);
        EXPECT_EQ(saves.back()->widgets->front(), (HomeWidgetChange{u"week"_qs, c.sent}));
        EXPECT_FALSE(saves.back()->goals);
        // The server's answer becomes the starting point of the next round. The card goes from
        // hide to automatic, then show, then hide again, so every round is a real change.
        saves.back()->finish(stored({}, {card("week", c.sent)}));
        settle();
        EXPECT_EQ(rowOf(state.widgets(), u"week"_qs).value("choice").toString(),
                  QLatin1String(c.menuValue));
    }
}

TEST_F(HomeSettingsTest, AFailedSaveKeepsThePreviousChoiceAndTellsTheUser) {
    loadWith(stored({}, {card("week", u"show"_qs)}));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    logged.clear();
    // The handler is put back before the first ASSERT of this test, since a failing one would
    // return early and leave it installed for later tests. A failure inside settle() returns only
    // from that helper, so the handler is still restored.
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    state.choose(u"week"_qs, u"hide"_qs);
    saves.back()->finish(std::nullopt);
    settle();
    qInstallMessageHandler(previous);
    EXPECT_EQ(rowOf(state.widgets(), u"week"_qs).value("choice").toString(), u"show");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0][0].toString(), T()->hssNuAmPututSalvaIncearca());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].startsWith(u"HomeSettings: salvarea a eșuat: "_qs))
        << logged[0].toStdString();
    // The log line must name the status and the failure's message, which are needed to trace the
    // problem, but nothing from the response body, which may hold personal data.
    EXPECT_TRUE(logged[0].contains(u"status 500"_qs));
    EXPECT_TRUE(logged[0].contains(u"refused"_qs));
    EXPECT_FALSE(logged[0].contains(u"secret"_qs));
}

TEST_F(HomeSettingsTest, ARefreshAskedBeforeTheLatestSaveCannotUndoIt) {
    loadWith(stored({u"general"_qs}));
    // The order is the point: the read is asked first, the save is asked and answered next, and
    // only then does the read bring the older goals. Taking that late answer would silently undo
    // the user's choice.
    state.load();
    state.setGoal(u"fitness"_qs, true);
    saves.back()->finish(stored({u"general"_qs, u"fitness"_qs}));
    settle();
    reads.back()->finish(stored({u"general"_qs}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !state.refreshing(); }));
    EXPECT_EQ(state.preferences()->goals, (QStringList{u"general"_qs, u"fitness"_qs}));
    // A refresh asked after the save decides again.
    loadWith(stored({u"treatment"_qs}));
    EXPECT_EQ(state.preferences()->goals, QStringList{u"treatment"_qs});
}

TEST_F(HomeSettingsTest, ThePregnancyGoalIsHiddenButKeptForAManWhoIsPrimary) {
    pregnancyRelevant = false;
    loadWith(stored({u"pregnancy"_qs, u"general"_qs}));
    // The rows follow the screen's own order of goals, not the stored one, where general comes
    // before the goals not chosen.
    EXPECT_EQ(idsOf(state.goals()),
              (QStringList{u"treatment"_qs, u"fitness"_qs, u"condition"_qs, u"general"_qs}));
    state.setGoal(u"fitness"_qs, true);
    // The hidden goal is still sent. Since a save replaces the whole list, leaving it out would
    // delete it.
    EXPECT_EQ(saves.back()->goals, (QStringList{u"pregnancy"_qs, u"general"_qs, u"fitness"_qs}));
    pregnancyRelevant = true;
    // The goal comes back without another load, because its relevance is asked whenever the rows
    // are built.
    EXPECT_EQ(idsOf(state.goals()).size(), 5);
}

TEST_F(HomeSettingsTest, CardsKeepTheServersOrderAndAnAbsentChoiceIsAutomatic) {
    // The three cards cover a stored choice, none, and a text that is neither show nor hide. The
    // last is shown as automatic, like the absent one.
    loadWith(stored({}, {card("mood", u"hide"_qs, true), card("week"), card("today", u"odd"_qs)}));
    EXPECT_EQ(idsOf(state.widgets()), (QStringList{u"mood"_qs, u"week"_qs, u"today"_qs}));
    EXPECT_EQ(rowOf(state.widgets(), u"mood"_qs).value("fixed"), true);
    EXPECT_EQ(rowOf(state.widgets(), u"week"_qs).value("choice").toString(), u"auto");
    EXPECT_EQ(rowOf(state.widgets(), u"today"_qs).value("choice").toString(), u"auto");
    EXPECT_EQ(rowOf(state.widgets(), u"week"_qs).value("choiceLabel").toString(),
              T()->hssAutomat());
}

} // namespace
