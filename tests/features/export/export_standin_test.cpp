// The export, the doctor links and the import against the stand-in with the
// demo family.
#include "features/export/fhir_labels.h"
#include "features/export/ips_sections.h"
#include "features/export/ips_test_data.h"
#include "services/export_api.h"
#include "services/history_api.h"
#include "services/labs_api.h"
#include "services/records_api.h"
#include "services/shares_api.h"

#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::ipsFixture;
using zivazivu::testing::syncWait;

namespace {

using ExportStandin = zivazivu::testing::StandinRoundTrip;

// The status and the body the address answers a browser with.
std::pair<int, QByteArray> open(const QString& url) {
    // The manager lives only for this call, so the status and body are copied out before it goes.
    // A request that gets no HTTP answer gives status 0, because an unset attribute converts to 0.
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
    // A FHIR document must begin with its Composition; sectionOf below depends on that place as
    // well.
    EXPECT_EQ(entries.at(0).at("resource").at("resourceType"), "Composition");
    EXPECT_EQ(entries.at(1).at("resource").at("resourceType"), "Patient");
    for (const auto& entry : entries)
        EXPECT_TRUE(entry.at("fullUrl").as_string().starts_with("urn:uuid:"));
    EXPECT_TRUE(ipsPatientLine(document.bundle).startsWith(u"Ana"_s));
    const auto sections = ipsSections(document.bundle);
    // The position of a section matters to the checks below: index 4 holds the lab results and
    // index 5 the vital signs.
    ASSERT_EQ(sections.size(), 6u);
    for (const IpsSectionRows& section : sections)
        EXPECT_FALSE(section.rows.empty()) << section.title.toStdString();
    const auto& results = sections[4].rows;
    // In a row, column 0 is the name, column 1 the code and column 3 the value as shown.
    const auto tsh = std::find_if(results.begin(), results.end(),
                                  [](const auto& row) { return row[0] == u"TSH"_s; });
    ASSERT_NE(tsh, results.end()) << "the record's lab results";
    EXPECT_EQ((*tsh)[1], u"3016-3"_s);
    const auto& vitals = sections[5].rows.at(0);
    // The separator after the first unit shows that two pressure readings share one cell.
    EXPECT_TRUE(vitals[3].contains(u" mmHg / "_s)) << vitals[3].toStdString();
}

// Every coded allergy of the summary carries the code the record gives that
// allergy, and one without a code is given by its text alone.
TEST_F(ExportStandin, EachAllergyCarriesItsOwnCode) {
    const IpsDocument document = syncWait(ExportApi::ips());
    // Both maps go from the substance's text to its code, with an empty string where there is
    // none, so one comparison finds missing, extra and wrongly coded allergies alike.
    std::map<std::string, std::string> exported;
    for (const auto& entry : document.bundle.at("entry").as_array()) {
        const boost::json::object& resource = entry.at("resource").as_object();
        if (resource.at("resourceType") != "AllergyIntolerance")
            continue;
        const boost::json::object& code = resource.at("code").as_object();
        // An absent "coding" is allowed, so it is looked up without throwing; "text" is read with
        // at() and must be present.
        const boost::json::value* codings = code.if_contains("coding");
        exported[std::string(code.at("text").as_string())] =
            codings ? std::string(codings->at(0).at("code").as_string()) : std::string();
    }
    std::map<std::string, std::string> kept;
    for (const AllergyEntry& allergy : syncWait(RecordsApi::listAllergies()))
        kept[allergy.substance.toStdString()] = allergy.atcCode.value_or(QString()).toStdString();
    EXPECT_EQ(exported, kept);
    // A fixed pair from the demo record, so that two empty maps cannot pass as equal.
    EXPECT_EQ(exported.at("Penicilină"), "J01CE");
}

// The summary's resources by their address.
std::map<std::string, const boost::json::object*> byAddress(const boost::json::object& bundle) {
    // The pointers lead into the bundle given, so the map may be used only while that bundle lives
    // and is unchanged. If two entries had the same address, the later one would win.
    std::map<std::string, const boost::json::object*> resources;
    for (const auto& entry : bundle.at("entry").as_array())
        resources[std::string(entry.at("fullUrl").as_string())] = &entry.at("resource").as_object();
    return resources;
}

// The resources a section of the summary lists, by its LOINC code.
std::vector<const boost::json::object*> sectionOf(const boost::json::object& bundle,
                                                  std::string_view loinc) {
    const auto resources = byAddress(bundle);
    // The sections are in the Composition, which is taken to be the first entry.
    const auto& composition = bundle.at("entry").at(0).at("resource").as_object();
    for (const auto& section : composition.at("section").as_array()) {
        if (section.at("code").at("coding").at(0).at("code").as_string() != loinc)
            continue;
        std::vector<const boost::json::object*> listed;
        // A section without "entry" gives an empty list. A reference to an address the bundle does
        // not hold makes at() throw, so a dangling reference fails the test.
        if (const auto* entries = section.as_object().if_contains("entry"))
            for (const auto& reference : entries->as_array())
                listed.push_back(resources.at(std::string(reference.at("reference").as_string())));
        return listed;
    }
    // A missing section is recorded as a failure, and the empty list lets the caller go on to its
    // own size check.
    ADD_FAILURE() << "no section " << loinc;
    return {};
}

// The value must be a JSON string. It is decoded as UTF-8 by its length, so names such as
// "Penicilină" compare correctly with the record's.
QString textOf(const boost::json::value& text) {
    return QString::fromUtf8(text.as_string().data(),
                             static_cast<qsizetype>(text.as_string().size()));
}

std::optional<double> numberAt(const boost::json::object& map, std::string_view key) {
    const auto* found = map.if_contains(key);
    // to_number takes integers as well as decimals, so a bound sent as 4 equals a stored 4.0. A
    // missing key gives an empty optional, which can be compared directly with the record's
    // optional fields.
    return found ? std::optional<double>(found->to_number<double>()) : std::nullopt;
}

// Each of the record's results is in the Results section as the record
// holds it: its code, its number with its unit or its text, and its range
// in the same unit; the PDF's table shows the range beside the value.
TEST_F(ExportStandin, TheResultsSectionHoldsEachResultWithItsUnitAndRange) {
    const IpsDocument document = syncWait(ExportApi::ips());
    const auto observations = sectionOf(document.bundle, "30954-2");
    const auto labs = syncWait(LabsApi::list());
    ASSERT_FALSE(labs.empty());
    // Equal counts, together with finding each result below, leave no room for additional entries
    // in the section.
    ASSERT_EQ(observations.size(), labs.size());
    // These two count how often the optional branches ran; without them the test would also pass
    // on a record with no ranges or no named results.
    int ranged = 0;
    int uncoded = 0;
    // A LOINC code: digits, a dash and a check digit.
    static const QRegularExpression loinc(u"^[0-9]{1,7}-[0-9]$"_s);
    for (const LabResult& lab : labs) {
        SCOPED_TRACE(lab.marker.toStdString());
        const auto found =
            std::find_if(observations.begin(), observations.end(), [&](const auto* o) {
                // The name alone is not enough, as a marker can be measured more than once. The
                // times are compared as moments, so a different offset in the text does not
                // matter.
                return textOf(o->at("code").at("text")) == lab.marker &&
                       QDateTime::fromString(textOf(o->at("effectiveDateTime")), Qt::ISODate) ==
                           lab.measuredAt;
            });
        // Stops here if nothing was found, since the next line reads through the iterator.
        ASSERT_NE(found, observations.end());
        const boost::json::object& observation = **found;
        // A result the record keys by a name of its own goes as its text.
        if (loinc.match(lab.code).hasMatch()) {
            // A code such as 3016-3 has the LOINC form and must come with the LOINC system.
            const auto& coding = observation.at("code").at("coding").at(0);
            EXPECT_EQ(coding.at("system"), "http://loinc.org");
            EXPECT_EQ(textOf(coding.at("code")), lab.code);
        } else {
            EXPECT_FALSE(observation.at("code").as_object().contains("coding"));
            // An empty code also ends up in this branch but is not counted: only a key that is
            // present and not in LOINC form is.
            uncoded += lab.code.isEmpty() ? 0 : 1;
        }
        if (lab.value) {
            const auto& quantity = observation.at("valueQuantity").as_object();
            EXPECT_EQ(numberAt(quantity, "value"), lab.value);
            // An absent unit must stay absent in the export, rather than appear as an empty one.
            EXPECT_EQ(quantity.contains("unit") ? std::optional(textOf(quantity.at("unit")))
                                                : std::nullopt,
                      lab.unit);
        } else {
            // Without a number, the result's text is exported under another key, valueString.
            EXPECT_EQ(textOf(observation.at("valueString")), lab.valueText.value_or(QString()));
        }
        const auto* ranges = observation.if_contains("referenceRange");
        // A range is expected exactly when the record has at least one bound; one side alone is
        // enough.
        ASSERT_EQ(ranges != nullptr, lab.refLow || lab.refHigh);
        if (!ranges)
            continue;
        ++ranged;
        const auto& range = ranges->at(0).as_object();
        // Each bound is checked by itself, so a range with only an upper limit must export "high"
        // and leave out "low".
        for (const auto& [side, kept] : {std::pair{"low", lab.refLow}, {"high", lab.refHigh}}) {
            const auto* bound = range.if_contains(side);
            ASSERT_EQ(bound != nullptr, kept.has_value()) << side;
            if (!bound)
                continue;
            EXPECT_EQ(numberAt(bound->as_object(), "value"), kept) << side;
            if (lab.unit) {
                // The bounds carry the unit of the result itself.
                EXPECT_EQ(textOf(bound->at("unit")), *lab.unit) << side;
            }
        }
    }
    EXPECT_GT(ranged, 0) << "the record's results hold ranges";
    EXPECT_GT(uncoded, 0) << "the record keys results entered by hand by their names";

    const auto sections = ipsSections(document.bundle);
    const auto& rows = sections[4].rows;
    const auto tsh =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row[0] == u"TSH"_s; });
    ASSERT_NE(tsh, rows.end());
    const LabResult& kept = *std::find_if(labs.begin(), labs.end(),
                                          [](const LabResult& l) { return l.marker == u"TSH"_s; });
    // Both bounds are needed because the text checked below has the form "low–high".
    ASSERT_TRUE(kept.refLow && kept.refHigh);
    // QString::number drops needless zeros, so bounds of 0.4 and 4.0 would end the cell with "
    // (0.4–4)".
    EXPECT_TRUE((*tsh)[3].endsWith(u" ("_s + QString::number(*kept.refLow) + u'\u2013' +
                                   QString::number(*kept.refHigh) + u')'))
        << (*tsh)[3].toStdString();
}

// Each coded entry of the summary reads back as the record holds it: the
// vaccines' codes, and the allergies' codes, statuses, type, category,
// onset and reaction.
TEST_F(ExportStandin, EveryCodedEntryReadsBackAsTheRecordHoldsIt) {
    const IpsDocument document = syncWait(ExportApi::ips());
    // Gives an empty optional for an entry known by its text alone, which matches a record entry
    // that has no code.
    const auto codeOf = [](const boost::json::object& coded) {
        const auto* codings = coded.if_contains("coding");
        return codings ? std::optional(textOf(codings->at(0).at("code"))) : std::nullopt;
    };
    const auto immunizations = syncWait(RecordsApi::listImmunizations());
    const auto vaccines = sectionOf(document.bundle, "11369-6");
    ASSERT_EQ(vaccines.size(), immunizations.size());
    for (const ImmunizationEntry& kept : immunizations) {
        SCOPED_TRACE(kept.name.toStdString());
        // Found by name and day, as the same vaccine can be given more than once. The first ten
        // characters of the exported time are its date, as in 2024-05-10.
        const auto found = std::find_if(vaccines.begin(), vaccines.end(), [&](const auto* v) {
            return textOf(v->at("vaccineCode").at("text")) == kept.name &&
                   textOf(v->at("occurrenceDateTime")).left(10) ==
                       kept.date.date().toString(Qt::ISODate);
        });
        ASSERT_NE(found, vaccines.end());
        EXPECT_EQ(codeOf((*found)->at("vaccineCode").as_object()), kept.vaccineCode);
    }

    const auto allergies = syncWait(RecordsApi::listAllergies());
    const auto exported = sectionOf(document.bundle, "48765-2");
    ASSERT_EQ(exported.size(), allergies.size());
    for (const AllergyEntry& kept : allergies) {
        SCOPED_TRACE(kept.substance.toStdString());
        const auto found = std::find_if(exported.begin(), exported.end(), [&](const auto* a) {
            return textOf(a->at("code").at("text")) == kept.substance;
        });
        ASSERT_NE(found, exported.end());
        const boost::json::object& allergy = **found;
        EXPECT_EQ(codeOf(allergy.at("code").as_object()), kept.atcCode);
        // The demo record's allergies are expected as either resolved or active; a status brought
        // in by an import is the next test's subject.
        EXPECT_EQ(codeOf(allergy.at("clinicalStatus").as_object()),
                  kept.status == u"resolved"_s ? u"resolved"_s : u"active"_s);
        EXPECT_EQ(textOf(allergy.at("type")), kept.kind);
        // FHIR has no "other" among its allergy categories, so the field must be left out instead
        // of carrying an unknown value.
        if (kept.category == u"other"_s)
            EXPECT_FALSE(allergy.contains("category"));
        else
            EXPECT_EQ(textOf(allergy.at("category").at(0)), kept.category);
        // The record's onset is compared as a bare date, so the export must not add a time to it.
        EXPECT_EQ(allergy.contains("onsetDateTime")
                      ? std::optional(textOf(allergy.at("onsetDateTime")))
                      : std::nullopt,
                  kept.onsetDate ? std::optional(kept.onsetDate->date().toString(Qt::ISODate))
                                 : std::nullopt);
        const auto* reactions = allergy.if_contains("reaction");
        // The reaction appears only if the record holds one.
        ASSERT_EQ(reactions != nullptr, kept.reaction.has_value());
        if (!reactions)
            continue;
        const auto& reaction = reactions->at(0);
        EXPECT_EQ(textOf(reaction.at("manifestation").at(0).at("text")), *kept.reaction);
        // Read with at(), which throws on a missing key, so a reaction in this data needs a
        // severity too.
        EXPECT_EQ(textOf(reaction.at("severity")), kept.severity.value_or(QString()));
    }
}

// An imported allergy's statuses travel on as its source wrote them; one
// the user marked over is resolved.
TEST_F(ExportStandin, AnAllergysStatusesAreExportedAsTheRecordHoldsThem) {
    // Both statuses of "Latex" differ from the usual active and confirmed, so defaults filled in
    // on import or export would show up.
    const boost::json::object bundle = zivazivu::testing::jsonObject(R"({"resourceType":"Bundle",
      "type":"collection","entry":[
      {"resource":{"resourceType":"AllergyIntolerance","code":{"text":"Latex"},
        "clinicalStatus":{"coding":[{"code":"inactive"}]},
        "verificationStatus":{"coding":[{"code":"unconfirmed"}]}}},
      {"resource":{"resourceType":"AllergyIntolerance","code":{"text":"Nichel"},
        "clinicalStatus":{"coding":[{"code":"active"}]},
        "verificationStatus":{"coding":[{"code":"confirmed"}]}}}]})");
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    // The keys come from the preview of this same bundle, and apply receives the bundle again
    // together with the chosen keys.
    syncWait(ImportApi::apply(bundle, {preview.items[0].key, preview.items[1].key}));
    const IpsDocument document = syncWait(ExportApi::ips());
    // The first two rows are the imported allergies, the other two belong to the demo record. A
    // null verification means that the export must not contain that status at all.
    const struct {
        const char* substance;
        const char* clinical;
        const char* verification;
    } cases[] = {
        {"Latex", "inactive", "unconfirmed"},
        {"Nichel", "active", "confirmed"},
        {"Căpșuni", "resolved", nullptr},
        {"Penicilină", "active", nullptr},
    };
    const auto exported = sectionOf(document.bundle, "48765-2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.substance);
        const auto found = std::find_if(exported.begin(), exported.end(), [&](const auto* a) {
            // The names contain Romanian letters, so the literals are decoded as UTF-8 before they
            // are compared.
            return textOf(a->at("code").at("text")) == QString::fromUtf8(c.substance);
        });
        ASSERT_NE(found, exported.end());
        EXPECT_EQ((*found)->at("clinicalStatus").at("coding").at(0).at("code"), c.clinical);
        const auto* verified = (*found)->if_contains("verificationStatus");
        ASSERT_EQ(verified != nullptr, c.verification != nullptr);
        if (verified) {
            EXPECT_EQ(verified->at("coding").at(0).at("code"), c.verification);
        }
    }
}

TEST_F(ExportStandin, ALinkCountsItsOpeningsUntilItIsRevoked) {
    const ShareLink link = syncWait(SharesApi::create(7, u"Dr. Marvenu"_s));
    // The base address is taken without its closing slash, so the comparison holds whether or not
    // the server's address has one.
    EXPECT_TRUE(link.url.startsWith(standin().app().baseUrl().toString(QUrl::StripTrailingSlash)))
        << link.url.toStdString();
    // This is the only opening before the list is read, hence the one view expected below.
    const auto [status, page] = open(link.url);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(page.contains("Patient summary"));
    const auto listed = syncWait(SharesApi::list());
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const ShareLink& l) { return l.id == link.id; });
    ASSERT_NE(found, listed.end());
    EXPECT_EQ(found->views, 1);
    // Only the days are compared, so a difference in the time of day between the two answers does
    // not matter.
    EXPECT_EQ(found->expiresAt.date(), link.expiresAt.date());
    syncWait(SharesApi::revoke(link.id));
    // Revoked, the link is gone.
    EXPECT_EQ(open(link.url).first, 404);
}

TEST_F(ExportStandin, APublishedBundleIsSortedAndItsTickedEntriesJoinTheRecord) {
    const boost::json::object bundle = ipsFixture("Bundle-IPS-examples-Bundle-01.json");
    const ImportPreview preview = syncWait(ImportApi::preview(bundle));
    ASSERT_FALSE(preview.items.empty());
    // Keys rather than positions are collected, because apply takes keys, and the second preview
    // is matched by them too.
    std::vector<qint64> chosen;
    for (const ImportItem& item : preview.items) {
        EXPECT_NE(item.resourceType, u"Composition"_s);
        if (item.kind == u"allergy" || item.kind == u"medication")
            chosen.push_back(item.key);
    }
    // Every item must be counted exactly once, either as importable or as skipped.
    EXPECT_EQ(preview.importable + preview.skipped, static_cast<qint64>(preview.items.size()));
    // Guards the checks that follow: with nothing chosen, an import that added nothing would also
    // pass.
    ASSERT_GE(chosen.size(), 3u);
    const ImportResult result = syncWait(ImportApi::apply(bundle, chosen));
    // None of the chosen entries may be dropped silently.
    EXPECT_EQ(result.added, static_cast<qint64>(chosen.size()));
    const auto allergies = syncWait(RecordsApi::listAllergies());
    // One allergy whose substance equals a previewed label is enough here; the count of added
    // entries above covers the rest.
    const bool imported = std::any_of(allergies.begin(), allergies.end(), [&](const auto& a) {
        return std::any_of(preview.items.begin(), preview.items.end(), [&](const ImportItem& i) {
            return i.kind == u"allergy" && i.label == a.substance;
        });
    });
    EXPECT_TRUE(imported);
    // The same file again: what went in now reads as already there.
    const ImportPreview again = syncWait(ImportApi::preview(bundle));
    for (const ImportItem& item : again.items) {
        // Entries that were not chosen are passed over, since nothing is claimed about them. The
        // comparison needs the same bundle to give the same keys on both previews.
        if (std::find(chosen.begin(), chosen.end(), item.key) != chosen.end()) {
            EXPECT_TRUE(item.duplicate) << item.label.toStdString();
        }
    }
}

TEST_F(ExportStandin, EntriesTheRecordCannotTakeAreSkippedWithTheirReason) {
    // Seven entries, each refused for one reason. An allergy that only says nothing is known comes
    // twice, once with the IPS code and once with the SNOMED one. The condition has a usable name
    // but is marked as entered in error, and the last observation has a value, 16, but a vital
    // sign the record does not take.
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
    // In the order of the entries above, because the loop pairs them by index; "absent_unknown"
    // therefore stands at positions 0 and 5.
    const char* reasons[] = {"absent_unknown",   "entered_in_error", "no_value",
                             "unsupported_type", "no_code_or_date",  "absent_unknown",
                             "unknown_vital"};
    // Must hold before the loop, which indexes the preview by the length of the reasons.
    ASSERT_EQ(preview.items.size(), std::size(reasons));
    for (std::size_t i = 0; i < std::size(reasons); ++i) {
        EXPECT_EQ(preview.items[i].kind, u"skipped"_s);
        EXPECT_EQ(preview.items[i].reason.value_or(QString()), QLatin1StringView(reasons[i]));
        // The label shown to the user must be wording of its own, so getting the bare key back
        // counts as a failure.
        EXPECT_NE(importReasonLabel(preview.items[i].reason), QLatin1StringView(reasons[i]));
    }
    EXPECT_EQ(preview.importable, 0);
}

} // namespace
