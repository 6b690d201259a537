// The connections screen, the share links card and the emergency card
// against scripted servers.
#include "features/connections/connections_screen_state.h"
#include "features/connections/emergency_card_screen_state.h"
#include "features/connections/share_links_card_state.h"

#include "core/auth/mac_os_rest_auth.h"
#include "l10n/current_locale.h"
#include "l10n/t.h"
#include "services/app_server_fixture.h"
#include "state/app_notice.h"
#include "support/fake_deployment.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::jsonReply;

namespace {

const char* kAna = R"({"id":"pat-101","given":"Ana","family":"Popescu"})";
const char* kIoana = R"({"id":"pat-102","given":"Ioana","family":"Popescu"})";
// Both grants come from "creator". The first gives the record its own card, and neither of them is
// listed among the record's grants.
const char* kOwnOnly = R"({"data":[
 {"id":"g-own","status":"active","granted_by":"creator","application":{"name":"Tamsel"}},
 {"id":"g-own-2","status":"active","granted_by":"creator","application":{"name":"Second"}}]})";
// No grant here was made by "creator", so a record with this answer has no card of its own. The
// second grant lacks an application and has a status other than active, which exercises the
// fallbacks for title and status.
const char* kClinics = R"({"data":[
 {"id":"g-clinic","status":"active","application":{"name":"Cabinet Dr. Ionescu"}},
 {"id":"g-nameless","status":"pending"}]})";

// Both servers are the scripted one; the identity token is the REST one.
class ConnectionsScreenTest : public zivazivu::testing::AppServerTest {
protected:
    // The settings are copied, changed and put back as a whole, so the other values stay as the
    // base fixture left them. All this must be in place before a test creates its state and sends
    // the first request.
    ConnectionsScreenTest() {
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.platformServer = server.baseUrl();
        DeploymentSettings::setInstance(settings);
        MacOsRestAuth::store(
            3600, zivazivu::testing::FakeDeployment::idToken(u"u1"_s, u"demo@zivazivu.test"_s));
        CurrentLocale::set(u"en"_s, QString());
    }
    // The stored token and the locale are static and outlive the fixture, so both are reset here
    // for the tests that follow.
    ~ConnectionsScreenTest() override {
        MacOsRestAuth::clear();
        CurrentLocale::set(u"ro"_s, u"RO"_s);
    }

    // Sets the standing answer to the list of people, replacing an earlier one. The last person is
    // recognised by comparing pointers, which decides where the commas go, so each constant may
    // appear once in a call. An empty list gives a valid empty array.
    void patients(std::initializer_list<const char*> people) {
        QByteArray body = R"({"data":[)";
        for (const char* person : people)
            body += QByteArray(person) + (person == *(people.end() - 1) ? "" : ",");
        server.setReply("GET", "/me/patients", jsonReply(200, body + "]}"));
    }

    // Waits until the content leaves "loading", so an error ends the wait as well as success and
    // the caller checks which it was. A second call on the same state relies on load() setting
    // "loading" before it returns, or the old content would end the wait at once. A failed ASSERT
    // leaves just this helper, hence the ASSERT_NO_FATAL_FAILURE around its calls.
    void loaded(ConnectionsScreenState& state) {
        state.load();
        ASSERT_TRUE(QTest::qWaitFor([&] { return state.content() != u"loading"; }, 5000));
    }

    // Both indexes must exist, as at() does not check them in a release build. The map is a copy
    // taken now, so a test calls this again after a change.
    QVariantMap grantOf(const ConnectionsScreenState& state, int record, int grant) {
        return state.records().at(record).toMap().value(u"grants"_s).toList().at(grant).toMap();
    }
};

TEST_F(ConnectionsScreenTest, OneRecordHasNoHeadingAndItsOwnCardThenTheEmptyCard) {
    patients({kAna});
    server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, kOwnOnly));
    ConnectionsScreenState state;
    ASSERT_NO_FATAL_FAILURE(loaded(state));
    ASSERT_EQ(state.content(), u"shown"_s);
    ASSERT_EQ(state.records().size(), 1);
    const QVariantMap record = state.records().at(0).toMap();
    // With a single record there is nothing to tell apart, so the heading is empty. A missing key
    // would read as the same empty text.
    EXPECT_EQ(record.value(u"heading"_s).toString(), QString());
    EXPECT_EQ(record.value(u"own"_s).toMap().value(u"title"_s).toString(), u"Tamsel"_s);
    // The second "creator" grant must not turn up here as if it were somebody else's access.
    EXPECT_TRUE(record.value(u"grants"_s).toList().isEmpty());
}

TEST_F(ConnectionsScreenTest, TwoRecordsGetHeadingsAndEachGrantItsStatus) {
    patients({kAna, kIoana});
    server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, kClinics));
    server.setReply("GET", "/me/patients/pat-102/grants", jsonReply(200, R"({"data":[]})"));
    ConnectionsScreenState state;
    ASSERT_NO_FATAL_FAILURE(loaded(state));
    ASSERT_EQ(state.records().size(), 2);
    EXPECT_EQ(state.records().at(0).toMap().value(u"heading"_s).toString(),
              u"Record: Ana Popescu"_s);
    EXPECT_EQ(state.records().at(1).toMap().value(u"heading"_s).toString(),
              u"Record: Ioana Popescu"_s);
    // An empty list of grants leaves the own card null, which the screen can tell from a card with
    // empty texts.
    EXPECT_TRUE(state.records().at(1).toMap().value(u"own"_s).isNull());

    const QVariantMap clinic = grantOf(state, 0, 0);
    EXPECT_EQ(clinic.value(u"statusLabel"_s).toString(), u"Active"_s);
    EXPECT_TRUE(clinic.value(u"revocable"_s).toBool());
    // The answer has no access figures for this grant, so the count falls back to 0 and the last
    // access to "never".
    EXPECT_EQ(clinic.value(u"accessCount"_s).toString(), u"0"_s);
    EXPECT_EQ(clinic.value(u"lastAccess"_s).toString(), u"never"_s);

    // A status of "pending" is shown as expired and cannot be revoked. Without an application name
    // the title falls back to the grant's id, but the question in the confirmation does not and
    // leaves the name blank.
    const QVariantMap pending = grantOf(state, 0, 1);
    EXPECT_EQ(pending.value(u"statusLabel"_s).toString(), u"Expired"_s);
    EXPECT_FALSE(pending.value(u"revocable"_s).toBool());
    EXPECT_EQ(pending.value(u"title"_s).toString(), u"g-nameless"_s);
    EXPECT_EQ(pending.value(u"confirmTitle"_s).toString(), u"Stop access for ?"_s);
}

TEST_F(ConnectionsScreenTest, AFailedLoadShowsTheErrorAndARetryShowsTheRecords) {
    // A queued answer is used up by one request, so the failure applies to the first load and the
    // retry gets the standing answer set below.
    server.enqueueReply("GET", "/me/patients", jsonReply(500, "{}"));
    ConnectionsScreenState state;
    ASSERT_NO_FATAL_FAILURE(loaded(state));
    EXPECT_EQ(state.content(), u"error"_s);
    patients({kAna});
    server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, kClinics));
    ASSERT_NO_FATAL_FAILURE(loaded(state));
    EXPECT_EQ(state.content(), u"shown"_s);
}

TEST_F(ConnectionsScreenTest, ARevokeWhoseReloadFailsTellsItWasDoneThenShowsTheError) {
    patients({kAna});
    server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, kClinics));
    server.setReply("POST", "/me/patients/pat-101/grants/g-clinic/revoke",
                    jsonReply(200, R"({"id":"g-clinic","status":"revoked"})"));
    ConnectionsScreenState state;
    ASSERT_NO_FATAL_FAILURE(loaded(state));
    // Changed after the first load, so the list is good at the start and fails when the revocation
    // reads it again.
    server.setReply("GET", "/me/patients", jsonReply(500, "{}"));
    // The spy records from its construction on and has to exist before the call whose notice it is
    // to catch.
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    state.revoke(u"pat-101"_s, u"g-clinic"_s);
    // The flag is checked before the event loop runs again, so it must be set by revoke() itself
    // and not by the server's answer.
    EXPECT_TRUE(grantOf(state, 0, 0).value(u"revoking"_s).toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.content() == u"error"; }, 5000));
    // The one notice is about the revocation. The failed reload shows in the content and adds no
    // notice of its own.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.at(0).at(0).toString(), u"Access has been revoked."_s);
}

TEST_F(ConnectionsScreenTest, AFailedRevokeSaysSoAndKeepsTheList) {
    patients({kAna});
    server.setReply("GET", "/me/patients/pat-101/grants", jsonReply(200, kClinics));
    server.setReply("POST", "/me/patients/pat-101/grants/g-clinic/revoke",
                    jsonReply(409, R"({"resourceType":"OperationOutcome","issue":[]})"));
    ConnectionsScreenState state;
    ASSERT_NO_FATAL_FAILURE(loaded(state));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    state.revoke(u"pat-101"_s, u"g-clinic"_s);
    // The answer cannot be handled until the event loop runs, so the notice cannot slip by before
    // this wait begins.
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->cxError());
    EXPECT_EQ(state.content(), u"shown"_s);
    EXPECT_FALSE(grantOf(state, 0, 0).value(u"revoking"_s).toBool());
    // One request means the list was read by the first load alone: a refused revocation does not
    // read it again, and the grant drops its revoking flag in the list already there.
    EXPECT_EQ(server.requestsTo("GET", "/me/patients").size(), 1u);
}

TEST_F(ConnectionsScreenTest, ShareLinksDropInactiveOnesAndNameUnlabelledOnes) {
    const auto link = [](const char* json) {
        return ShareLink::fromJson(boost::json::parse(json).as_object());
    };
    // The third link is inactive and must not be shown, which leaves two. The second has no label
    // and gets the general title and a confirmation that names nobody.
    std::vector<ShareLink> links{link(R"({"id":1,"label":"Dr. Dobre","active":true})"),
                                 link(R"({"id":2,"active":true,"views":1})"),
                                 link(R"({"id":3,"label":"Old","active":false})")};
    std::vector<qint64> revoked;
    bool refuse = false;
    // The card gets its loading and revoking as coroutines instead of a server. They capture
    // links, refuse and revoked by reference, so these are declared before the card and outlive
    // it.
    ShareLinksCardState card([&]() -> QCoro::Task<std::vector<ShareLink>> { co_return links; },
                             [&](qint64 id) -> QCoro::Task<void> {
                                 // The exception comes out where the card awaits the task, which
                                 // stands in for a request that the server refused.
                                 if (refuse)
                                     throw std::runtime_error("refused");
                                 revoked.push_back(id);
                                 co_return;
                             });
    card.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.shown(); }, 5000));
    ASSERT_EQ(card.links().size(), 2);
    const QVariantMap labelled = card.links().at(0).toMap();
    const QVariantMap bare = card.links().at(1).toMap();
    EXPECT_EQ(labelled.value(u"confirmText"_s).toString(),
              u"The link for Dr. Dobre will stop working immediately."_s);
    EXPECT_EQ(bare.value(u"title"_s).toString(), T()->esLinkPentruMedic());
    EXPECT_EQ(bare.value(u"confirmText"_s).toString(),
              u"The link will stop working immediately."_s);

    refuse = true;
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    card.revoke(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.size() == 1; }, 5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->slcNuAmPututRetrageLinkul());
    // The refused link stays in the list, so it can be revoked again further down.
    EXPECT_EQ(card.links().size(), 2);
    refuse = false;
    // The second call follows without waiting for the first, and both must go through. The
    // recorded ids also show their order, and the refused attempt left none because it threw
    // before the push_back.
    card.revoke(1);
    card.revoke(2);
    // The loader's vector still holds both links, so the card empties by the revocations
    // themselves. With no link left it is no longer shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card.shown(); }, 5000));
    EXPECT_EQ(revoked, (std::vector<qint64>{1, 2}));
}

class EmergencyCardScreenTest : public zivazivu::testing::AppServerTest {
protected:
    EmergencyCardScreenTest() { CurrentLocale::set(u"en"_s, QString()); }
    ~EmergencyCardScreenTest() override { CurrentLocale::set(u"ro"_s, u"RO"_s); }

    void shown(EmergencyCardScreenState& state) {
        state.load();
        // The count follows the card in the caption once it arrived.
        const QString bare = T()->esScanatDeOricineArataDoar();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // The plain caption comes with the card and the sentence about openings is
                // appended later. The prefix alone would match too early, so the caption must also
                // be longer than the plain one, which means that both answers were handled.
                const QString caption = state.card().value(u"caption"_s).toString();
                return caption.startsWith(bare) && caption != bare;
            },
            5000));
    }
};

// One switch is given and the rest count as on. There is no blood type and no contact.
const char* kCard = R"({"url":"https://card.test/e/1","switches":{"show_allergies":true},
 "preview":{"identity":{"name":"Ioana Popescu","age":8}}})";

TEST_F(EmergencyCardScreenTest, AFailedViewCountReadsAsNotOpenedYet) {
    server.setReply("GET", "/emergency-card", jsonReply(200, kCard));
    server.setReply("GET", "/emergency-card/views", jsonReply(500, "{}"));
    EmergencyCardScreenState state;
    ASSERT_NO_FATAL_FAILURE(shown(state));
    // The failed count ends in the same sentence as no openings at all, and the card itself stays
    // in place. Because a sentence is appended in either case, shown() can finish here too.
    EXPECT_TRUE(state.card().value(u"caption"_s).toString().endsWith(u" Not opened yet."_s));
}

TEST_F(EmergencyCardScreenTest, TogglesWhileAChangeIsPendingAreIgnored) {
    server.setReply("GET", "/emergency-card", jsonReply(200, kCard));
    server.setReply("GET", "/emergency-card/views", jsonReply(200, R"({"total":7})"));
    EmergencyCardScreenState state;
    ASSERT_NO_FATAL_FAILURE(shown(state));
    EXPECT_TRUE(state.card().value(u"caption"_s).toString().endsWith(u" Opened 7 times."_s));
    auto slow = jsonReply(200, R"({"switches":{"show_allergies":false}})");
    // The delay keeps the change pending long enough for the second toggle to fall into it.
    // Without it the test would depend on how fast the server answers.
    slow.delayBeforeHeaders = std::chrono::milliseconds(200);
    server.setReply("PATCH", "/emergency-card", slow);
    state.toggle(u"show_allergies"_s, false);
    EXPECT_TRUE(state.busy());
    state.toggle(u"show_medications"_s, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state.busy(); }, 5000));
    const auto sent = server.requestsTo("PATCH", "/emergency-card");
    // The second toggle is dropped and not queued: even after the first has finished, one request
    // was sent and its body names the allergies alone.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"show_allergies":false})");
    // The allergies are the third row of switches. Their value comes from the answer, which holds
    // the switches and nothing else of the card.
    EXPECT_FALSE(state.card().value(u"switches"_s).toList().at(2).toMap().value(u"on"_s).toBool());
}

TEST_F(EmergencyCardScreenTest, EveryFailedChangeClearsBusyAndSaysWhy) {
    server.setReply("GET", "/emergency-card", jsonReply(200, kCard));
    server.setReply("GET", "/emergency-card/views", jsonReply(200, R"({"total":1})"));
    EmergencyCardScreenState state;
    ASSERT_NO_FATAL_FAILURE(shown(state));
    // The phone hint needs both a 422 and a detail whose location names contact_phone. A 422 with
    // no details, another error status and a 200 with an empty body all lead to the general
    // message.
    for (const auto& [status, body, hint] :
         {std::tuple{422, R"({"detail":[{"loc":["body","contact_phone"]}]})", true},
          std::tuple{422, R"({"detail":[]})", false}, std::tuple{400, R"({"error":"x"})", false},
          std::tuple{200, "", false}}) {
        SCOPED_TRACE(body);
        server.setReply("PATCH", "/emergency-card", jsonReply(status, body));
        // A new spy for each round makes the notice at index 0 the one of this round.
        QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
        state.saveContact(u"Mihai"_s, u"soț"_s, u"0712345678"_s);
        ASSERT_TRUE(notices.wait(5000));
        EXPECT_EQ(notices.at(0).at(0).toString(), hint ? T()->ecPhoneHint() : T()->ecLoadError());
        EXPECT_FALSE(state.busy());
        // The card read earlier stays on show after each failure, which the unchanged link proves.
        EXPECT_EQ(state.card().value(u"link"_s).toString(), u"https://card.test/e/1"_s);
    }
}

TEST_F(EmergencyCardScreenTest, ARotationShowsTheNewLinkAndAFailedOneKeepsTheOld) {
    server.setReply("GET", "/emergency-card", jsonReply(200, kCard));
    server.setReply("GET", "/emergency-card/views", jsonReply(200, R"({"total":2})"));
    EmergencyCardScreenState state;
    ASSERT_NO_FATAL_FAILURE(shown(state));
    // Each rotation gets its own queued answer, first a failure and then a new link, so the order
    // of the two calls matters.
    server.enqueueReply("POST", "/emergency-card/rotate", jsonReply(500, "{}"));
    QSignalSpy notices(&AppNotice::instance(), &AppNotice::shown);
    state.rotate();
    ASSERT_TRUE(notices.wait(5000));
    EXPECT_EQ(notices.at(0).at(0).toString(), T()->ecLoadError());
    EXPECT_EQ(state.card().value(u"link"_s).toString(), u"https://card.test/e/1"_s);
    server.enqueueReply("POST", "/emergency-card/rotate",
                        jsonReply(200, R"({"url":"https://card.test/e/2"})"));
    state.rotate();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return state.card().value(u"link"_s).toString() == u"https://card.test/e/2"; },
        5000));
    // The answer to the rotation holds just the url, and the caption still ends with the count of
    // openings.
    EXPECT_TRUE(state.card().value(u"caption"_s).toString().endsWith(u" Opened 2 times."_s));
}

TEST_F(EmergencyCardScreenTest, AReadBegunBeforeALinkChangeDoesNotBringTheOldLinkBack) {
    server.setReply("GET", "/emergency-card", jsonReply(200, kCard));
    server.setReply("GET", "/emergency-card/views", jsonReply(200, R"({"total":2})"));
    EmergencyCardScreenState state;
    ASSERT_NO_FATAL_FAILURE(shown(state));
    // This late answer carries the old link. It is queued for the second read, since the first one
    // was already served by the standing answer.
    auto slow = jsonReply(200, kCard);
    slow.delayBeforeHeaders = std::chrono::milliseconds(300);
    server.enqueueReply("GET", "/emergency-card", slow);
    server.enqueueReply("POST", "/emergency-card/rotate",
                        jsonReply(200, R"({"url":"https://card.test/e/2"})"));
    // The read starts first and the rotation overtakes it, so the older answer arrives last. If it
    // were simply applied, the card would go back to a link that was replaced.
    state.load();
    state.rotate();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return state.card().value(u"link"_s).toString() == u"https://card.test/e/2"; },
        5000));
    // The read was still on its way when the new link arrived.
    EXPECT_TRUE(state.refreshing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state.refreshing(); }, 5000));
    // Checked after the late answer was handled. Before that the new link would be there in any
    // case and the test would prove nothing.
    EXPECT_EQ(state.card().value(u"link"_s).toString(), u"https://card.test/e/2"_s);
}

} // namespace
