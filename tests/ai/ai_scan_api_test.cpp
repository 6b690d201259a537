// The photo reading client: the extraction's models as the AI server writes
// them, the scan's and the confirmation's bodies, and its failures.
#include "ai/ai_server_fixture.h"
#include "ai/services/ai_scan_api.h"
#include "core/network/http_failure.h"
#include "l10n/t.h"
#include "models/read_failure.h"

#include <boost/json.hpp>

namespace zivazivu::testing {
namespace {

using namespace Qt::StringLiterals;

// Parses a literal that must hold a JSON object. Malformed text makes the parser throw, so a
// typing mistake in a case fails the test instead of passing as empty input.
boost::json::object object(const char* json) {
    return boost::json::parse(json).as_object();
}

// Adds nothing to the server fixture. It groups the tests that send requests, while the tests of
// the models use plain TEST and need no server.
class AiScanApiTest : public AiServerTest {};

// The id is the one required field. Anything else that is missing or null falls back to nothing,
// an empty list or zero.
TEST(ScanExtraction, AnIdAloneGivesAnEmptyExtraction) {
    const ScanExtraction bare = ScanExtraction::fromJson(object(R"({"id": 7})"));
    EXPECT_EQ(bare.id, 7);
    EXPECT_EQ(bare.profileId, std::nullopt);
    EXPECT_TRUE(bare.products.empty());
    EXPECT_TRUE(bare.documents.empty());
    EXPECT_EQ(bare.photos, 0);
    EXPECT_EQ(bare.failedPhotos, 0);

    // The id is accepted as 8.0 because the number is whole. The photo counts sit inside summary,
    // and the bare 1 among the products is skipped, which leaves one product with the default
    // kind.
    const ScanExtraction real = ScanExtraction::fromJson(
        object(R"({"id": 8.0, "profile_id": null, "summary": {"photos": 3, "failed_photos": 1},
                   "products": [1, {"name": "A"}], "documents": null, "status": "pending"})"));
    EXPECT_EQ(real.id, 8);
    EXPECT_EQ(real.profileId, std::nullopt);
    ASSERT_EQ(real.products.size(), 1u);
    EXPECT_EQ(real.products[0].kind, u"other"_s);
    EXPECT_EQ(real.photos, 3);
    EXPECT_EQ(real.failedPhotos, 1);
}

// The id is read strictly: a text "7" is not converted, although a text field such as strength
// does accept a number.
TEST(ScanExtraction, AMissingOrTextIdFailsTheRead) {
    for (const char* json : {R"({})", R"({"id": "7"})", R"({"id": null})"})
        EXPECT_THROW(ScanExtraction::fromJson(object(json)), TypeFailure) << json;
}

// read_name wins over name, and dci wins over active_substance; the second key is used when the
// first is missing. A match exists only if anmdmr is an object, so the text "yes" gives none, and
// matched must be a real boolean, so the text "true" counts as false.
TEST(ScanExtraction, ProductsFallBackToTheirOtherKeys) {
    const struct {
        const char* json;
        QString readName;
        std::optional<QString> dci;
        bool hasMatch;
        bool matched;
    } cases[] = {
        {R"({"name": "Nurofen"})", u"Nurofen"_s, std::nullopt, false, false},
        {R"({"name": "Nurofen", "read_name": "Nurofem", "active_substance": "ibuprofen"})",
         u"Nurofem"_s, u"ibuprofen"_s, false, false},
        {R"({"name": "X", "dci": "a", "active_substance": "b", "anmdmr": "yes"})", u"X"_s, u"a"_s,
         false, false},
        {R"({"name": "X", "anmdmr": {"matched": "true"}})", u"X"_s, std::nullopt, true, false},
        {R"({"name": "X", "anmdmr": {"matched": true, "score": 0.9}})", u"X"_s, std::nullopt, true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const ScanProduct product = ScanProduct::fromJson(object(c.json));
        EXPECT_EQ(product.readName, c.readName);
        EXPECT_EQ(product.dci, c.dci);
        // An ASSERT, since the lines below dereference the match.
        ASSERT_EQ(product.anmdmr.has_value(), c.hasMatch);
        if (c.hasMatch) {
            EXPECT_EQ(product.anmdmr->matched, c.matched);
        }
    }
    // Numbers in text fields become text: strength 2000 reads as "2000", and the 7 among the
    // colors is kept as "7". The media id 5.0 reads as the whole number 5.
    const ScanProduct full = ScanProduct::fromJson(object(
        R"({"kind": "supplement", "name": "D3", "strength": 2000, "media_id": 5.0,
            "colors": ["#F59E0B", 7], "anmdmr": {"alternatives": ["A", "B"]}})"));
    EXPECT_EQ(full.strength, u"2000"_s);
    EXPECT_EQ(full.mediaId, 5);
    EXPECT_EQ(full.colors, (QStringList{u"#F59E0B"_s, u"7"_s}));
    EXPECT_EQ(full.anmdmr->alternatives, (QStringList{u"A"_s, u"B"_s}));
}

// The lab part takes precedence over the document's own fields, but a blank value in it does not
// count. Here the lab name is all spaces, so the trimmed issuer is used, while the report date is
// present and replaces the document date. A blank title becomes none.
TEST(ScanExtraction, DocumentsTakeTheirLabPartAndDropBlankDiagnoses) {
    const ScanDocument lab = ScanDocument::fromJson(object(
        R"({"document_type": "lab_report", "issuer": " Synevo ", "document_date": "2026-12-01",
            "lab_report": {"lab_name": "   ", "report_date": "2026-12-02",
                           "items": [{"marker": "TSH", "unit": null}, "x"]},
            "diagnoses": [{"name": "  "}, {"name": "Hipotiroidism", "icd10_code": "E03.9"}],
            "title": " ", "summary": " Valori "})"));
    EXPECT_EQ(lab.labName, u"Synevo"_s);
    EXPECT_EQ(lab.documentDate, u"2026-12-02"_s);
    EXPECT_EQ(lab.title, std::nullopt);
    EXPECT_EQ(lab.summary, u"Valori"_s);
    // The text "x" among the items is skipped, and the remaining item has no value, which reads as
    // 0.
    ASSERT_EQ(lab.items.size(), 1u);
    EXPECT_EQ(lab.items[0].value, 0);
    // Boost.JSON writes a double with an exponent, hence 0E0. Missing fields are written as null
    // and not left out, and the keys keep the order in which they were added.
    EXPECT_EQ(boost::json::serialize(lab.items[0].toJson()),
              R"({"marker":"TSH","value":0E0,"unit":null,"ref_low":null,"ref_high":null})");
    // The entry whose name is only spaces is dropped. The other one has no kind and gets the
    // default.
    ASSERT_EQ(lab.diagnoses.size(), 1u);
    EXPECT_EQ(lab.diagnoses[0].kind, u"illness"_s);

    // A lab_report that is not an object is treated as absent, so the document has no items.
    const ScanDocument plain = ScanDocument::fromJson(object(R"({"lab_report": "none"})"));
    EXPECT_EQ(plain.documentType, u"other"_s);
    EXPECT_TRUE(plain.items.empty());
}

// Without a limit there is no remaining number and the quota cannot be exhausted. With one, 30 - 3
// leaves 27, and 12 used out of 10 gives 0 instead of -2. A missing max_photos reads as 5.
TEST(ScanQuota, RemainingIsNoneWithoutALimitAndNeverBelowZero) {
    const struct {
        const char* json;
        qint64 used;
        std::optional<qint64> remaining;
        int maxPhotos;
        bool exhausted;
    } cases[] = {
        {R"({})", 0, std::nullopt, 5, false},
        {R"({"used": 12, "limit": 10})", 12, 0, 5, true},
        {R"({"used": 3, "limit": 30, "max_photos": 3, "period": "30d"})", 3, 27, 3, false},
        {R"({"used": 30, "limit": 30})", 30, 0, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const ScanQuota quota = ScanQuota::fromJson(object(c.json));
        EXPECT_EQ(quota.used, c.used);
        EXPECT_EQ(quota.remaining(), c.remaining);
        EXPECT_EQ(quota.maxPhotos, c.maxPhotos);
        EXPECT_EQ(quota.exhausted(), c.exhausted);
    }
}

// Unset fields are sent as null, so the body has the same keys for each product. taken_once is the
// exception: it is absent until set.
TEST(ProductConfirm, WritesEveryKeyInOrderAndTakenOnceOnlyWhenSet) {
    ProductConfirm product;
    product.name = u"Paracetamol"_s;
    product.kind = u"medication"_s;
    product.doseValue = 2.5;
    product.colors = {u"#2563EB"_s, u"#60A5FA"_s};
    EXPECT_EQ(boost::json::serialize(product.toJson()),
              R"({"name":"Paracetamol","kind":"medication","strength":null,"form":null,)"
              R"("dci":null,"anmdmr_code":null,"media_id":null,"dose_value":2.5E0,)"
              R"("dose_unit":null,"frequency":null,"start_date":null,"end_date":null,)"
              R"("colors":["#2563EB","#60A5FA"],"purpose":null})");
    // Added after the first check on the same object, to show that the key goes to the very end,
    // behind purpose, and leaves the rest as it was.
    product.takenOnce = object(R"({"taken_at": "2026-12-14T08:00:00.000Z"})");
    EXPECT_TRUE(
        boost::json::serialize(product.toJson())
            .ends_with(R"("purpose":null,"taken_once":{"taken_at":"2026-12-14T08:00:00.000Z"}})"));
}

// Without a profile the key is left out of the body and not sent as null.
TEST_F(AiScanApiTest, AScanSendsItsMediaAndTheProfileOnlyWhenGiven) {
    const struct {
        std::vector<qint64> media;
        std::optional<qint64> profile;
        const char* body;
    } cases[] = {
        {{4, 5}, std::nullopt, R"({"media_ids":[4,5]})"},
        {{4}, 103, R"({"media_ids":[4],"profile_id":103})"},
    };
    for (const auto& c : cases) {
        server.reset();
        // The reply names profile 101 in both cases, even where 103 was sent, so the check on
        // profileId proves that it is read from the answer and not copied from the request.
        answer("POST", u"/ai/scan"_s, R"({"id": 11, "profile_id": 101})");
        const ScanExtraction extraction = syncWait(AiScanApi::scan(c.media, c.profile));
        EXPECT_EQ(extraction.id, 11);
        EXPECT_EQ(extraction.profileId, 101);
        ASSERT_EQ(server.requests().size(), 1u);
        // The body is compared as text, so the order of the keys and the lack of spaces count as
        // well.
        EXPECT_EQ(last().body, c.body);
        EXPECT_EQ(last().header("Authorization"), "Bearer token-ana");
    }
}

// The scan translates one status: a 429 becomes a quota exception with a localized message. Other
// refusals keep their status in an HttpFailure, and a successful reply that cannot be read is a
// TypeFailure.
TEST_F(AiScanApiTest, A429IsTheQuotaMessageAndOtherFailuresStayAsTheyCame) {
    answer("POST", u"/ai/scan"_s, R"({"detail": {"code": "scan_quota_exceeded"}})", 429);
    try {
        syncWait(AiScanApi::scan({4}));
        ADD_FAILURE() << "a refused scan succeeded";
    } catch (const ScanQuotaException& quota) {
        EXPECT_EQ(quota.message(), T()->asaAiFolositToateScanarileDin());
    }
    for (int status : {402, 500}) {
        SCOPED_TRACE(status);
        server.reset();
        answer("POST", u"/ai/scan"_s, R"({"detail": "no"})", status);
        try {
            syncWait(AiScanApi::scan({4}));
            // ADD_FAILURE does not throw, so reaching this line records the missing exception
            // without being caught by the handlers below. Handlers are tried in order, which is
            // why the quota exception stands before the general failure.
            ADD_FAILURE() << "a failed scan succeeded";
        } catch (const ScanQuotaException&) {
            ADD_FAILURE() << "only 429 is the quota";
        } catch (const HttpFailure& failure) {
            EXPECT_EQ(failure.status(), status);
        }
    }
    server.reset();
    // The request succeeds here, but the body has no id, so the failure comes from reading the
    // extraction.
    answer("POST", u"/ai/scan"_s, R"({"products": []})");
    EXPECT_THROW(syncWait(AiScanApi::scan({4})), TypeFailure);
}

// The translation of a 429 belongs to the scan call. The same status on the quota's own request
// arrives as a plain HttpFailure.
TEST_F(AiScanApiTest, TheQuotaPassesA429OnUnchanged) {
    answer("GET", u"/ai/scan/quota"_s, R"({"used": 3, "limit": 30, "max_photos": 5})");
    const ScanQuota quota = syncWait(AiScanApi::quota());
    EXPECT_EQ(quota.remaining(), 27);
    answer("GET", u"/ai/scan/quota"_s, R"({})", 429);
    try {
        syncWait(AiScanApi::quota());
        ADD_FAILURE() << "a refused quota succeeded";
    } catch (const ScanQuotaException&) {
        ADD_FAILURE() << "the quota's own 429 is no scan quota";
    } catch (const HttpFailure& failure) {
        EXPECT_EQ(failure.status(), 429);
    }
}

// products and lab_reports are sent even when empty, as [] and not null. The profile, conditions
// and documents appear only when the confirmation holds them.
TEST_F(AiScanApiTest, ConfirmingSendsProductsAndLabReportsAlwaysAndTheRestWhenGiven) {
    ProductConfirm product;
    product.name = u"D3"_s;
    product.kind = u"supplement"_s;
    // The initializer follows the struct's order, with the profile last, while the body puts
    // profile_id first. The expected text fixes the order of the body.
    const struct {
        const char* name;
        ScanConfirmation confirmation;
        const char* body;
    } cases[] = {
        {"nothing", {}, R"({"products":[],"lab_reports":[]})"},
        {"all",
         {{product},
          boost::json::array{object(R"({"title": "Lab"})")},
          boost::json::array{object(R"({"name": "Astm"})")},
          boost::json::array{object(R"({"media_id": 4})")},
          103},
         R"({"profile_id":103,"products":[{"name":"D3","kind":"supplement","strength":null,)"
         R"("form":null,"dci":null,"anmdmr_code":null,"media_id":null,"dose_value":null,)"
         R"("dose_unit":null,"frequency":null,"start_date":null,"end_date":null,"colors":[],)"
         R"("purpose":null}],"lab_reports":[{"title":"Lab"}],"conditions":[{"name":"Astm"}],)"
         R"("documents":[{"media_id":4}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reset();
        answer("POST", u"/ai/extractions/31/confirm"_s, R"({"status": "confirmed"})");
        // The server's answer is returned as the parsed object, without being turned into a model.
        const boost::json::object answerBody = syncWait(AiScanApi::confirm(31, c.confirmation));
        EXPECT_EQ(answerBody.at("status").as_string(), "confirmed");
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(last().body, c.body);
    }
}

// The id in the path is all that a discard sends. The answer's content is not returned, but a
// refusal still throws, so the caller learns that the extraction was not discarded.
TEST_F(AiScanApiTest, DiscardingPostsNoBodyAndPassesFailuresOn) {
    answer("POST", u"/ai/extractions/31/discard"_s, R"({"status": "discarded"})");
    syncWait(AiScanApi::discard(31));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(last().method, "POST");
    EXPECT_TRUE(last().body.isEmpty());
    answer("POST", u"/ai/extractions/31/discard"_s, R"({})", 500);
    EXPECT_THROW(syncWait(AiScanApi::discard(31)), HttpFailure);
}

} // namespace
} // namespace zivazivu::testing
