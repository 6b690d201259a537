/*
 * Checks which onboarding steps are planned from the known facts and how the flow then walks
 * through them. The fixture wires a flow to lambdas over its own members, so a test changes a
 * member or swaps a fetcher, builds the flow, calls prepare() and reads steps() and the stored
 * flags. Those flags live under keys that end in the user id. Time comes from a clock moved by
 * hand and installed before the flow exists.
 */
#include "features/onboarding/onboarding_flow_state.h"

#include "pages/fake_tasks.h"
#include "state/profile_state.h"
#include "support/manual_clock.h"
#include "support/memory_preferences_store.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace zivazivu::testing;
using namespace std::chrono_literals;

namespace {

using Step = OnboardingStep;

TEST(OnboardingPlan, PlansOnlyTheMissingStepsInTheirOrder) {
    struct Case {
        OnboardingFacts facts;
        QList<Step> steps;
    };
    // The facts are positional flags. An all-false set plans everything but the questionnaire,
    // which the seventh flag adds. Rows three and four both leave the fourth flag false, yet only
    // row four plans the phone: the sixth flag, set in row three, suppresses it.
    const Case cases[] = {
        {{}, {Step::language, Step::phone, Step::name, Step::about, Step::location}},
        {{true, true, true, true, true, false, false}, {}},
        {{true, true, true, false, true, true, false}, {}},
        {{true, true, true, false, true, false, true}, {Step::phone, Step::questionnaire}},
        {{false, true, false, true, false, false, false},
         {Step::about, Step::name, Step::location}},
    };
    for (const Case& c : cases) {
        QList<Step> expected = c.steps;
        // The last row lists about before name; sorting by the enum's own order gives the sequence
        // the plan must keep, whatever order the row was written in.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(planOnboardingSteps(c.facts), expected) << stepListText(expected).toStdString();
    }
    EXPECT_EQ(stepListText({Step::language, Step::phone}),
              "[OnboardingStep.language, OnboardingStep.phone]");
}

class OnboardingFlowTest : public ::testing::Test {
protected:
    OnboardingFlowTest() { clock.install(); }

    // Each lambda reads its member when the flow calls it, so the fixture must outlive the flow.
    // The order is positional, and the two yes-or-no answers have the same shape, so swapping them
    // would compile and exchange questionnaire and location.
    OnboardingFlowState::Dependencies dependencies() {
        return {[this] { return uid; },
                [this] { return displayName; },
                [this] { return fetchPreferences(); },
                [this] { return fetchProfile(); },
                [this] { return answer(questionnairePending); },
                [this] { return answer(locationGranted); },
                [this] { ++finished; },
                PreferencesService(store)};
    }

    // Leaves neither the language nor the phone step to plan; clearing the phone brings that step
    // back.
    static UserPreferences complete() {
        UserPreferences p;
        p.preferredLanguage = QStringLiteral("ro");
        p.phone = QStringLiteral("+40700000000");
        p.country = QStringLiteral("RO");
        return p;
    }
    static Profile fullProfile() {
        Profile p;
        p.prenume = QStringLiteral("Ana");
        p.nume = QStringLiteral("Popescu");
        p.dataNasterii = QStringLiteral("1988-03-21");
        p.gen = QStringLiteral("Feminin");
        return p;
    }

    ManualClock clock;
    MemoryPreferencesStore store;
    std::optional<QString> uid = QStringLiteral("u1");
    QString displayName;
    // With these defaults nothing is missing, so a step seen in a test comes from what that test
    // changed.
    std::function<QCoro::Task<UserPreferences>()> fetchPreferences = [] {
        return answer(complete());
    };
    std::function<QCoro::Task<std::optional<Profile>>()> fetchProfile = [] {
        return answer(std::optional(fullProfile()));
    };
    bool questionnairePending = false;
    bool locationGranted = true;
    // Counts the calls instead of noting that one came, so finishing twice would fail.
    int finished = 0;
};

TEST_F(OnboardingFlowTest, WithNothingMissingFinishesAtOnceAndSetsTheFlag) {
    OnboardingFlowState flow(dependencies());
    flow.prepare();
    // planned() is also false while reads are pending, so it is the count below that proves the
    // flow finished.
    EXPECT_FALSE(flow.planned());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(store.value("onboarding_done_u1"), true);
    // A returning account, greeted as one.
    EXPECT_FALSE(ProfileState::instance().newcomer());
}

TEST_F(OnboardingFlowTest, ADisplayNameOfThreeWordsPrefillsTheNameStep) {
    fetchProfile = [] { return answer(std::optional<Profile>()); };
    displayName = QStringLiteral("  Ana  Maria Popescu ");
    OnboardingFlowState flow(dependencies());
    flow.prepare();
    EXPECT_EQ(flow.steps(), (QList<Step>{Step::name, Step::about}));
    // The first word becomes the first name and the rest the last name, with outer and doubled
    // spaces dropped.
    EXPECT_EQ(flow.firstName(), "Ana");
    EXPECT_EQ(flow.lastName(), "Maria Popescu");
}

TEST_F(OnboardingFlowTest, AnUnspecifiedSexPlansTheAboutStep) {
    fetchProfile = [] {
        Profile p = fullProfile();
        // This value counts as no answer: it plans the step and is not offered there as a choice.
        p.gen = QStringLiteral("Nespecificat");
        return answer(std::optional(p));
    };
    OnboardingFlowState flow(dependencies());
    flow.prepare();
    EXPECT_EQ(flow.steps(), QList<Step>{Step::about});
    EXPECT_EQ(flow.sex(), QString()) << "nothing chosen for the step";
}

// The sex chosen at registration comes to the about step chosen; the birth
// date it lacks is still asked.
TEST_F(OnboardingFlowTest, TheAboutStepStartsFromWhatTheProfileHolds) {
    fetchProfile = [] {
        Profile p = fullProfile();
        p.gen = QStringLiteral("Masculin");
        p.dataNasterii.reset();
        return answer(std::optional(p));
    };
    OnboardingFlowState flow(dependencies());
    flow.prepare();
    EXPECT_EQ(flow.steps(), QList<Step>{Step::about});
    EXPECT_EQ(flow.sex(), u"Masculin");
    EXPECT_FALSE(flow.birthDate().isValid());
}

TEST_F(OnboardingFlowTest, LocationIsDoneByTheFlagOrByTheGrantedPermission) {
    locationGranted = false;
    {
        OnboardingFlowState flow(dependencies());
        flow.prepare();
        EXPECT_EQ(flow.steps(), QList<Step>{Step::location});
    }
    // Permission is still refused here, so the stored flag alone removes the step.
    store.setValue(QStringLiteral("onboarding_location_done_u1"), true);
    OnboardingFlowState flow(dependencies());
    flow.prepare();
    EXPECT_FALSE(flow.planned());
}

TEST_F(OnboardingFlowTest, FailedReadsFallBackWithinEightSeconds) {
    fetchPreferences = [] {
        return failWith<UserPreferences>(std::make_exception_ptr(std::runtime_error("offline")));
    };
    fetchProfile = [] { return hang<std::optional<Profile>>(); };
    OnboardingFlowState flow(dependencies());
    flow.prepare();
    // The preferences have failed already, but the profile never answers, so there is no plan
    // until the time limit passes. Then both count as empty: language and phone come from the
    // first, name and about from the second. Location stays out because it is granted.
    EXPECT_FALSE(flow.planned());
    clock.advance(8s);
    EXPECT_EQ(flow.steps(), (QList<Step>{Step::language, Step::phone, Step::name, Step::about}));
}

TEST_F(OnboardingFlowTest, MovesForwardAndBackAndFlagsSkippedSteps) {
    fetchPreferences = [] { return answer(UserPreferences{}); };
    locationGranted = false;
    OnboardingFlowState flow(dependencies());
    flow.prepare();
    ASSERT_EQ(flow.steps(), (QList<Step>{Step::language, Step::phone, Step::location}));
    EXPECT_EQ(flow.step(), "language");
    EXPECT_FALSE(flow.canGoBack());
    flow.languageDone();
    EXPECT_EQ(flow.step(), "phone");
    EXPECT_EQ(flow.country(), "");
    flow.back();
    EXPECT_EQ(flow.step(), "language");
    EXPECT_FALSE(flow.forward());
    flow.next();
    flow.phoneSkipped();
    EXPECT_EQ(store.value("onboarding_phone_skipped_u1"), true);
    EXPECT_EQ(flow.step(), "location");
    // A refusal still sets the location flag, so the step is not asked again, and being the last
    // step it finishes the flow.
    flow.locationDone(false);
    EXPECT_EQ(store.value("onboarding_location_done_u1"), true);
    EXPECT_EQ(store.value("onboarding_done_u1"), true);
    EXPECT_EQ(finished, 1);
    // Steps were shown: the chooser greets a new account.
    EXPECT_TRUE(ProfileState::instance().newcomer());
    // The singleton outlives this test, so the newcomer mark would otherwise carry over into later
    // ones.
    ProfileState::instance().clear();
    EXPECT_FALSE(ProfileState::instance().newcomer());
}

TEST_F(OnboardingFlowTest, UsesThePreferencesTheGateGaveWithoutAskingAgain) {
    int asked = 0;
    fetchPreferences = [&asked] {
        ++asked;
        return answer(complete());
    };
    // The given preferences lack a phone while the fetcher's are complete, so a planned phone step
    // proves which were used.
    UserPreferences given = complete();
    given.phone.reset();
    OnboardingFlowState flow(dependencies());
    flow.setServerPreferences(QVariant::fromValue(given));
    flow.prepare();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(flow.steps(), QList<Step>{Step::phone});
    EXPECT_EQ(flow.country(), "RO");
}

} // namespace
