/*
 * Drives the share sheet, the photo sheet and the shared-person notice against a fake server, and
 * checks what reaches the app's list of people. A typical test sets the server's replies, gives a
 * sheet a person's id, starts an action and runs the event loop until the answer has changed the
 * sheet or the list. That list is a single instance for the whole process, so the fixture empties
 * it before and after each test. Tests about countdowns and polling install a manual clock first
 * and move time with advance().
 */
#include "features/family/person_share_sheet_state.h"
#include "features/family/profile_photo_sheet_state.h"
#include "features/family/shared_person_notice.h"

#include "l10n/current_locale_guard.h"
#include "l10n/t.h"

#include "state/active_profile_state.h"
#include "state/root_navigator.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::syncWait;

namespace {

// The literal has to be a JSON object: text that fails to parse yields a null value, and
// as_object() throws on it.
PatientProfile person(const char* json) {
    boost::system::error_code error;
    return PatientProfile::fromJson(boost::json::parse(json, error).as_object());
}

// Every test starts signed in with two people: 101, the primary one and so the account holder, and
// 102, whom the sheets act on in most tests.
class PersonShareTest : public ::testing::Test {
protected:
    PersonShareTest() {
        deployment.signInRest("u1", "demo@zivazivu.test");
        syncWait(state.clear());
        state.add(person(R"({"id": 101, "is_primary": true, "display_name": "Ana Popescu"})"));
        state.add(person(R"({"id": 102, "display_name": "Ioana Popescu"})"));
    }
    // This body runs before the members are destroyed, so the list is cleared while the fake
    // deployment still exists.
    ~PersonShareTest() override { syncWait(state.clear()); }

    // Runs the event loop until the loopback answers brought `done` about.
    static bool waitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 5000); }

    FakeDeployment deployment;
    ActiveProfileState& state = ActiveProfileState::instance();
};

TEST_F(PersonShareTest, ACodeWithoutALifetimeCountsDownFromTenMinutes) {
    ManualClock clock;
    clock.install();
    deployment.server.setReply(
        "POST", "/profiles/102/invite",
        jsonReply(200, R"({"code":"ABCDEFGH","qr":"zivazivu:person:ABCDEFGH"})"));
    // Person 102 comes back without "shared_with", so a poll that gets this answer finds no join
    // and has no reason to stop.
    deployment.server.setReply("GET", "/profiles/", jsonReply(200, R"([{"id": 102}])"));
    PersonShareSheetState sheet;
    sheet.setPersonId(102);
    sheet.start();
    ASSERT_TRUE(waitUntil([&] { return sheet.hasInvite(); }));
    EXPECT_EQ(sheet.code(), "ABCDEFGH");
    // The invite reply has no "ttl_seconds", so the sheet falls back to 600 seconds, shown as
    // 10:00. One second later 599 are left, which is 9 minutes and 59 seconds.
    EXPECT_EQ(sheet.countdown(), "Valabil încă 10:00");
    clock.advance(1s);
    EXPECT_EQ(sheet.countdown(), "Valabil încă 9:59");
    EXPECT_TRUE(sheet.polling());
    // The code is still valid here, so it is the dismissal, not expiry, that must stop both the
    // poll and the countdown.
    sheet.dismiss();
    EXPECT_FALSE(sheet.polling());
    EXPECT_FALSE(sheet.counting());
}

TEST_F(PersonShareTest, ACodeOfNoLifetimeIsExpiredAndStopsBothTimersOnTheFirstTick) {
    ManualClock clock;
    clock.install();
    // A lifetime of zero is taken as given and is not replaced by the ten-minute default that
    // applies when the field is absent.
    deployment.server.setReply("POST", "/profiles/102/invite",
                               jsonReply(200, R"({"code":"ABCDEFGH","qr":"q","ttl_seconds":0})"));
    PersonShareSheetState sheet;
    sheet.setPersonId(102);
    sheet.start();
    ASSERT_TRUE(waitUntil([&] { return sheet.hasInvite(); }));
    // The code counts as expired before any time has passed, while the timers are only required to
    // have stopped after the first second.
    EXPECT_TRUE(sheet.expired());
    clock.advance(1s);
    EXPECT_FALSE(sheet.polling());
    EXPECT_FALSE(sheet.counting());
}

TEST_F(PersonShareTest, ThePollSeesTheJoinOnceAndMarksItSeen) {
    ManualClock clock;
    clock.install();
    deployment.server.setReply("POST", "/profiles/102/invite",
                               jsonReply(200, R"({"code":"ABCDEFGH"})"));
    // Two accounts now hold person 102. The one marked "home" is 1001, so 1002 is the one that
    // joined, and its id ends up in the seen key checked below.
    deployment.server.setReply(
        "GET", "/profiles/",
        jsonReply(200,
                  R"([{"id": 102, "display_name": "Ioana Popescu", "shared_with": "Mihai Ionescu",
                  "accounts": [{"user_id": 1001, "home": true}, {"user_id": 1002}]}])"));
    PersonShareSheetState sheet;
    sheet.setPersonId(102);
    sheet.start();
    ASSERT_TRUE(waitUntil([&] { return sheet.hasInvite(); }));
    clock.advance(4s);
    ASSERT_TRUE(waitUntil([&] { return sheet.justJoined(); }));
    EXPECT_TRUE(sheet.sharedView());
    EXPECT_FALSE(sheet.polling());
    // The poll's answer also updates the shared list, so other screens that read person 102 from
    // it find the new name.
    EXPECT_EQ(state.find(102)->sharedWith, "Mihai Ionescu");
    // The key is made of the person's id and the joining account's id, in the form that
    // SharedPersonNotice::key gives. It is stored as soon as the sheet itself has shown the join.
    EXPECT_TRUE(deployment.preferences.value("family.shared_seen.102.1002").toBool());
}

TEST_F(PersonShareTest, APollWhileTheLastOneWaitsIsSkipped) {
    ManualClock clock;
    clock.install();
    deployment.server.setReply("POST", "/profiles/102/invite",
                               jsonReply(200, R"({"code":"ABCDEFGH"})"));
    FakeReply slow = jsonReply(200, R"([{"id": 102, "shared_with": "Mihai Ionescu"}])");
    // The delay runs in real time while the poll ticks follow the manual clock, so several ticks
    // can fall within one slow answer.
    slow.delayBeforeHeaders = 500ms;
    deployment.server.setReply("GET", "/profiles/", slow);
    PersonShareSheetState sheet;
    sheet.setPersonId(102);
    sheet.start();
    ASSERT_TRUE(waitUntil([&] { return sheet.hasInvite(); }));
    clock.advance(4s);
    // The two requests are the invite and the first poll. Waiting for them makes sure the poll is
    // on its way before more ticks come.
    ASSERT_TRUE(deployment.server.waitForRequests(2));
    // The next ticks come while the first answer is on its way.
    clock.advance(4s);
    // The clock must hold a call due in four seconds before it is moved again, or the next advance
    // would have no tick to run.
    ASSERT_TRUE(clock.waitForCallIn(4s));
    clock.advance(4s);
    ASSERT_TRUE(waitUntil([&] { return sheet.justJoined(); }));
    // Three ticks passed but only one list request went out: the ticks that found a poll waiting
    // were dropped, not queued.
    EXPECT_EQ(deployment.server.requestsTo("GET", "/profiles/").size(), 1u);
}

TEST_F(PersonShareTest, LeavingAnActiveLinkedPersonSwitchesEvenWhenTheDialogClosed) {
    const PatientProfile linked = person(
        R"({"id": 301, "display_name": "Radu", "access": "linked", "shared_with": "Mihai"})");
    state.add(linked);
    syncWait(state.select(linked));
    deployment.server.setReply("DELETE", "/profiles/301/link", {204, {}, {}});
    // The list fetched after the unlinking no longer has 301, so the active person must change.
    // The primary person, 101, takes over and is activated on the server.
    deployment.server.setReply("GET", "/profiles/",
                               jsonReply(200, R"([{"id": 101, "is_primary": true}, {"id": 102}])"));
    deployment.server.setReply("POST", "/profiles/101/activate", jsonReply(200, R"({"id": 101})"));
    // The spy has to exist before stop(), or a reset sent early would be missed.
    QSignalSpy home(&RootNavigator::instance(), &RootNavigator::resetRequested);
    PersonShareSheetState sheet;
    sheet.setPersonId(301);
    sheet.stop();
    // The sheet is dismissed with the DELETE still unanswered. Unlinking, reloading, activating
    // 101 and the reset to the home screen must all go on without the dialog.
    sheet.dismiss();
    ASSERT_TRUE(waitUntil([&] { return !home.isEmpty(); }));
    EXPECT_EQ(home.size(), 1);
    EXPECT_EQ(state.active()->id, 101);
    EXPECT_FALSE(state.find(301));
}

// Persons 103 and 104 are shared with the same account, 7, yet each gets a notice because the key
// includes the person's id. The linked person 105 gets none, and neither do 101 and 102, who are
// shared with nobody.
TEST_F(PersonShareTest, OneNoticeACallForEachSharedPersonInTurn) {
    state.add(person(R"({"id": 103, "shared_with": "Mihai", "accounts": [{"user_id": 7}]})"));
    state.add(person(R"({"id": 104, "shared_with": "Mihai", "accounts": [{"user_id": 7}]})"));
    state.add(person(R"({"id": 105, "access": "linked", "shared_with": "Mihai"})"));
    EXPECT_EQ(SharedPersonNotice::takeNext(state)->id, 103);
    EXPECT_EQ(SharedPersonNotice::takeNext(state)->id, 104);
    EXPECT_FALSE(SharedPersonNotice::takeNext(state));
    EXPECT_EQ(SharedPersonNotice::key(*state.find(103)), "family.shared_seen.103.7");
}

TEST_F(PersonShareTest, OverlappingColourSavesLeaveTheLastChoice) {
    // The queued replies are used in order, so the first PATCH is answered with rose and the
    // second with teal.
    deployment.server.enqueueReply(
        "PATCH", "/profiles/102",
        jsonReply(200, R"({"id": 102, "display_name": "Ioana", "color": "rose"})"));
    deployment.server.enqueueReply(
        "PATCH", "/profiles/102",
        jsonReply(200, R"({"id": 102, "display_name": "Ioana", "color": "teal"})"));
    ProfilePhotoSheetState sheet;
    sheet.setPersonId(102);
    sheet.setColor(QStringLiteral("rose"));
    // No event loop runs between the two calls, so the second choice is made while the first save
    // is still open.
    sheet.setColor(QStringLiteral("teal"));
    ASSERT_TRUE(waitUntil([&] { return !sheet.busy() && sheet.shown()->color == u"teal"; }));
    EXPECT_EQ(state.find(102)->color, "teal");
    EXPECT_EQ(sheet.shown()->color, "teal");
    sheet.setColor(QStringLiteral("teal"));
    // This gives a request a chance to go out, so the count of two below would show a third PATCH.
    QCoreApplication::processEvents();
    EXPECT_EQ(deployment.server.requests().size(), 2u) << "the stored colour again sends nothing";
}

// A picked photo is uploaded and becomes the person's photo everywhere; a
// failed upload says so and leaves the old photo; the account holder's
// photo is the profile page's.
TEST_F(PersonShareTest, APickedPhotoBecomesThePersonsPhotoOrSaysWhyNot) {
    const PickedPayload file{QByteArray("\x89PNG", 4), QStringLiteral("elena.png"),
                             QStringLiteral("image/png")};
    int picks = 0;
    ProfilePhotoSheetState sheet;
    // The picker captures "picks" and "file" by reference. Both are declared before the sheet and
    // so outlive it and the picker it holds.
    sheet.setPickPhoto([&]() -> QCoro::Task<std::optional<PickedPayload>> {
        ++picks;
        co_return file;
    });
    sheet.setPersonId(101);
    // Person 101 is the account holder, so the sheet returns without even opening the picker.
    sheet.pickPhoto();
    EXPECT_EQ(picks, 0) << "the account holder's photo is set on the profile page";

    sheet.setPersonId(102);
    // Only the upload is answered with a failure. Without a media id there is nothing to store, so
    // no PATCH may follow and the old photo stays.
    deployment.server.enqueueReply("POST", "/media/upload", jsonReply(500, "{}"));
    sheet.pickPhoto();
    EXPECT_TRUE(sheet.busy());
    ASSERT_TRUE(waitUntil([&] { return !sheet.busy(); }));
    EXPECT_EQ(sheet.error(), T()->fpPhotoError());
    EXPECT_FALSE(state.find(102)->avatarUrl);
    EXPECT_TRUE(deployment.server.requestsTo("PATCH", "/profiles/102").empty());

    deployment.server.setReply("POST", "/media/upload",
                               jsonReply(201, R"({"id":9,"url":"https://cdn/9.png",)"
                                              R"("mime":"image/png","size":4})"));
    deployment.server.setReply("PATCH", "/profiles/102",
                               jsonReply(200, R"({"id":102,"display_name":"Ioana Popescu",)"
                                              R"("avatar_url":"https://cdn/9.png"})"));
    sheet.pickPhoto();
    // The message of the failed try is cleared as soon as a new photo is picked, before the upload
    // is answered.
    EXPECT_EQ(sheet.error(), QString());
    ASSERT_TRUE(waitUntil([&] { return !sheet.busy(); }));
    EXPECT_EQ(sheet.error(), QString());
    // The PATCH sends the id from the upload's answer, 9, and not the photo's URL.
    EXPECT_EQ(deployment.server.requestsTo("PATCH", "/profiles/102").at(0).body,
              R"({"avatar_media_id":9})");
    EXPECT_EQ(state.find(102)->avatarUrl, "https://cdn/9.png");
    EXPECT_EQ(sheet.avatarUrl(), "https://cdn/9.png");
    EXPECT_EQ(picks, 2);
}

// No server or signed-in account is needed here, because setPerson hands the sheet the whole
// person.
class PhotoSheetAge : public zivazivu::testing::CurrentLocaleTest {};

TEST_F(PhotoSheetAge, TheLookSheetGivesTheAgeInMonthsThenYearsFromTheBirthDate) {
    CurrentLocale::set(QStringLiteral("en"), QString());
    ManualClock clock(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC));
    clock.install();
    PatientProfile child;
    child.id = 102;
    child.relation = QStringLiteral("child");
    child.age = 40; // the server's own count is not what the sheet shows
    ProfilePhotoSheetState sheet;
    // Counted on 15 December 2026, a birth on 16 January 2025 gives 22 months, since the 23rd is
    // complete only the next day, while one on 15 January gives 23. At 24 months the text changes
    // to years. A birth in April 2018 gives 8, as that year's birthday has passed.
    const struct {
        QDate birth;
        const char* age;
    } cases[] = {{QDate(2025, 1, 16), " · 22 mo"},
                 {QDate(2025, 1, 15), " · 23 mo"},
                 {QDate(2024, 12, 15), " · 2 y"},
                 {QDate(2018, 4, 12), " · 8 y"}};
    for (const auto& c : cases) {
        child.birthDate = QDateTime(c.birth, QTime(0, 0));
        sheet.setPerson(child);
        EXPECT_TRUE(sheet.relationLine().endsWith(QString::fromUtf8(c.age)))
            << sheet.relationLine().toStdString();
    }
    // This date is 17 days ahead of the clock. The dot goes along with the age, so the line does
    // not end in a loose separator.
    child.birthDate = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    sheet.setPerson(child);
    EXPECT_FALSE(sheet.relationLine().contains(u'·')) << "no age for a birth date ahead";
    child.birthDate.reset();
    sheet.setPerson(child);
    EXPECT_FALSE(sheet.relationLine().contains(u'·'));
}

} // namespace
