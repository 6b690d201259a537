// The medications screen's state against a scripted app server: whose
// boxes it shows, what a failed read blocks, and one dose request per tap.
#include "features/medications/medications_home_model.h"
#include "features/medications/medications_screen_state.h"
#include "l10n/current_locale.h"

#include "services/app_server_fixture.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::RecordedRequest;
using zivazivu::testing::ScopedTimeZone;

namespace {

// Ana is both the primary and the active person, which makes her the one a first load selects;
// Ioana is there to switch to.
constexpr const char* kPeople =
    R"([{"id":101,"display_name":"Ana Popescu","is_primary":true,"is_active":true},
        {"id":102,"display_name":"Ioana Popescu"}])";
// Neither list of boxes names its owner, so the screen has to fill that in from the person it
// asked for.
constexpr const char* kAnasBoxes = R"([{"id":1001,"name":"Levotiroxină","frequency":"1x/zi"}])";
constexpr const char* kIoanasBoxes =
    R"([{"id":1103,"name":"Paracetamol sirop","dose_value":5,"dose_unit":"ml",
         "frequency":"3x/zi"}])";

// Keeps the order of the views, so comparing the result with a list checks order and count as well
// as names.
QStringList namesOf(const QVariantList& views) {
    QStringList names;
    for (const QVariant& view : views)
        names.append(view.toMap().value(u"name"_s).toString());
    return names;
}

class MedicationsScreenTest : public zivazivu::testing::AppServerTest {
protected:
    MedicationsScreenTest() {
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
        // The hook records the medicine's name each time it is called, which lets tests tell a
        // marked dose from one that was undone or failed.
        screen.setAfterDose([this](const QString& name) { doses.append(name); });
    }

    // One load reads both the boxes and today's intakes, so the two paths are scripted together.
    // By default nothing has been taken yet.
    void answerLoad(const char* medications, const char* intakes = "[]") {
        answer("GET", u"/history/medications"_s, medications);
        answer("GET", u"/history/medications/intakes/today"_s, intakes);
    }

    // The first load, with the people, for the account holder.
    void loadAna(const char* intakes = "[]") {
        answer("GET", u"/profiles/"_s, kPeople);
        answerLoad(kAnasBoxes, intakes);
        screen.load();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    }

    ScopedTimeZone zone{"Europe/Bucharest"};
    ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0), Qt::UTC)};
    MedicationsScreenState screen;
    QStringList doses;
};

} // namespace

TEST_F(MedicationsScreenTest, ShowsTheActivePersonAndNamesThemInBothRequests) {
    loadAna();
    EXPECT_EQ(screen.profileId(), 101);
    EXPECT_EQ(namesOf(screen.current()), QStringList{u"Levotiroxină"_s});
    // Read without its person, a box belongs to the one it was asked for.
    EXPECT_EQ(screen.medication(1001)->profileId, 101);
    const auto lists = server.requestsTo("GET", u"/history/medications"_s);
    ASSERT_EQ(lists.size(), 1u);
    // Only the start of the query is compared, which leaves the value of the time zone offset
    // open.
    EXPECT_TRUE(lists[0].rawQuery.startsWith("profile_id=101&tz_offset_min="));
    const auto intakes = server.requestsTo("GET", u"/history/medications/intakes/today"_s);
    ASSERT_EQ(intakes.size(), 1u);
    // The two reads name the person differently: the list in its query, the intakes in a header.
    EXPECT_EQ(intakes[0].header("X-Profile-Id"), QByteArray("101"));
}

TEST_F(MedicationsScreenTest, ASlowLoadOfTheFirstPersonArrivingAfterTheSwitchIsDropped) {
    answer("GET", u"/profiles/"_s, kPeople);
    FakeReply slow = jsonReply(200, kAnasBoxes);
    slow.delayBeforeHeaders = std::chrono::milliseconds(300);
    // This delayed reply is queued for Ana's list, while the other paths answer at once.
    server.enqueueReply("GET", u"/history/medications"_s, std::move(slow));
    answer("GET", u"/history/medications/intakes/today"_s, "[]");
    screen.load();
    // Waits for people, boxes and intakes, so Ana's slow read is truly on its way before the
    // switch. Switching earlier would not test a late answer.
    ASSERT_TRUE(server.waitForRequests(3));

    answerLoad(kIoanasBoxes);
    screen.selectProfile(102);
    // The switch takes back the loaded state at once, so Ana's boxes cannot stand under Ioana's
    // name while hers are being read.
    EXPECT_FALSE(screen.loaded());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    EXPECT_EQ(screen.profileId(), 102);
    EXPECT_EQ(namesOf(screen.current()), QStringList{u"Paracetamol sirop"_s});
    EXPECT_EQ(screen.scheduled().at(0).toMap().value(u"scheduleLine"_s).toString(),
              u"5 ml · 3 times a day"_s);
}

TEST_F(MedicationsScreenTest, AFailedIntakesReadKeepsTheListsAndOnlyTheDosesWait) {
    answer("GET", u"/profiles/"_s, kPeople);
    answer("GET", u"/history/medications"_s, kAnasBoxes);
    answer("GET", u"/history/medications/intakes/today"_s, R"({"detail":"nu"})", 503);
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    // The general error stays empty because the boxes did arrive. The failed intakes read has its
    // own flag and message, and blocks only the doses.
    EXPECT_EQ(screen.error(), QString());
    EXPECT_EQ(namesOf(screen.current()), QStringList{u"Levotiroxină"_s});
    EXPECT_EQ(namesOf(screen.scheduled()), QStringList{u"Levotiroxină"_s});
    EXPECT_TRUE(screen.intakesFailed());
    EXPECT_EQ(screen.dayState(), u"Couldn't load today's doses."_s);
    EXPECT_EQ(screen.summaryState(), u"Couldn't load today's doses."_s);
    EXPECT_FALSE(screen.dosesOpen());
    const std::size_t before = server.requests().size();
    // Without today's intakes the screen cannot know whether a tap should mark or unmark, so it
    // does nothing: neither the busy flag nor the request count moves.
    screen.toggleDose(1001, 1);
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(server.requests().size(), before);

    // A later load that succeeds lifts the block. The box is taken once a day and dose 1 is
    // recorded, so the day is complete.
    answerLoad(kAnasBoxes, R"([{"id":9,"medication_id":1001,"dose_number":1}])");
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    EXPECT_FALSE(screen.intakesFailed());
    EXPECT_TRUE(screen.dosesOpen());
    EXPECT_EQ(screen.dayState(), u"All doses taken · well done"_s);
}

TEST_F(MedicationsScreenTest, ASignInRefusalSaysSoAndOtherFailuresTheLoadingMessage) {
    answer("GET", u"/profiles/"_s, R"({"detail":"token"})", 401);
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    EXPECT_EQ(screen.error(), u"Sign-in required"_s);
    EXPECT_EQ(screen.profileId(), std::nullopt);

    // An account without people is not an error. The boxes are then read without any profile_id,
    // and the earlier sign-in message is cleared.
    answer("GET", u"/profiles/"_s, "[]");
    answerLoad("[]");
    screen.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.loading(); }, 5000));
    EXPECT_EQ(screen.error(), QString());
    EXPECT_FALSE(
        server.requestsTo("GET", u"/history/medications"_s).back().rawQuery.contains("profile_id"));
    EXPECT_EQ(screen.emptyMessage(),
              u"No box yet. Scan the boxes around the house and they show up here, in their "
              u"colours."_s);
}

TEST_F(MedicationsScreenTest, ADoubleTapSendsOneRequestAndTheSecondTapUnmarks) {
    loadAna();
    answer("POST", u"/history/medications/1001/intakes"_s,
           R"({"id":77,"medication_id":1001,"dose_number":1})", 201);
    screen.toggleDose(1001, 1);
    // The first tap raises the busy flag before it returns, so this one is dropped instead of
    // sending a second mark or an undo.
    screen.toggleDose(1001, 1);
    EXPECT_TRUE(screen.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    EXPECT_EQ(server.requestsTo("POST", u"/history/medications/1001/intakes"_s).size(), 1u);
    EXPECT_EQ(screen.summaryState(), u"1 of 1 dose taken"_s);
    EXPECT_EQ(doses, QStringList{u"Levotiroxină"_s});

    // The id 77 comes from the reply to the mark, so undoing works only if the screen stored that
    // answer. The 204 reply has no body.
    answer("DELETE", u"/history/medications/intakes/77"_s, nullptr, 204);
    screen.toggleDose(1001, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    EXPECT_EQ(server.requestsTo("DELETE", u"/history/medications/intakes/77"_s).size(), 1u);
    EXPECT_EQ(screen.summaryState(), u"0 of 1 dose taken"_s);
    // Still one: the hook runs when a dose is marked, not when it is unmarked.
    EXPECT_EQ(doses.size(), 1);
}

TEST_F(MedicationsScreenTest, AFailedDoseChangesNothingButTheBusyFlag) {
    loadAna();
    answer("POST", u"/history/medications/1001/intakes"_s, R"({"detail":"nu"})", 500);
    screen.toggleDose(1001, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.busy(); }, 5000));
    EXPECT_TRUE(screen.intakes().empty());
    EXPECT_TRUE(doses.isEmpty());
    // Unlike a failed intakes read, a failed mark leaves the day's doses known, so they stay open
    // for another try.
    EXPECT_TRUE(screen.dosesOpen());
}

TEST_F(MedicationsScreenTest, TheAddMenuWaitsForTheFirstLoad) {
    QSignalSpy menu(&screen, &MedicationsScreenState::addMenuRequested);
    // Too early to open the menu, but the request is remembered: the load below emits the signal
    // once without a further call. After that, each request emits directly.
    screen.requestAddMenu();
    EXPECT_EQ(menu.size(), 0);
    loadAna();
    EXPECT_EQ(menu.size(), 1);
    screen.requestAddMenu();
    EXPECT_EQ(menu.size(), 2);
}

TEST_F(MedicationsScreenTest, TheHomeListCountsTodaysIntakesWhereTheListCarriesNone) {
    // Metformin twice and Amlodipină once a day make 3 doses. One box carries an empty intake list
    // and the other none at all, yet the separate read holds one intake for each, so 2 count as
    // taken.
    answerLoad(R"([{"id":1201,"name":"Metformin","frequency":"2x/zi","today_intakes":[]},
                   {"id":1202,"name":"Amlodipină","frequency":"1x/zi"}])",
               R"([{"id":9,"medication_id":1201,"dose_number":1},
                   {"id":10,"medication_id":1202,"dose_number":1}])");
    MedicationsHomeModel home;
    home.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return home.loaded(); }, 5000));
    EXPECT_EQ(home.cells().size(), 2);
    EXPECT_EQ(home.doseLine(), u"2 of 3 doses taken today."_s);
}
