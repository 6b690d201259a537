// The export, the doctor links and the import against the stand-in with the
// demo family.
#include "features/export/ips_sections.h"
#include "features/export/ips_test_data.h"
#include "services/export_api.h"
#include "services/history_api.h"
#include "services/records_api.h"
#include "services/shares_api.h"

#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ipsFixture;
using zivazivu::testing::syncWait;

namespace {

using ExportStandin = zivazivu::testing::StandinRoundTrip;

// The status and the body the address answers a browser with.
std::pair<int, QByteArray> open(const QString& url) {
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(QUrl(url)));
    EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return {status, body};
}

TEST_F(ExportStandin, TheSummaryIsAnIpsDocumentOfTheActivePerson) {
    const IpsDocument document = syncWait(ExportApi::ips());
    const auto& entries = document.bundle.at("entry").as_array();
    EXPECT_EQ(document.bundle.at("type"), "document");
    EXPECT_EQ(entries.at(0).at("resource").at("resourceType"), "Composition");
    EXPECT_EQ(entries.at(1).at("resource").at("resourceType"), "Patient");
    for (const auto& entry : entries)
        EXPECT_TRUE(entry.at("fullUrl").as_string().starts_with("urn:uuid:"));
    EXPECT_TRUE(ipsPatientLine(document.bundle).startsWith(u"Ana"_s));
    const auto sections = ipsSections(document.bundle);
    ASSERT_EQ(sections.size(), 6u);
    for (const IpsSectionRows& section : sections)
        EXPECT_FALSE(section.rows.empty()) << section.title.toStdString();
    const auto& results = sections[4].rows;
    const auto tsh = std::find_if(results.begin(), results.end(),
                                  [](const auto& row) { return row[0] == u"TSH"_s; });
    ASSERT_NE(tsh, results.end()) << "the record's lab results";
    EXPECT_EQ((*tsh)[1], u"3016-3"_s);
    const auto& vitals = sections[5].rows.at(0);
    EXPECT_TRUE(vitals[3].contains(u" mmHg / "_s)) << vitals[3].toStdString();
}

// Every coded allergy of the summary carries the code the record gives that
// allergy, and one without a code is given by its text alone.
TEST_F(ExportStandin, EachAllergyCarriesItsOwnCode) {
    const IpsDocument document = syncWait(ExportApi::ips());
    std::map<std::string, std::string> exported;
    for (const auto& entry : document.bundle.at("entry").as_array()) {
        const boost::json::object& resource = entry.at("resource").as_object();
        if (resource.at("resourceType") != "AllergyIntolerance")
            continue;
        const boost::json::object& code = resource.at("code").as_object();
        const boost::json::value* codings = code.if_contains("coding");
        exported[std::string(code.at("text").as_string())] =
            codings ? std::string(codings->at(0).at("code").as_string()) : std::string();
    }
    std::map<std::string, std::string> kept;
    for (const AllergyEntry& allergy : syncWait(RecordsApi::listAllergies()))
        kept[allergy.substance.toStdString()] = allergy.atcCode.value_or(QString()).toStdString();
    EXPECT_EQ(exported, kept);
    EXPECT_EQ(exported.at("Penicilină"), "J01CE");
}

TEST_F(ExportStandin, ALinkCountsItsOpeningsUntilItIsRevoked) {
    const ShareLink link = syncWait(SharesApi::create(7, u"Dr. Marvenu"_s));
    EXPECT_TRUE(link.url.startsWith(standin().app().baseUrl().toString(QUrl::StripTrailingSlash)))
        << link.url.toStdString();
    const auto [status, page] = open(link.url);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(page.contains("Patient summary"));
    const auto listed = syncWait(SharesApi::list());
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const ShareLink& l) { return l.id == link.id; });
    ASSERT_NE(found, listed.end());
    EXPECT_EQ(found->views, 1);
    EXPECT_EQ(found->expiresAt.date(), link.expiresAt.date());
    syncWait(SharesApi::revoke(link.id));
    // Revoked, the link is gone.
    EXPECT_EQ(open(link.url).first, 404);
}

TEST_F(ExportStandin, APublishedBundleIsSortedAndItsTickedEntriesJoinTheRecord) {
    const boost::json::object bundle = ipsFixture("Bundle-IPS-examples-Bundle-01.json");
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    ASSERT_FALSE(preview.items.empty());
    std::vector<qint64> chosen;
    for (const ImportItem& item : preview.items) {
        EXPECT_NE(item.resourceType, u"Composition"_s);
        if (item.kind == u"allergy" || item.kind == u"medication")
            chosen.push_back(item.key);
    }
    EXPECT_EQ(preview.importable + preview.skipped, static_cast<qint64>(preview.items.size()));
    ASSERT_GE(chosen.size(), 3u);
    const ImportResult result = syncWait(ImportApi::apply(bundle, chosen));
    EXPECT_EQ(result.added, static_cast<qint64>(chosen.size()));
    const auto allergies = syncWait(RecordsApi::listAllergies());
    const bool imported = std::any_of(allergies.begin(), allergies.end(), [&](const auto& a) {
        return std::any_of(preview.items.begin(), preview.items.end(), [&](const ImportItem& i) {
            return i.kind == u"allergy" && i.label == a.substance;
        });
    });
    EXPECT_TRUE(imported);
    // The same file again: what went in now reads as already there.
    const ImportPreview again = syncWait(ImportApi::preview(bundle));
    for (const ImportItem& item : again.items) {
        if (std::find(chosen.begin(), chosen.end(), item.key) != chosen.end()) {
            EXPECT_TRUE(item.duplicate) << item.label.toStdString();
        }
    }
}

TEST_F(ExportStandin, EntriesTheRecordCannotTakeAreSkippedWithTheirReason) {
    const boost::json::object bundle = zivazivu::testing::jsonObject(R"({"resourceType":"Bundle",
      "type":"collection","entry":[
      {"resource":{"resourceType":"AllergyIntolerance","code":{"coding":[{"system":
        "http://hl7.org/fhir/uv/ips/CodeSystem/absent-unknown-uv-ips","code":"no-allergy-info"}]}}},
      {"resource":{"resourceType":"Condition","verificationStatus":{"coding":[{"code":"entered-in-error"}]},
        "code":{"text":"Gripă"}}},
      {"resource":{"resourceType":"Observation","category":[{"coding":[{"code":"laboratory"}]}],
        "code":{"text":"Glucoză"}}},
      {"resource":{"resourceType":"Procedure","code":{"text":"Apendicectomie"}}},
      {"resource":{"resourceType":"Immunization","vaccineCode":{"text":"Gripal"}}},
      {"resource":{"resourceType":"AllergyIntolerance","code":{"coding":[{"system":
        "http://snomed.info/sct","code":"716186003","display":"No known allergy"}]}}},
      {"resource":{"resourceType":"Observation","category":[{"coding":[{"code":"vital-signs"}]}],
        "code":{"coding":[{"code":"9279-1","display":"Respiratory rate"}]},
        "valueQuantity":{"value":16}}}]})");
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    const char* reasons[] = {"absent_unknown",   "entered_in_error", "no_value",
                             "unsupported_type", "no_code_or_date",  "absent_unknown",
                             "unknown_vital"};
    ASSERT_EQ(preview.items.size(), std::size(reasons));
    for (std::size_t i = 0; i < std::size(reasons); ++i) {
        EXPECT_EQ(preview.items[i].kind, u"skipped"_s);
        EXPECT_EQ(preview.items[i].reason.value_or(QString()), QLatin1StringView(reasons[i]));
    }
    EXPECT_EQ(preview.importable, 0);
}

} // namespace
