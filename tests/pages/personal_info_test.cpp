/*
 * Loads, edits, saves and closes the personal data page against a scripted server, checking what
 * is sent, what is shown and what stays in the local profile copy. A test scripts the replies for
 * /profile and /settings/me, calls loaded() to build and start a page, then waits on its tasks
 * with syncWait and inspects request bodies and recorded notices. Profile and height travel
 * separately, the height being part of the settings, so several cases turn on one succeeding
 * without the other. Unsaved changes are measured against a baseline taken from the loaded or
 * saved profile. Some state sits in singletons that outlive a single test.
 */
#include "integrations/picked_payload.h"
#include "l10n/t.h"
#include "pages/personal_info_form.h"
#include "pages/personal_info_page_state.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/profile_cache.h"
#include "state/profile_state.h"
#include "state/root_navigator.h"
#include "support/fake_deployment.h"
#include "support/manual_clock.h"
#include "support/scoped_locale.h"
#include "support/scoped_time_zone.h"
#include "support/sync_wait.h"
#include "widgets/stored_photo_source.h"

#include <boost/json.hpp>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::FakeReply;
using zivazivu::testing::jsonReply;
using zivazivu::testing::ManualClock;
using zivazivu::testing::ScopedTimeZone;
using zivazivu::testing::syncWait;

namespace {

// There is no height here, because that comes from /settings/me. The same text serves as the
// loaded profile, as the answer to a PUT and as the expected local copy.
constexpr const char* kAna = R"({"nume":"Popescu","prenume":"Ana","varsta":38,)"
                             R"("data_nasterii":"1988-03-21","gen":"Feminin","nationality":"RO",)"
                             R"("avatar_media_id":null,"avatar_url":null,"blood_type":"A+"})";

Profile profileOf(const char* json) {
    return Profile::fromMap(boost::json::parse(json).as_object());
}

// Keeps the event loop running while it waits, which the replies need in order to arrive, and
// gives up with false after five seconds.
bool waitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 5000);
}

class PersonalInfoTest : public ::testing::Test {
protected:
    PersonalInfoTest() {
        // Signing in comes before a test saves a local copy, since the copy belongs to the
        // signed-in account. The replies for /profile and /settings/me are left to the tests,
        // whose outcome depends on them.
        deployment.signInRest("u1", "demo@zivazivu.test");
        deployment.server.setReply("GET", "/preferences/countries",
                                   jsonReply(200, R"([{"code":"RO","native_name":"România",)"
                                                  R"("name":"Romania"}])"));
        deployment.server.setReply("GET", "/auth/me", jsonReply(200, R"({"name":"Ana Popescu"})"));
        deployment.server.setReply("GET", "/profiles/", jsonReply(200, "[]"));
    }

    // A page loaded against the scripted server, on screen unless built in
    // the background.
    std::unique_ptr<PersonalInfoPageState> loaded(bool inView = true) {
        auto page = std::make_unique<PersonalInfoPageState>();
        // Has to come before start(): a load that fails in view shows its notice at once, while
        // one out of view holds it back until the page is first seen.
        page->setInView(inView);
        page->start();
        // A timeout marks the test as failed but still returns the page, so further checks may
        // fail as a consequence.
        EXPECT_TRUE(waitUntil([&] { return !page->loading(); }));
        return page;
    }

    QStringList notices() const {
        QStringList texts;
        // The text is the signal's first argument. The list grows until noticeSpy is cleared, so a
        // test with several rounds clears it or looks at the last entry.
        for (const QList<QVariant>& shown : noticeSpy)
            texts.append(shown.at(0).toString());
        return texts;
    }

    // Only the latest matching request counts. The placeholder keeps a request that was never sent
    // apart from one sent with an empty body.
    std::string bodyOf(const char* method, const char* path) const {
        const auto sent = deployment.server.requestsTo(method, QString::fromLatin1(path));
        return sent.empty() ? std::string("(none)") : sent.back().body.toStdString();
    }

    // Fixes the zone so that dates do not depend on the machine running the tests.
    ScopedTimeZone zone{"Europe/Bucharest"};
    FakeDeployment deployment;
    // Connected before the constructor body runs and created anew with each fixture, so it starts
    // without notices from other tests.
    QSignalSpy noticeSpy{&AppNotice::instance(), &AppNotice::shown};
};

} // namespace

// The written date is kept without converting zones. 23:30Z on 21 March would be 01:30 on the 22nd
// at UTC+2, and 00:30+03:00 would still be the 20th in UTC; the birth date must move in neither
// case. The whole text is checked all the same, so an impossible day such as 30 February or
// trailing garbage gives no date.
TEST(BirthDateOf, KeepsTheDatePartAsWritten) {
    struct Case {
        std::optional<QString> text;
        std::optional<QDate> birth;
    } cases[] = {
        {u"1988-03-21"_qs, QDate(1988, 3, 21)},
        {u"1988-03-21T23:30:00Z"_qs, QDate(1988, 3, 21)},
        {u"1988-03-21T00:30:00+03:00"_qs, QDate(1988, 3, 21)},
        {u"1988-03-21 10:00:00"_qs, QDate(1988, 3, 21)},
        {u"1988-02-30"_qs, std::nullopt},
        {u"21.03.1988"_qs, std::nullopt},
        {u"1988-03-21garbage"_qs, std::nullopt},
        {u""_qs, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(birthDateOf(c.text), c.birth) << c.text.value_or(u"(none)"_qs).toStdString();
}

TEST(PersonalInfoForm, TellsUnsavedChangesAgainstTheNormalisedBaseline) {
    struct Case {
        const char* what;
        const char* profile;
        std::function<void(PersonalInfoForm&)> edit;
        // Spaced names and an unknown gender are dirty without an edit, because the form's value
        // no longer equals the loaded one, whereas a date-time birth compares equal to its plain
        // date. A height of 170 counts as a change although the ruler rests there, since kAna
        // brings none.
        bool dirty;
    } cases[] = {
        {"as loaded", kAna, [](auto&) {}, false},
        {"spaced names", R"({"nume":" Popescu ","prenume":"Ana","gen":"Feminin"})", [](auto&) {},
         true},
        {"unknown gender", R"({"nume":"Popescu","prenume":"Ana","gen":"female"})", [](auto&) {},
         true},
        {"date-time birth", R"({"nume":"P","prenume":"A","data_nasterii":"1988-03-21T00:00:00Z"})",
         [](auto&) {}, false},
        {"missing nationality against an empty one", R"({"nume":"P","prenume":"A"})",
         [](auto& f) { f.nationality = std::nullopt; }, false},
        {"height moved", kAna, [](auto& f) { f.height = 170.0; }, true},
        {"blood type cleared", kAna, [](auto& f) { f.bloodType.reset(); }, true},
        {"photo changes take no part", kAna, [](auto& f) { f.avatarUrl = u"https://x/p.png"_qs; },
         false},
    };
    for (const Case& c : cases) {
        PersonalInfoForm form;
        EXPECT_FALSE(form.dirty()) << "no baseline";
        // Sets the fields and the baseline together, so the edit has to come after it to be
        // noticed.
        form.apply(profileOf(c.profile));
        c.edit(form);
        EXPECT_EQ(form.dirty(), c.dirty) << c.what;
    }
}

TEST_F(PersonalInfoTest, NoProfileAndNoCopyOpensAnEmptyFormWithoutANotice) {
    // A 404 is an answer, namely that there is no profile yet, and not a failure to reach the
    // server, so it raises no notice where a 500 does.
    deployment.server.setReply("GET", "/profile", jsonReply(404, R"({"error":"not_found"})"));
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
    auto page = loaded();
    EXPECT_EQ(page->firstName(), QString());
    EXPECT_EQ(page->gender(), u"Nespecificat"_qs);
    EXPECT_FALSE(page->saveShown());
    EXPECT_EQ(page->heightText(), u"nesetată"_qs) << "the ruler's place is not a height";
    EXPECT_EQ(page->rulerValue(), 170.0);
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(PersonalInfoTest, TheBirthDateIsWrittenAsTheLanguageWritesADate) {
    deployment.server.setReply("GET", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
    zivazivu::testing::ScopedLocale locale;
    const struct {
        const char* language;
        QString birth;
    } cases[] = {
        {"ro", u"21 martie 1988"_qs},
        {"de", u"21. März 1988"_qs},
        {"en", u"March 21, 1988"_qs},
    };
    for (const auto& c : cases) {
        // The same stored date, 1988-03-21, is read through a new page under each language, so
        // only the wording may differ.
        locale.set(c.language);
        EXPECT_EQ(loaded()->birthText(), c.birth) << c.language;
    }
}

TEST_F(PersonalInfoTest, AnUnreachableServerShowsTheOwnCopyAndTheNotice) {
    // Saved for u1, the account the fixture signed in, so the page may fall back on it.
    ProfileCache::save(profileOf(kAna));
    // 500 is a server that answers with an error; 0 is this loop's own mark for a connection
    // closed before any answer. Both must end in the same fallback.
    for (const int status : {500, 0}) {
        noticeSpy.clear();
        FakeReply reply = jsonReply(status == 0 ? 200 : status, "{}");
        if (status == 0)
            reply.ending = FakeReply::Ending::CloseBeforeAnswer;
        deployment.server.setReply("GET", "/profile", reply);
        deployment.server.setReply("GET", "/settings/me", jsonReply(500, "{}"));
        auto page = loaded();
        EXPECT_EQ(page->firstName(), u"Ana"_qs) << status;
        // The code RO becomes a name through the countries list, which does load here.
        EXPECT_EQ(page->nationalityName(), u"România"_qs) << status;
        // Profile and settings both fail, yet the user is told only once.
        EXPECT_EQ(notices(), QStringList{T()->pipNuAmPututContactaServerul()}) << status;
        // The copy also becomes the baseline, so showing it leaves nothing to save.
        EXPECT_FALSE(page->saveShown()) << status;
    }
}

TEST_F(PersonalInfoTest, APageBuiltInTheBackgroundTellsOfItsFailureOnceShown) {
    ProfileCache::save(profileOf(kAna));
    deployment.server.setReply("GET", "/profile", jsonReply(500, "{}"));
    deployment.server.setReply("GET", "/settings/me", jsonReply(500, "{}"));
    auto page = loaded(false);
    EXPECT_EQ(page->firstName(), u"Ana"_qs);
    EXPECT_TRUE(notices().isEmpty()) << "no notice over the page the user is on";
    // Leaving and coming back must not repeat the notice: the first showing uses it up.
    page->setInView(true);
    page->setInView(false);
    page->setInView(true);
    EXPECT_EQ(notices(), QStringList{T()->pipNuAmPututContactaServerul()})
        << "once, when the page it speaks of is first seen";
}

TEST_F(PersonalInfoTest, AnotherAccountsCopyIsNone) {
    ProfileCache::save(profileOf(kAna));
    // The saved copy belongs to u1. With u2 signed in and the server failing, the page has to open
    // empty instead of showing the other account's data.
    deployment.signInRest("u2", "demo2@zivazivu.test");
    deployment.server.setReply("GET", "/profile", jsonReply(500, "{}"));
    deployment.server.setReply("GET", "/settings/me", jsonReply(500, "{}"));
    auto page = loaded();
    EXPECT_EQ(page->firstName(), QString());
    EXPECT_FALSE(page->saveShown());
}

TEST_F(PersonalInfoTest, ASaveSendsTheTrimmedProfileAndThenTheHeight) {
    deployment.server.setReply("GET", "/profile",
                               jsonReply(200, R"({"nume":" Popescu ","prenume":"Ana",)"
                                              R"("data_nasterii":"1988-03-21T10:00:00",)"
                                              R"("gen":"Feminin","avatar_media_id":7})"));
    deployment.server.setReply("GET", "/settings/me",
                               jsonReply(200, R"({"weight_unit":"lb","height_unit":"cm",)"
                                              R"("temperature_unit":"F","notifications":false})"));
    deployment.server.setReply("PUT", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("PUT", "/settings/me",
                               jsonReply(200, R"({"weight_unit":"lb","height_cm":171})"));
    // The age in the request is derived: the loaded profile has no varsta, and 21 March 1988 to 15
    // December 2026 makes 38 full years. Installing the clock before loading also puts the page's
    // timer in the test's hands.
    ManualClock clock(QDateTime(QDate(2026, 12, 15), QTime(10, 0), Qt::UTC));
    clock.install();
    auto page = loaded();
    EXPECT_TRUE(page->dirty()) << "the spaced name differs from the trimmed input";
    // Heights are sent in whole centimetres: 170.6 goes out as 171, which the JSON writer prints
    // as 1.71E2.
    page->setHeight(170.6);
    syncWait(page->saveNow());
    EXPECT_EQ(bodyOf("PUT", "/profile"),
              R"({"nume":"Popescu","prenume":"Ana","varsta":38,"data_nasterii":"1988-03-21",)"
              R"("gen":"Feminin","nationality":null,"avatar_media_id":7,"blood_type":null})");
    // The settings go back whole and not just as a height, so the request has to repeat the units
    // and the notification switch read at load.
    EXPECT_EQ(bodyOf("PUT", "/settings/me"),
              R"({"weight_unit":"lb","height_unit":"cm","temperature_unit":"F",)"
              R"("notifications":false,"height_cm":1.71E2})");
    EXPECT_FALSE(page->dirty());
    EXPECT_TRUE(page->justSaved());
    // The copy is the server's answer to the PUT and not the form: the request had no nationality
    // or blood type, while kAna has RO and A+.
    EXPECT_EQ(ProfileCache::read(), profileOf(kAna));
    // The saved mark is timed on the manual clock and is gone after 1400 ms.
    clock.advance(1400ms);
    EXPECT_FALSE(page->justSaved());
}

TEST_F(PersonalInfoTest, APageClosedWhileTheProfileSavesStillSavesTheHeight) {
    deployment.server.setReply("GET", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("GET", "/settings/me",
                               jsonReply(200, R"({"weight_unit":"lb","height_unit":"cm",)"
                                              R"("temperature_unit":"F","notifications":false})"));
    deployment.server.setReply("PUT", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("PUT", "/settings/me", jsonReply(200, R"({"height_cm":175})"));
    auto page = loaded();
    page->setHeight(175);
    // The task runs until its first wait, so the page is destroyed while the profile request is
    // still out. What follows may not touch the page: the settings and the height must already be
    // in the task's own hands.
    auto saving = page->saveNow();
    page.reset();
    syncWait(std::move(saving));
    EXPECT_EQ(bodyOf("PUT", "/settings/me"),
              R"({"weight_unit":"lb","height_unit":"cm","temperature_unit":"F",)"
              R"("notifications":false,"height_cm":1.75E2})");
    // The local copy, too, is written after the page has gone.
    EXPECT_EQ(ProfileCache::read(), profileOf(kAna));
}

TEST_F(PersonalInfoTest, EmptyNamesSendNothingAndAHeightNeverSetWritesNoSettings) {
    // One empty name is enough to stop the save before any request goes out.
    deployment.server.setReply("GET", "/profile", jsonReply(200, R"({"nume":"Pop","prenume":""})"));
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
    deployment.server.setReply("PUT", "/profile", jsonReply(200, kAna));
    auto page = loaded();
    QSignalSpy scrolled(page.get(), &PersonalInfoPageState::scrollRequested);
    syncWait(page->saveNow());
    EXPECT_TRUE(deployment.server.requestsTo("PUT", u"/profile"_qs).empty());
    EXPECT_EQ(notices(), QStringList{T()->pipCompleteazaNumeleSiPrenumele()});
    ASSERT_EQ(scrolled.size(), 1);
    // The argument tells the view where to scroll, so that the user sees what is missing.
    EXPECT_EQ(scrolled.at(0).at(0).toString(), u"identity"_qs);

    page->setFirstName(u"Ana"_qs);
    syncWait(page->saveNow());
    EXPECT_EQ(deployment.server.requestsTo("PUT", u"/profile"_qs).size(), 1u);
    // No height was ever chosen, so the 170 at which the ruler rests is not sent as if it were
    // one.
    EXPECT_TRUE(deployment.server.requestsTo("PUT", u"/settings/me"_qs).empty());
}

TEST_F(PersonalInfoTest, AFailedHeightKeepsTheSavedProfileAndOnlyTheHeightUnsaved) {
    deployment.server.setReply("GET", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, R"({"height_cm":168})"));
    deployment.server.setReply(
        "PUT", "/profile", jsonReply(200, R"({"nume":"Popa","prenume":"Ana","gen":"Feminin"})"));
    // The profile is stored first, so when the height then fails the two halves are out of step:
    // the new name is saved, the height is not.
    deployment.server.setReply("PUT", "/settings/me", jsonReply(500, "{}"));
    auto page = loaded();
    page->setLastName(u"Popa"_qs);
    page->setHeight(175);
    syncWait(page->saveNow());
    EXPECT_EQ(notices(), QStringList{T()->pipNuSASalvatP1(T()->pipServerulARaspunsCuCodul(500))});
    // The baseline has moved on to the server's answer for the profile; otherwise the name would
    // still count as unsaved.
    EXPECT_EQ(page->form().baseline->nume, u"Popa"_qs);
    EXPECT_EQ(ProfileCache::read()->nume, u"Popa"_qs);
    // Dirty because of the height alone: 175 on the page against 168 on the server.
    EXPECT_TRUE(page->dirty());
    EXPECT_EQ(page->heightText(), u"175 cm"_qs);
    EXPECT_FALSE(page->justSaved());
    // Only the height goes again; it now succeeds.
    deployment.server.setReply("PUT", "/settings/me", jsonReply(200, R"({"height_cm":175})"));
    syncWait(page->saveNow());
    EXPECT_FALSE(page->dirty());
}

TEST_F(PersonalInfoTest, AHeightIsNeverWrittenOverSettingsThatCouldNotBeRead) {
    deployment.server.setReply("GET", "/profile", jsonReply(200, kAna));
    // Without this read the page does not know the user's units. A PUT carries the whole settings,
    // so sending the height now would put defaults over the user's own choices.
    deployment.server.setReply("GET", "/settings/me", jsonReply(500, "{}"));
    deployment.server.setReply("PUT", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("PUT", "/settings/me", jsonReply(200, "{}"));
    auto page = loaded();
    page->setHeight(180);
    syncWait(page->saveNow());
    EXPECT_TRUE(deployment.server.requestsTo("PUT", u"/settings/me"_qs).empty());
    EXPECT_TRUE(page->dirty());
    // One notice covers the load and the save together.
    ASSERT_EQ(notices().size(), 1);

    // Read again at the next save: the server's units go back with the height.
    deployment.server.setReply("GET", "/settings/me",
                               jsonReply(200, R"({"weight_unit":"lb","notifications":false})"));
    syncWait(page->saveNow());
    // The lb comes from the fresh read, while cm and C fill in for units the answer leaves out.
    // The height is still the 180 entered before the first attempt, printed as 1.8E2.
    EXPECT_EQ(bodyOf("PUT", "/settings/me"),
              R"({"weight_unit":"lb","height_unit":"cm","temperature_unit":"C",)"
              R"("notifications":false,"height_cm":1.8E2})");
}

TEST_F(PersonalInfoTest, APhotoIsStoredAtOnceAndAFailureBringsTheOldOneBack) {
    deployment.server.setReply(
        "GET", "/profile",
        jsonReply(200, R"({"nume":"Popescu","prenume":"Ana",)"
                       R"("avatar_media_id":3,"avatar_url":"https://cdn/a.png"})"));
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
    auto page = loaded();
    // What the picker returns, looked up at each call; empty means the user cancelled.
    std::optional<PickedPayload> next;
    // A copy: the task would move from the variable itself.
    page->setPickPhoto([&]() -> QCoro::Task<std::optional<PickedPayload>> {
        co_return std::optional<PickedPayload>(next);
    });

    syncWait(page->changeAvatarNow());
    EXPECT_TRUE(deployment.server.requestsTo("POST", u"/media/upload"_qs).empty()) << "cancelled";

    // The P ends the hex escape, so the content is four bytes long.
    next = PickedPayload{QByteArray("\x89PNG", 4), u"me.png"_qs, u"image/png"_qs};
    // A 413 gets its own wording about the size. The old address and the old id both have to
    // return, because a full profile save sends the id along and would otherwise link the wrong
    // photo.
    deployment.server.setReply("POST", "/media/upload", jsonReply(413, R"({"detail":"big"})"));
    syncWait(page->changeAvatarNow());
    EXPECT_EQ(page->photoSource(), u"https://cdn/a.png"_qs);
    EXPECT_EQ(page->form().avatarMediaId, 3);
    EXPECT_EQ(notices(), QStringList{T()->pipNuUrcaPoza(T()->pipPozaEPreaMareMaximum())});
    EXPECT_FALSE(page->uploading());

    // An answer that cannot be read says so, not its status of success.
    deployment.server.setReply("POST", "/media/upload", jsonReply(201, "[{"));
    syncWait(page->changeAvatarNow());
    EXPECT_EQ(notices().last(), T()->pipNuUrcaPoza(T()->pipRaspunsulNuAPututFiCitit()));
    EXPECT_EQ(page->photoSource(), u"https://cdn/a.png"_qs);

    deployment.server.setReply("POST", "/media/upload",
                               jsonReply(201,
                                         R"({"id":9,"url":"https://cdn/9.png","mime":"image/png",)"
                                         R"("size":4,"created_at":"2026-12-15T10:00:00"})"));
    deployment.server.setReply(
        "PUT", "/profile",
        jsonReply(200, R"({"nume":"Popescu","prenume":"Ana",)"
                       R"("avatar_media_id":9,"avatar_url":"https://cdn/9.png"})"));
    syncWait(page->changeAvatarNow());
    // Only the id is sent, so unsaved edits in other fields are not stored along with the photo.
    EXPECT_EQ(bodyOf("PUT", "/profile"), R"({"avatar_media_id":9})");
    // The picked photo shows from memory, through an address the avatar takes.
    EXPECT_TRUE(page->photoSource().startsWith(u"image://pendingphoto/"_qs))
        << page->photoSource().toStdString();
    EXPECT_EQ(photoSource(page->photoSource()), page->photoSource());
    // The shared profile state gets the server's address, while this page goes on showing the
    // picked bytes.
    EXPECT_EQ(ProfileState::instance().avatarUrl(), u"https://cdn/9.png"_qs);
    EXPECT_FALSE(page->dirty());

    // The scripted PUT answer still names photo 9, so the checks below show that the page goes by
    // the removal it asked for. The id is sent as an explicit null, which a missing key would not
    // express.
    syncWait(page->removeAvatarNow());
    EXPECT_EQ(bodyOf("PUT", "/profile"), R"({"avatar_media_id":null})");
    EXPECT_FALSE(page->hasPhoto());
    EXPECT_EQ(ProfileState::instance().avatarUrl(), std::nullopt);
    EXPECT_FALSE(page->dirty());
}

TEST_F(PersonalInfoTest, AnAvatarThatMayNotBeLoadedShowsTheInitials) {
    // None of these addresses is https, and the page gives an empty source instead of passing them
    // on. The https address in the photo test above is kept.
    for (const char* url : {"http://cdn.example/a.png", "file:///etc/passwd", "javascript:x"}) {
        deployment.server.setReply(
            "GET", "/profile",
            jsonReply(200,
                      QByteArray(R"({"nume":"P","prenume":"A","avatar_url":")") + url + "\"}"));
        deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
        auto page = loaded();
        EXPECT_EQ(page->photoSource(), QString()) << url;
    }
}

TEST_F(PersonalInfoTest, AFailedDeletionKeepsTheUserSignedIn) {
    deployment.server.setReply("GET", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
    deployment.server.setReply("DELETE", "/user/me", jsonReply(500, "{}"));
    auto page = loaded();
    // Would catch the jump to the login page that a successful deletion asks for.
    QSignalSpy reset(&RootNavigator::instance(), &RootNavigator::resetRequested);
    syncWait(page->deleteAccountNow());
    EXPECT_FALSE(page->deleting());
    EXPECT_EQ(notices(), QStringList{T()->pipDeleteAccountError()});
    EXPECT_TRUE(reset.isEmpty());
    // The account still exists, so its local copy stays as well.
    EXPECT_EQ(ProfileCache::read(), profileOf(kAna));
}

TEST_F(PersonalInfoTest, TheNextAccountOfflineSeesNothingAfterLogOutOrDeletion) {
    for (const bool deletion : {false, true}) {
        // Signed in again on each pass, because the pass before ended with u2.
        deployment.signInRest("u1", "demo@zivazivu.test");
        deployment.server.setReply("GET", "/profile", jsonReply(200, kAna));
        deployment.server.setReply("GET", "/settings/me", jsonReply(200, R"({"height_cm":168})"));
        deployment.server.setReply("DELETE", "/user/me", FakeReply{204});
        auto page = loaded();
        // Loading has just written the copy for u1; without this check the empty page further down
        // would prove nothing.
        ASSERT_EQ(ProfileCache::read(), profileOf(kAna));
        QSignalSpy reset(&RootNavigator::instance(), &RootNavigator::resetRequested);
        noticeSpy.clear();
        syncWait(deletion ? page->deleteAccountNow() : page->logoutNow());
        ASSERT_EQ(reset.size(), 1) << deletion;
        EXPECT_EQ(reset.at(0).at(0).toString(), u"/login"_qs);
        // noticeSpy was cleared just before the call, so the list holds nothing from loading the
        // page.
        if (deletion) {
            EXPECT_EQ(notices(), QStringList{T()->pipDeleteAccountDone()});
        }

        deployment.signInRest("u2", "demo2@zivazivu.test");
        // With both reads failing, any personal data shown for u2 could only be left over from u1.
        deployment.server.setReply("GET", "/profile", jsonReply(500, "{}"));
        deployment.server.setReply("GET", "/settings/me", jsonReply(500, "{}"));
        auto next = loaded();
        EXPECT_EQ(next->firstName(), QString()) << deletion;
        EXPECT_FALSE(next->hasHeight()) << deletion;
        // The shared state has to be back at its placeholder name as well, not only the page.
        EXPECT_EQ(ProfileState::instance().name(), u"---"_qs) << deletion;
    }
}

// The profile's blood type is the account's own person's: one stored from
// the person menu shows on the page, unless another one was chosen there.
TEST_F(PersonalInfoTest, ABloodTypeStoredOnTheOwnPersonShowsUnlessAnotherWasChosen) {
    // Builds the account's own person, marked by is_primary. A null blood leaves the key out,
    // which stands for a blood type that was cleared.
    const auto ana = [](const char* blood) {
        boost::json::object json{
            {"id", 101}, {"display_name", "Ana Popescu"}, {"is_primary", true}};
        if (blood)
            json["blood_type"] = blood;
        return PatientProfile::fromJson(json);
    };
    const auto child = PatientProfile::fromJson(
        {{"id", 102}, {"display_name", "Ioana Popescu"}, {"blood_type", "0+"}});
    deployment.server.setReply("GET", "/profile", jsonReply(200, kAna));
    deployment.server.setReply("GET", "/settings/me", jsonReply(200, "{}"));
    const struct {
        const char* name;
        const char* chosen; // on the page before the change, none for no choice
        const char* stored; // on the own person
        const char* shown;
        // Taking over a value stored elsewhere is no edit, so nothing is left to save. A choice
        // made on the page wins over the stored value and stays unsaved.
        bool dirty;
    } cases[] = {
        {"stored elsewhere", nullptr, "0-", "0-", false},
        {"cleared elsewhere", nullptr, nullptr, "", false},
        {"chosen here first", "B+", "0-", "B+", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up again on each pass, since the changes below go into the singleton. The A+ matches
        // kAna, so page and person start in agreement.
        ActiveProfileState::instance().setProfilesForTesting({ana("A+"), child}, ana("A+"));
        auto page = loaded();
        ASSERT_EQ(page->bloodType(), u"A+"_qs);
        if (c.chosen)
            page->chooseBloodType(QString::fromLatin1(c.chosen));
        // Another person's change is not the profile's.
        ActiveProfileState::instance().replace(PatientProfile::fromJson(
            {{"id", 102}, {"display_name", "Ioana Popescu"}, {"blood_type", "AB+"}}));
        // The child's AB+ must leave the shown value alone, whether it was loaded or chosen.
        EXPECT_EQ(page->bloodType(), QString::fromLatin1(c.chosen ? c.chosen : "A+"));
        ActiveProfileState::instance().replace(ana(c.stored));
        // A cleared type shows as empty and must not fall back to the A+ the profile was loaded
        // with.
        EXPECT_EQ(page->bloodType(), QString::fromLatin1(c.shown));
        EXPECT_EQ(page->dirty(), c.dirty);
    }
    // The singleton outlives the test, so the people set up here are removed before another test
    // runs.
    syncWait(ActiveProfileState::instance().clear());
}
