// The home clients against the stand-in's demo family.
#include "services/home_api.h"

#include "core/network/http_failure.h"
#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

// Keeps the coroutine and lookup work out of the tests, so a test reads as a list of calls made by
// one person after another.
class HomeStandin : public StandinRoundTrip {
protected:
    // Waits for the coroutine with a 10 second bound, so a reply that does not come ends the test
    // instead of hanging it. A failure thrown inside the task comes out here, which the refusal
    // tests rely on.
    template <class T> T run(QCoro::Task<T> task) {
        return syncWait(std::move(task), std::chrono::seconds(10));
    }
    // Keeps the order of the layout, so comparing the result with a list checks the order of the
    // cards as well as their presence.
    static QStringList ids(const HomeLayout& layout) {
        QStringList result;
        for (const HomeWidget& entry : layout.entries)
            result << entry.id;
        return result;
    }
    // The pointer leads into the given preferences and is valid only while they live. With a
    // temporary argument it must be used within the same expression. An id without an entry gives
    // null.
    static const HomeWidgetChoice* choice(const HomePreferences& preferences, const QString& id) {
        for (const HomeWidgetChoice& c : preferences.choices) {
            if (c.id == id)
                return &c;
        }
        return nullptr;
    }
};

TEST_F(HomeStandin, EachPersonHasTheirOwnLayout) {
    const HomeLayout ana = run(HomeApi::layout());
    EXPECT_EQ(ana.source, u"rules");
    for (const char* id :
         {"capture", "condition", "treatment", "fitness", "insight", "today", "week", "immunity",
          "ai_question", "ai_links", "ai_learned", "conditions"})
        EXPECT_TRUE(ids(ana).contains(QLatin1String(id))) << id;
    EXPECT_FALSE(ids(ana).contains(u"start_device"_qs)) << "hidden by Ana's choice";
    // Changes the person for the calls that follow. The layouts already fetched are plain values
    // and stay as they were.
    actAs(103);
    const HomeLayout elena = run(HomeApi::layout());
    EXPECT_EQ(elena.source, u"classic");
    // Compares the whole list, so an additional card or another order fails too. The checks on the
    // other two layouts look at single cards.
    EXPECT_EQ(ids(elena), (QStringList{u"condition"_qs, u"treatment"_qs}));
    actAs(102);
    const HomeLayout ioana = run(HomeApi::layout());
    EXPECT_TRUE(ids(ioana).contains(u"start_symptom"_qs));
    EXPECT_FALSE(ids(ioana).contains(u"start_device"_qs)) << "only on request";
}

TEST_F(HomeStandin, ChoicesAreKeptPerPersonAndShapeTheNextLayout) {
    actAs(102);
    using Changes = std::vector<HomeWidgetChange>;
    HomePreferences saved =
        run(HomeApi::savePreferences({}, Changes{{u"start_device"_qs, u"show"_qs}}));
    EXPECT_EQ(choice(saved, u"start_device"_qs)->choice, u"show");
    // This save names one card only. The earlier "show" for start_device must survive it, so a
    // save merges its changes and does not replace the whole set.
    saved = run(HomeApi::savePreferences({}, Changes{{u"start_symptom"_qs, u"hide"_qs}}));
    EXPECT_EQ(choice(saved, u"start_device"_qs)->choice, u"show");
    const HomeLayout layout = run(HomeApi::layout());
    EXPECT_TRUE(ids(layout).contains(u"start_device"_qs));
    EXPECT_FALSE(ids(layout).contains(u"start_symptom"_qs));
    // An empty choice takes the stored "hide" away. The card keeps its entry in the preferences,
    // but without a choice.
    saved = run(HomeApi::savePreferences({}, Changes{{u"start_symptom"_qs, std::nullopt}}));
    EXPECT_FALSE(choice(saved, u"start_symptom"_qs)->choice);
    EXPECT_EQ(run(HomeApi::preferences()), saved);
    // Person 101 still has "hide" for the card that person 102 set to "show", so the two records
    // do not mix.
    actAs(101);
    EXPECT_EQ(choice(run(HomeApi::preferences()), u"start_device"_qs)->choice, u"hide");
}

// Hiding a fixed card is not refused: the save succeeds, the goals in the same request are stored,
// and the card simply ends up without a choice.
TEST_F(HomeStandin, TheBasicsStayFixedAndGoalsAreReplaced) {
    using Changes = std::vector<HomeWidgetChange>;
    const HomePreferences saved = run(HomeApi::savePreferences(
        QStringList{u"general"_qs, u"fitness"_qs}, Changes{{u"mood"_qs, u"hide"_qs}}));
    EXPECT_EQ(saved.goals, (QStringList{u"general"_qs, u"fitness"_qs}));
    const HomeWidgetChoice* mood = choice(saved, u"mood"_qs);
    ASSERT_NE(mood, nullptr);
    EXPECT_TRUE(mood->fixed);
    EXPECT_FALSE(mood->choice);
    EXPECT_EQ(run(HomeApi::layout()).goals, saved.goals);
}

TEST_F(HomeStandin, AnUnknownCardOrChoiceIsRefused) {
    using Changes = std::vector<HomeWidgetChange>;
    // The first save has a valid choice for an unknown card, the second a known card with an
    // unknown choice, so each half of a change is checked by itself.
    EXPECT_THROW(run(HomeApi::savePreferences({}, Changes{{u"nope"_qs, u"show"_qs}})), HttpFailure);
    EXPECT_THROW(run(HomeApi::savePreferences({}, Changes{{u"week"_qs, u"auto"_qs}})), HttpFailure);
}

TEST_F(HomeStandin, TheQuestionnaireAnswersTheHomePreferences) {
    signInAs("demo3@zivazivu.test");
    actAs(301);
    // The answer to the questionnaire is read as preferences, with the goals in the order sent.
    // Afterwards the questionnaire no longer counts as pending.
    const HomePreferences preferences = run(HomeApi::submitQuestionnaire(
        boost::json::object{{"goals", boost::json::array{"treatment", "general"}}}));
    EXPECT_EQ(preferences.goals, (QStringList{u"treatment"_qs, u"general"_qs}));
    EXPECT_FALSE(run(HomeApi::questionnairePending()));
}

} // namespace
} // namespace zivazivu::testing
