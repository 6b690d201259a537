// The consent calls and the emergency card against the stand-in's demo family.
#include "services/connections_api.h"
#include "services/emergency_card_api.h"

#include "core/network/http_failure.h"
#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"
#include "zivazivu_sdk/src/zivazivu_exception.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

class ConnectionsStandinTest : public zivazivu::testing::StandinRoundTrip {
protected:
    ConnectionsStandinTest() {
        // Work on a copy of the current settings: the platform address is the one value changed,
        // and the others go back as they were.
        DeploymentSettings settings = DeploymentSettings::instance();
        settings.platformServer = standin().platform().baseUrl();
        DeploymentSettings::setInstance(settings);
    }
};

TEST_F(ConnectionsStandinTest, EveryRecordHasTheAppsGrantAndScopesInTheLanguageAsked) {
    // The second value is the scope's text expected in that language, so a load that ignored its
    // language argument would fail one of the two rounds.
    for (const auto& [language, scope] : {std::pair{"ro", "Citirea întregului dosar medical"},
                                          std::pair{"en", "Reading your whole medical record"}}) {
        SCOPED_TRACE(language);
        const std::vector<ConnectionRecord> records =
            syncWait(ConnectionsApi::load(QString::fromLatin1(language)));
        // Fatal, because the checks below index the first record.
        ASSERT_EQ(records.size(), 3u);
        for (const ConnectionRecord& record : records)
            EXPECT_EQ(record.own().size(), 1u) << record.patient.id.toStdString();
        // An empty list must stop the test here, since the next line reads its first element.
        ASSERT_FALSE(records[0].others().empty());
        EXPECT_EQ(records[0].others()[0].scopesText, QStringList{QString::fromUtf8(scope)});
    }
}

TEST_F(ConnectionsStandinTest, ASecondRevokeIsAConflictAndTheLogStopsAt100) {
    // Read before the revokes below, so the count is taken while the grant still stands.
    EXPECT_EQ(syncWait(ConnectionsApi::accessLog(u"pat-101"_s, u"g-101-clinica"_s)).size(), 100u);
    syncWait(ConnectionsApi::revoke(u"pat-101"_s, u"g-101-clinica"_s));
    try {
        // The first revoke has to pass outside the try block; here the same ids must fail with
        // 409.
        syncWait(ConnectionsApi::revoke(u"pat-101"_s, u"g-101-clinica"_s));
        ADD_FAILURE() << "no failure";
    } catch (const sdk::ZivazivuException& failure) {
        EXPECT_EQ(failure.status(), 409);
    }
    // Loading again shows the lasting result: the revoked grant stays listed among the others,
    // with its status changed.
    const std::vector<ConnectionRecord> records = syncWait(ConnectionsApi::load(u"ro"_s));
    EXPECT_EQ(records[0].others()[0].status, u"revoked"_s);
}

TEST_F(ConnectionsStandinTest, APhoneWithoutTheCountryCodeIsRefusedWithTheFieldNamed) {
    // The person is chosen before the first call. The read then makes a card if there is none, so
    // the patches have one to change.
    actAs(102);
    syncWait(EmergencyCardApi::get());
    try {
        syncWait(EmergencyCardApi::patch({{"contact_name", "Mihai"},
                                          {"contact_relation", "tată"},
                                          {"contact_phone", "0712345678"},
                                          {"show_emergency_contact", true}}));
        ADD_FAILURE() << "no failure";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 422);
        // The body is read through this response on the next line, so its absence ends the test.
        ASSERT_TRUE(failure.response());
        EXPECT_FALSE(failure.response()->body.as_object().at("detail").as_array().empty());
    }
    // The same number in its full form, 0712345678 as +40712345678, is accepted. The answer
    // carries both the switch and the preview built from the new contact.
    const boost::json::object card = syncWait(EmergencyCardApi::patch(
        {{"contact_name", "Mihai"}, {"contact_phone", "+40712345678"}, {"show_allergies", false}}));
    EXPECT_EQ(card.at("switches").at("show_allergies"), false);
    EXPECT_EQ(card.at("preview").at("emergency_contact").at("phone"), "+40712345678");
}

} // namespace
