/*
 * Checks the screen where an account picks whom to continue with, and the sheet that adds a
 * person. Server answers are held back until a test gives them, so a test can look at the chooser
 * between a request and its answer. The profile state owns the list and the chooser keeps a
 * selected index over it, which has to follow the same person when the list changes. Continuing
 * activates the selected person once, and sharing by code depends on whose person is selected.
 */
#include "features/family/add_profile_sheet_state.h"
#include "features/family/profile_entry_screen_state.h"

#include "l10n/t.h"
#include "support/fake_deployment.h"
#include "support/memory_preferences_store.h"
#include "support/scripted_people.h"
#include "support/sync_wait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::ScriptedPeople;
using zivazivu::testing::syncWait;

namespace {

PatientProfile person(qint64 id, bool primary = false) {
    return PatientProfile::fromJson(
        {{"id", id}, {"display_name", "Person " + std::to_string(id)}, {"is_primary", primary}});
}

class ChooserTest : public ::testing::Test {
protected:
    // load() has already sent its list request when it returns, so the newest entry is the one to
    // answer. The answer has to come before syncWait, which would otherwise wait for a reply that
    // nobody gives.
    void loadWith(ScriptedPeople::People people) {
        auto load = state.load(true);
        server.lists.back()->answer(std::move(people));
        syncWait(std::move(load));
    }

    MemoryPreferencesStore store;
    ScriptedPeople server;
    // The state uses the server and the store, and the chooser uses the state, so the members are
    // declared in that order and destroyed in reverse.
    ActiveProfileState state{server.services(), &store};
    ProfileEntryScreenState chooser{&state, nullptr};
};

TEST_F(ChooserTest, ALateSummaryKeepsTheUsersSelection) {
    loadWith({person(1, true), person(2), person(3)});
    EXPECT_EQ(chooser.selectedIndex(), 0) << "the primary person is preferred";
    chooser.setSelectedIndex(2);
    // The summary was requested by the load and is answered only after the user has chosen.
    // Neither it nor the replaced person may move the selection back to the primary one.
    server.summaries.back()->answer({});
    EXPECT_EQ(chooser.selectedIndex(), 2);
    state.replace(person(3));
    EXPECT_EQ(chooser.selectedIndex(), 2);
}

TEST_F(ChooserTest, ANewListWithoutTheSelectedPersonRealigns) {
    loadWith({person(1, true), person(2), person(3)});
    chooser.setSelectedIndex(2);
    // The selection follows the id and not the position. Person 3 moves from index 2 to 0, while
    // the primary person is now at 1, so a reset would show up here.
    loadWith({person(3), person(1, true)});
    EXPECT_EQ(chooser.selectedIndex(), 0) << "person 3 moved but is still selected";
    loadWith({person(1, true), person(2)});
    EXPECT_EQ(chooser.selectedIndex(), 0) << "person 3 is gone: back to the preferred one";
}

TEST_F(ChooserTest, ContinuesOnceAndOnlyWithTheCentredPerson) {
    loadWith({person(1, true), person(2)});
    QSignalSpy entering(&chooser, &ProfileEntryScreenState::entering);
    QSignalSpy animate(&chooser, &ProfileEntryScreenState::animateCarouselTo);
    chooser.continueWith(1);
    EXPECT_EQ(animate.size(), 1) << "a tap on another centred card settles it first";
    EXPECT_EQ(entering.size(), 0);
    // An index of -1 means the person already selected, without a card having been tapped. The
    // first call enters and the two after it are ignored, so the server is asked to activate
    // person 1 only once.
    chooser.continueWith(-1);
    chooser.continueWith(-1);
    chooser.continueWith(0);
    EXPECT_EQ(entering.size(), 1);
    EXPECT_EQ(server.activated, std::vector<qint64>{1});
    EXPECT_FALSE(chooser.continueEnabled());
}

// A second account signing in on the login page never sees the first one's
// people, even where no sign-out emptied the list.
TEST_F(ChooserTest, AnotherAccountsPeopleAreDroppedBeforeTheChooserLoads) {
    FakeDeployment deployment;
    deployment.signInRest("u1", "ana@zivazivu.test");
    chooser.start();
    server.lists.back()->answer({person(1, true), person(2)});
    ASSERT_EQ(chooser.count(), 2);

    deployment.signInRest("u2", "mihai@zivazivu.test");
    // Starting under another account empties the list at once, before the new request is answered.
    // The check on the next line therefore comes before the answer on purpose.
    chooser.start();
    EXPECT_EQ(chooser.count(), 0) << "Ana's people are gone before Mihai's arrive";
    EXPECT_FALSE(state.active());
    server.lists.back()->answer({person(7, true)});
    ASSERT_EQ(chooser.count(), 1);
    EXPECT_EQ(state.profiles().front().id, 7);
}

TEST_F(ChooserTest, AnEmptyAccountOffersOnlyAPlainContinue) {
    loadWith({});
    EXPECT_FALSE(chooser.continueEnabled());
    EXPECT_EQ(chooser.count(), 0);
    // With no person to select, continuing does nothing and the state stays unchosen.
    chooser.continueWith(-1);
    EXPECT_FALSE(state.chosen());
}

// Outside the gate the selected person of the account's own is shared by
// code; a person linked in from another account is not the account's to share.
TEST_F(ChooserTest, OffersTheSelectedOwnPersonsCodeOutsideTheGate) {
    PatientProfile linked = person(3);
    linked.access = QStringLiteral("linked");
    loadWith({person(1, true), person(2), linked});
    chooser.setSelectedIndex(1);
    EXPECT_EQ(chooser.sharePersonId(), 2);
    EXPECT_EQ(chooser.shareLabel(), T()->fshTitle(QStringLiteral("Person 2")));
    chooser.setSelectedIndex(2);
    // An id of 0 together with an empty label means that there is nothing to share.
    EXPECT_EQ(chooser.sharePersonId(), 0);
    EXPECT_EQ(chooser.shareLabel(), QString());
    chooser.setSelectedIndex(0);
    EXPECT_EQ(chooser.sharePersonId(), 1);
    // Person 1 could be shared a line ago; turning the gate on is all that takes the offer away.
    chooser.setProperty("gate", true);
    EXPECT_EQ(chooser.sharePersonId(), 0);
    EXPECT_EQ(chooser.shareLabel(), QString());
}

TEST(AddProfileSheet, OpensThePickerTwoYearsBackAndNeedsEveryField) {
    EXPECT_EQ(birthPickerStart(QDate(2026, 12, 15)), QDate(2024, 12, 15));
    // 2026 has no 29 February, so the day moves on to 1 March. QDate::addYears would give 28
    // February instead.
    EXPECT_EQ(birthPickerStart(QDate(2028, 2, 29)), QDate(2026, 3, 1));
    AddProfileSheetState sheet;
    sheet.setProperty("name", QStringLiteral("   "));
    sheet.setProperty("birthDate", QDate(2020, 1, 2));
    sheet.chooseGender(QStringLiteral("Feminin"));
    EXPECT_FALSE(sheet.ready()) << "a name of spaces";
    sheet.setProperty("name", QStringLiteral(" Ioana "));
    EXPECT_TRUE(sheet.ready());
    // An empty gender clears the earlier choice, so the sheet is no longer ready although the name
    // and the date are still set.
    sheet.chooseGender(QString());
    EXPECT_FALSE(sheet.ready());
    EXPECT_EQ(sheet.relation(), "child");
}

TEST(AddProfileSheet, TakesOnlyARelationItOffers) {
    AddProfileSheetState sheet;
    QSignalSpy changed(&sheet, &AddProfileSheetState::changed);
    sheet.chooseRelation(QStringLiteral("parent"));
    EXPECT_EQ(sheet.relation(), "parent");
    sheet.chooseRelation(QStringLiteral("neighbour"));
    sheet.chooseRelation(QStringLiteral("parent"));
    EXPECT_EQ(sheet.relation(), "parent");
    // Three calls, one signal: an unknown relation is ignored, and choosing the current one again
    // changes nothing.
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
