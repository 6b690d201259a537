/*
 * Checks the profile client from both sides: the request each call sends and what it makes of the
 * answer. The request test runs a table through expectRequests, with kPerson as the answer
 * wherever a person comes back. The other tests set an answer and then run one call, separating
 * answers that are tolerated from those that raise TypeFailure.
 */
#include "services/profiles_api.h"

#include "services/app_server_fixture.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

using ProfilesApiTest = zivazivu::testing::AppServerTest;

// Carries the id that calls returning a person require; without it they fail, as the empty-answer
// test shows.
const char* kPerson = R"({"id": 102, "display_name": "Ioana Popescu", "relation": "child"})";

} // namespace

TEST_F(ProfilesApiTest, RequestsGoOutAsTheServerExpectsThem) {
    // How a value is cleared differs: blood type and color are sent as null, but an avatar is
    // cleared with 0. The invite code must stay one path segment, so the slash in "AB C/12"
    // becomes %2F and the space %20. A preview can be read from profile_id alone.
    expectRequests({
        {"list", [] { return discard(ProfilesApi::list()); }, "GET", "/profiles/", "", "", "[]"},
        {"summaries", [] { return discard(ProfilesApi::summaries()); }, "GET", "/profiles/summary",
         "", "", "[]"},
        {"create with a name only", [] { return discard(ProfilesApi::create(u"Ioana"_s)); }, "POST",
         "/profiles/", "", R"({"display_name":"Ioana","relation":"other"})", kPerson},
        {"create in full",
         [] {
             // Birth date and gender enter the body only when given, and the date goes out as a
             // plain calendar day. The row above shows that relation falls back to "other".
             return discard(
                 ProfilesApi::create(u"Ioana"_s, u"child"_s, QDate(2018, 4, 12), u"female"_s));
         },
         "POST", "/profiles/", "",
         R"({"display_name":"Ioana","relation":"child","birth_date":"2018-04-12","gender":"female"})",
         kPerson},
        {"activate", [] { return discard(ProfilesApi::activate(102)); }, "POST",
         "/profiles/102/activate", "", "", kPerson},
        {"setBloodType", [] { return discard(ProfilesApi::setBloodType(102, u"A+"_s)); }, "PATCH",
         "/profiles/102", "", R"({"blood_type":"A+"})", kPerson},
        {"setBloodType clears with null",
         [] { return discard(ProfilesApi::setBloodType(102, std::nullopt)); }, "PATCH",
         "/profiles/102", "", R"({"blood_type":null})", kPerson},
        {"setGender", [] { return discard(ProfilesApi::setGender(102, u"female"_s)); }, "PATCH",
         "/profiles/102", "", R"({"gender":"female"})", kPerson},
        {"setBirthDate", [] { return discard(ProfilesApi::setBirthDate(102, QDate(2012, 3, 5))); },
         "PATCH", "/profiles/102", "", R"({"birth_date":"2012-03-05"})", kPerson},
        {"setColor none", [] { return discard(ProfilesApi::setColor(102, std::nullopt)); }, "PATCH",
         "/profiles/102", "", R"({"color":null})", kPerson},
        {"setAvatar none sends 0",
         [] { return discard(ProfilesApi::setAvatar(102, std::nullopt)); }, "PATCH",
         "/profiles/102", "", R"({"avatar_media_id":0})", kPerson},
        {"setAvatar", [] { return discard(ProfilesApi::setAvatar(102, 77)); }, "PATCH",
         "/profiles/102", "", R"({"avatar_media_id":77})", kPerson},
        {"createInvite", [] { return discard(ProfilesApi::createInvite(102)); }, "POST",
         "/profiles/102/invite", "", ""},
        {"previewInvite encodes the code as one segment",
         [] { return discard(ProfilesApi::previewInvite(u"AB C/12"_s)); }, "GET",
         "/profiles/invites/AB%20C%2F12", "", "", R"({"profile_id": 102})"},
        {"join", [] { return discard(ProfilesApi::join(u"AB12CD34"_s, u"parent"_s)); }, "POST",
         "/profiles/join", "", R"({"code":"AB12CD34","relation":"parent"})", kPerson},
        {"unlink", [] { return ProfilesApi::unlink(102); }, "DELETE", "/profiles/102/link", "", ""},
    });
}

TEST_F(ProfilesApiTest, EmptyAnswersFailWhereAnIdIsNeeded) {
    answer("POST", u"/profiles/102/activate"_s, nullptr);
    EXPECT_THROW(syncWait(ProfilesApi::activate(102)), TypeFailure);
    // An empty object fails just like a missing body, since neither holds an id.
    answer("PATCH", u"/profiles/102"_s, "{}");
    EXPECT_THROW(syncWait(ProfilesApi::setGender(102, u"male"_s)), TypeFailure);
    answer("GET", u"/profiles/invites/X"_s, nullptr);
    EXPECT_THROW(syncWait(ProfilesApi::previewInvite(u"X"_s)), TypeFailure);
    // An invite needs no id, so the same missing body gives the defaults: an empty code and 600
    // seconds.
    answer("POST", u"/profiles/102/invite"_s, nullptr);
    const PersonInvite invite = syncWait(ProfilesApi::createInvite(102));
    EXPECT_EQ(invite.code, "");
    EXPECT_EQ(invite.ttlSeconds, 600);
}

TEST_F(ProfilesApiTest, TheListSkipsNonObjectsAndFailsOnABadPerson) {
    answer(
        "GET", u"/profiles/"_s,
        R"([{"id": 101, "display_name": "Ana Popescu", "accounts": [1, {"user_id": 1001}]}, "x"])");
    const auto people = syncWait(ProfilesApi::list());
    ASSERT_EQ(people.size(), 1u);
    // Non-objects are skipped at both levels: "x" among the people and 1 among the accounts,
    // leaving one of each.
    EXPECT_EQ(people[0].accounts.size(), 1);
    // An object with a wrong member is not skipped: the age "38" as text fails the whole list.
    answer("GET", u"/profiles/"_s, R"([{"id": 101, "age": "38"}])");
    EXPECT_THROW(syncWait(ProfilesApi::list()), TypeFailure);
    // Summaries skip non-objects as well, here the 4 after the valid entry.
    answer("GET", u"/profiles/summary"_s,
           R"([{"profile_id": 101, "health_status": "attention"}, 4])");
    EXPECT_EQ(syncWait(ProfilesApi::summaries())[0].healthStatus, "attention");
}
