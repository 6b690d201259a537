// The stand-in's photo reading: the demo register's matching, what a photo's
// text is read as, and a confirmation writing the chosen part into the
// person's record.
#include "standin_fixture.h"

#include "standin/scan_reading.h"
#include "standin/scan_register.h"
#include "standin/scan_route.h"
#include "support/fake_deployment.h"

#include <boost/json.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::FakeDeployment;
using zivazivu::testing::StandinTest;

namespace {

class ScanRoutesTest : public StandinTest {
protected:
    ScanRoutesTest() {
        authorization = "Bearer " + FakeDeployment::idToken("u1", "demo@zivazivu.test").toLatin1();
        profile = "101";
    }

    boost::json::array list(const QString& path) {
        return call(standin.app(), "GET", path).json().as_array();
    }

    // Finds the stored lab report, document 1011, and returns the media id of its first attachment
    // for the scans to read. If the document is missing, the test is marked as failed and goes on
    // with 0, because a function returning a value cannot use a fatal assertion.
    qint64 labPdf() {
        for (const boost::json::value& d : list(u"/history/documents"_s))
            if (d.at("id").as_int64() == 1011)
                return d.at("attachments").as_array().at(0).as_int64();
        ADD_FAILURE() << "no lab report";
        return 0;
    }
};

} // namespace

TEST(ScanRegister, ExactNamesMatchNearMissesAreCorrectedAndOthersGetAlternatives) {
    // A null name means that no product may match. "Nurofem" is one letter off and is corrected to
    // Nurofen, while a mere difference in case is an exact match and not a correction. An unknown
    // name gets five alternatives, but empty text gets none.
    const struct {
        QString read;
        const char* name;
        bool corrected;
        int alternatives;
    } cases[] = {
        {u"Paracetamol"_s, "Paracetamol", false, 0}, {u"PARACETAMOL"_s, "Paracetamol", false, 0},
        {u"Nurofem"_s, "Nurofen", true, 0},          {u"Vitamina D3"_s, "Vitamina D3", false, 0},
        {u"Zorvexin"_s, nullptr, false, 5},          {u""_s, nullptr, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read.toStdString());
        const standin::RegisterMatch match = standin::matchRegister(c.read);
        // Fatal, because the product is dereferenced below and must be there whenever a name is
        // expected.
        ASSERT_EQ(match.product.has_value(), c.name != nullptr);
        if (c.name) {
            EXPECT_STREQ(match.product->name, c.name);
        }
        EXPECT_EQ(match.corrected, c.corrected);
        EXPECT_EQ(match.alternatives.size(), c.alternatives);
    }
    EXPECT_GE(standin::registerProducts().size(), 40u);
}

TEST(ScanReading, ABoxIsAProductAndAPaperADocument) {
    // The text holds a misread name on purpose: the product takes the register's spelling, and the
    // text as read is kept beside it in "read_name". The media id and the colours are passed in by
    // the caller and must come back on the product.
    const standin::PhotoReading box = standin::readPhoto(
        u"Nurofem 200 mg\n24 comprimate filmate\n"_s, 7, {u"#E11D48"_s, u"#FB7185"_s});
    ASSERT_EQ(box.products.size(), 1u);
    const boost::json::object& product = box.products[0].as_object();
    EXPECT_EQ(product.at("name").as_string(), "Nurofen");
    EXPECT_EQ(product.at("read_name").as_string(), "Nurofem");
    EXPECT_EQ(product.at("strength").as_string(), "200 mg");
    EXPECT_EQ(product.at("form").as_string(), "comprimate filmate");
    EXPECT_TRUE(product.at("anmdmr").at("corrected").as_bool());
    EXPECT_EQ(product.at("colors").as_array().size(), 2u);
    EXPECT_EQ(product.at("media_id"), 7);

    // Numbers are written with a decimal comma and dates day first, so 14.12.2026 has to come out
    // as 2026-12-14. The diagnosis line is split into the name and the code in brackets.
    const standin::PhotoReading lab = standin::readPhoto(
        u"Laborator Analize Carpati\nBuletin de analize nr. 51702\nData: 14.12.2026\n"
        u"TSH 5,8 mUI/L (0,4 - 4)\nFT4 1,1 ng/dL (0,9 - 1,7)\n"
        u"Diagnostic: Hipotiroidism (E03.9)\n"_s,
        8, {});
    ASSERT_EQ(lab.documents.size(), 1u);
    EXPECT_TRUE(lab.products.empty());
    const boost::json::object& report = lab.documents[0].as_object();
    EXPECT_EQ(report.at("document_type").as_string(), "lab_report");
    EXPECT_EQ(report.at("lab_report").at("report_date").as_string(), "2026-12-14");
    const boost::json::array& items = report.at("lab_report").at("items").as_array();
    ASSERT_EQ(items.size(), 2u);
    // TSH at 5.8 lies above its range of 0.4 to 4 and is flagged H. FT4 at 1.1 lies within 0.9 to
    // 1.7, and its flag is null, not an empty string.
    EXPECT_EQ(items[0].at("flag").as_string(), "H");
    EXPECT_TRUE(items[1].at("flag").is_null());
    ASSERT_EQ(report.at("diagnoses").as_array().size(), 1u);
    EXPECT_EQ(report.at("diagnoses").at(0).at("name").as_string(), "Hipotiroidism");
    EXPECT_EQ(report.at("diagnoses").at(0).at("icd10_code").as_string(), "E03.9");

    const standin::PhotoReading prescription = standin::readPhoto(
        u"Cabinet Dr. Radu\nReteta medicala\nDiagnostic: Faringita acuta (J02.9)\n"
        u"Rp. Amoxicilina 500 mg\n"_s,
        9, {});
    // One photo can give both kinds of entry: the paper itself as a document and the medicine
    // after "Rp." as a product matched in the register. The lab report above gave no product.
    ASSERT_EQ(prescription.documents.size(), 1u);
    EXPECT_EQ(prescription.documents[0].at("document_type").as_string(), "prescription");
    ASSERT_EQ(prescription.products.size(), 1u);
    EXPECT_TRUE(prescription.products[0].at("anmdmr").at("matched").as_bool());

    // Text of nothing but white space must yield no product.
    EXPECT_TRUE(standin::readPhoto(u"  \n"_s, 10, {}).products.empty());
}

TEST_F(ScanRoutesTest, TheQuotaStartsPartlyUsedAndAScanCountsAgainstIt) {
    const auto before = call(standin.ai(), "GET", u"/ai/scan/quota"_s);
    ASSERT_EQ(before.status, 200);
    // Comparing the serialized text fixes the order of the keys as well as their values.
    EXPECT_EQ(boost::json::serialize(before.json()), R"({"used":3,"limit":30,"max_photos":5})");
    const QByteArray body = "{\"media_ids\":[" + QByteArray::number(labPdf()) + "]}";
    ASSERT_EQ(call(standin.ai(), "POST", u"/ai/scan"_s, body).status, 200);
    // The scan above raises the count from 3 to 4. It is read before the two refused scans below,
    // so this test says nothing about whether a refusal counts.
    EXPECT_EQ(call(standin.ai(), "GET", u"/ai/scan/quota"_s).json().at("used"), 4);
    // An unknown media id is answered with 404, while a known one sent for a profile the account
    // does not have gets 403.
    EXPECT_EQ(call(standin.ai(), "POST", u"/ai/scan"_s, R"({"media_ids":[999999]})").status, 404);
    // Cutting off the closing brace lets a second key be added to the same body, giving
    // {"media_ids":[N],"profile_id":999} where N is the lab report's media id.
    EXPECT_EQ(call(standin.ai(), "POST", u"/ai/scan"_s,
                   body.left(body.size() - 1) + ",\"profile_id\":999}")
                  .status,
              403);
}

TEST_F(ScanRoutesTest, AConfirmationWritesTheChosenEntriesIntoTheRecord) {
    // The demo record may already hold entries, so the sizes are taken first and growth is checked
    // instead of absolute counts.
    const std::size_t medicationsBefore = list(u"/history/medications"_s).size();
    const std::size_t documentsBefore = list(u"/history/documents"_s).size();
    const qint64 media = labPdf();
    // The scan comes first because a confirmation is addressed to the extraction id it returns.
    const auto scanned = call(standin.ai(), "POST", u"/ai/scan"_s,
                              "{\"media_ids\":[" + QByteArray::number(media) + "]}");
    ASSERT_EQ(scanned.status, 200);
    const qint64 id = scanned.json().at("id").as_int64();
    // The confirmation carries the full entries to be written, not references to what was read.
    // The lab report, the condition and the document all name the scanned media; the product names
    // none and brings a single dose in "taken_once", with a symptom that is new to the record.
    const boost::json::object confirm{
        {"products",
         boost::json::array{boost::json::object{
             {"name", "Paracetamol"},
             {"kind", "medication"},
             {"strength", "500 mg"},
             {"form", nullptr},
             {"dci", "paracetamol"},
             {"anmdmr_code", nullptr},
             {"media_id", nullptr},
             {"dose_value", nullptr},
             {"dose_unit", nullptr},
             {"frequency", nullptr},
             {"start_date", nullptr},
             {"end_date", nullptr},
             {"colors", boost::json::array{"#2563EB", "#60A5FA"}},
             {"purpose", nullptr},
             {"taken_once",
              boost::json::object{{"taken_at", "2025-03-29T20:00:00.000Z"},
                                  {"new_symptom", {{"name", "Febră"}, {"severity", 6}}}}}}}},
        {"lab_reports", boost::json::array{boost::json::object{
                            {"media_id", media},
                            {"document_date", "2026-09-18"},
                            {"title", "Analize"},
                            {"items", boost::json::array{boost::json::object{{"marker", "TSH"},
                                                                             {"value", 2.32},
                                                                             {"unit", "mUI/L"},
                                                                             {"ref_low", 0.4},
                                                                             {"ref_high", 4}}}}}}},
        {"conditions",
         boost::json::array{boost::json::object{{"name", "Hipotiroidism"},
                                                {"kind", "illness"},
                                                {"icd10_code", "E03.9"},
                                                {"media_id", media},
                                                {"document_type", "lab_report"},
                                                {"document_title", "Buletin de analize"}}}},
        {"documents",
         boost::json::array{boost::json::object{
             {"media_id", media}, {"document_type", "lab_report"}, {"title", "Analize"}}}}};
    const auto made = call(standin.ai(), "POST", u"/ai/extractions/%1/confirm"_s.arg(id),
                           QByteArray::fromStdString(boost::json::serialize(confirm)));
    ASSERT_EQ(made.status, 200) << made.body.toStdString();

    const boost::json::array medications = list(u"/history/medications"_s);
    ASSERT_EQ(medications.size(), medicationsBefore + 1);
    // Both source and name are compared, so that a Paracetamol entered in another way is not taken
    // for the scanned one. The check for end() has to precede the dereference.
    const auto scannedBox = std::ranges::find_if(medications, [](const boost::json::value& m) {
        return m.at("source") == "scan" && m.at("name") == "Paracetamol";
    });
    ASSERT_NE(scannedBox, medications.end());
    // The first of the two colours sent becomes the primary one.
    EXPECT_EQ(scannedBox->at("color_primary").as_string(), "#2563EB");
    // Three entries name the same media, yet the record must gain one document only.
    EXPECT_EQ(list(u"/history/documents"_s).size(), documentsBefore + 1);
    const boost::json::array labs = list(u"/labs/"_s);
    // The lab value must point to a document, so it can be traced back to the paper it came from.
    EXPECT_TRUE(std::ranges::any_of(labs, [](const boost::json::value& l) {
        return l.at("marker") == "TSH" && !l.at("document_id").is_null();
    }));
    // The intake comes from the product's "taken_once", with no separate request to record it.
    EXPECT_EQ(made.json().at("intakes").as_array().size(), 1u);
    EXPECT_EQ(made.json().at("conditions").as_array().size(), 1u);
    // Confirming closes the extraction, so a later discard finds nothing and gets 404.
    EXPECT_EQ(call(standin.ai(), "POST", u"/ai/extractions/%1/discard"_s.arg(id)).status, 404)
        << "a confirmed extraction is closed";
}

TEST_F(ScanRoutesTest, ADiscardedExtractionCannotBeConfirmed) {
    const auto scanned = call(standin.ai(), "POST", u"/ai/scan"_s,
                              "{\"media_ids\":[" + QByteArray::number(labPdf()) + "]}");
    const qint64 id = scanned.json().at("id").as_int64();
    // Discarding closes the extraction just as confirming does. The confirmation that follows is
    // well formed but empty, so its 404 is about the closed extraction and nothing could have been
    // written anyway.
    EXPECT_EQ(call(standin.ai(), "POST", u"/ai/extractions/%1/discard"_s.arg(id)).status, 200);
    EXPECT_EQ(call(standin.ai(), "POST", u"/ai/extractions/%1/confirm"_s.arg(id),
                   R"({"products":[],"lab_reports":[]})")
                  .status,
              404);
}
