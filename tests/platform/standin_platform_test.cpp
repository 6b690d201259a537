#include "core/auth/mac_os_rest_auth.h"
#include "core/deployment_settings.h"
#include "core/network/dio_client.h"
#include "core/platform/platform_conventions.h"
#include "core/platform/platform_reads.h"
#include "core/platform/platform_session.h"
#include "fhir_resources.h"
#include "standin/standin.h"
#include "state/active_profile_state.h"
#include "support/memory_preferences_store.h"
#include "support/sync_wait.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::syncWait;

namespace {

standin::StandinSettings standinSettings() {
    standin::StandinSettings settings;
    settings.appPort = settings.aiPort = settings.platformPort = settings.documentsPort =
        settings.sitePort = settings.googlePort = 0;
    settings.seedDir =
        QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR")).filePath(u"tools/standin/seed"_s);
    return settings;
}

QString demoToken(const char* email) {
    const auto part = [](const QByteArray& json) {
        return json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return QString::fromLatin1(part(R"({"alg":"none"})") + '.' +
                               part(QByteArray(R"({"user_id":"u","email":")") + email + R"("})") +
                               '.');
}

PatientProfile person(qint64 id) {
    PatientProfile p;
    p.id = id;
    return p;
}

// The readers against the stand-in's app and platform frames.
class StandinPlatformTest : public ::testing::Test {
protected:
    StandinPlatformTest()
        : m_saved(DeploymentSettings::instance())
        , m_standin(
              standinSettings(), [](const QByteArray&) {},
              [] { return QDateTime::currentDateTimeUtc(); }) {
        m_standin.start();
        zivazivu::testing::MemoryPreferencesStore::installFresh();
        DeploymentSettings settings = m_saved;
        settings.appServer = m_standin.app().baseUrl();
        DeploymentSettings::setInstance(settings);
        DioClient::reset();
        MacOsRestAuth::store(3600, demoToken("demo@zivazivu.test"));
        PlatformSession::reset();
        ActiveProfileState::instance().setProfilesForTesting(
            {person(101), person(102), person(103)}, person(101));
    }
    ~StandinPlatformTest() override {
        PlatformSession::reset();
        syncWait(ActiveProfileState::instance().clear());
        MacOsRestAuth::clear();
        DeploymentSettings::setInstance(m_saved);
        DioClient::reset();
    }

private:
    DeploymentSettings m_saved;
    standin::Standin m_standin;
};

// The records from elsewhere that the readers are meant to drop or convert
// (a unit, a status, a "no known allergy" code, a statement not of the
// application, a vaccination dated by words): reading one of them wrongly
// is another fault, not a refusal this test looks for.
const std::set<std::string>& deliberatelyOdd() {
    static const std::set<std::string> ids{
        "vacanta-ioana-temperatura",
        "pediatrie-ioana-arahide",
        "pediatrie-ioana-dermatita",
        "spital-elena-tensiune-externare",
        "spital-elena-puls",
        "spital-elena-fara-alergii-alimentare",
        "example001",
        "example003",
        "historical",
    };
    return ids;
}

struct Search {
    QString type;
    std::vector<std::pair<QString, QString>> parameters;
};

// The resources of one search as the readers make it, at most `count`.
std::vector<boost::json::object> searched(const PlatformHandle& handle, const Search& search,
                                          int count = 200) {
    std::vector<std::pair<QString, QString>> query{{u"patient"_s, handle.patientId}};
    query.insert(query.end(), search.parameters.begin(), search.parameters.end());
    query.emplace_back(u"_count"_s, QString::number(count));
    const boost::json::object bundle = syncWait(handle.client->fhir.search(search.type, query));
    std::vector<boost::json::object> resources;
    for (const json::Object* resource :
         PlatformReads::resourcesOf(bundle, search.type.toStdString()))
        resources.push_back(*resource);
    return resources;
}

std::size_t oddAmong(const std::vector<boost::json::object>& resources) {
    return std::size_t(std::count_if(resources.begin(), resources.end(), [](const auto& r) {
        return deliberatelyOdd().contains(std::string(r.at("id").as_string()));
    }));
}

FhirResources pointers(const std::vector<boost::json::object>& resources) {
    FhirResources all;
    for (const boost::json::object& resource : resources)
        all.push_back(&resource);
    return all;
}

// Readings: one per own id, else per time, as the vitals reader groups them.
std::size_t readingsAmong(const std::vector<boost::json::object>& resources) {
    std::set<std::string> keys;
    for (const boost::json::object& resource : resources) {
        const std::optional<qint64> id = PlatformReads::localVitalId(resource);
        keys.insert(id ? "id:" + std::to_string(*id)
                       : "time:" + std::string(resource.at("effectiveDateTime").as_string()));
    }
    return keys.size();
}

TEST_F(StandinPlatformTest, TheReadersReadEveryPlatformAnswerOfTheDemoFamily) {
    for (const qint64 personId : {101, 102, 103}) {
        SCOPED_TRACE(personId);
        ActiveProfileState::instance().setProfilesForTesting(
            {person(101), person(102), person(103)}, person(personId));
        const std::optional<PlatformHandle> handle =
            syncWait(PlatformSession::instance().forProfile());
        ASSERT_TRUE(handle);
        const auto expectRead = [](std::size_t read, const std::vector<boost::json::object>& all,
                                   std::size_t given) {
            EXPECT_LE(read, given);
            EXPECT_GE(read, given - oddAmong(all));
        };

        const auto vitals =
            searched(*handle, {u"Observation"_s,
                               {{u"category"_s, u"vital-signs"_s}, {u"_sort"_s, u"-date"_s}}});
        ASSERT_FALSE(vitals.empty());
        expectRead(PlatformReads::vitalsFromObservations(pointers(vitals)).size(), vitals,
                   readingsAmong(vitals));
        EXPECT_TRUE(syncWait(PlatformReads::vitals()));

        const auto labs =
            searched(*handle, {u"Observation"_s,
                               {{u"category"_s, u"laboratory"_s}, {u"_sort"_s, u"-date"_s}}});
        expectRead(PlatformReads::labsFromObservations(pointers(labs)).size(), labs, labs.size());
        const auto medications = searched(*handle, {u"MedicationStatement"_s, {}});
        ASSERT_FALSE(medications.empty());
        expectRead(PlatformReads::medicationsFromStatements(pointers(medications)).size(),
                   medications, medications.size());
        const auto immunizations =
            searched(*handle, {u"Immunization"_s, {{u"_sort"_s, u"-date"_s}}});
        expectRead(PlatformReads::immunizationsFromResources(pointers(immunizations)).size(),
                   immunizations, immunizations.size());
        const auto allergies = searched(*handle, {u"AllergyIntolerance"_s, {}});
        expectRead(PlatformReads::allergiesFromResources(pointers(allergies)).size(), allergies,
                   allergies.size());
        const auto conditions = searched(*handle, {u"Condition"_s, {}});
        expectRead(PlatformReads::diseasesFromConditions(pointers(conditions)).size(), conditions,
                   conditions.size());
        for (const auto& list : {syncWait(PlatformReads::medications()).has_value(),
                                 syncWait(PlatformReads::immunizations()).has_value(),
                                 syncWait(PlatformReads::diseases()).has_value(),
                                 syncWait(PlatformReads::documents()).has_value()})
            EXPECT_TRUE(list);
    }
}

TEST_F(StandinPlatformTest, TheOwnEntriesKeepTheirIdsAndFilesOnThePlatform) {
    const auto medications = syncWait(PlatformReads::medications(102));
    ASSERT_TRUE(medications);
    ASSERT_EQ(medications->size(), 3u);
    const auto inhaler = std::find_if(medications->begin(), medications->end(),
                                      [](const MedicationEntry& m) { return m.id == 1101; });
    ASSERT_NE(inhaler, medications->end());
    EXPECT_EQ(inhaler->name, u"Fluticazonă inhalator"_s);
    EXPECT_EQ(inhaler->strength, u"50 mcg/doză"_s);
    const auto documents = syncWait(PlatformReads::documents());
    ASSERT_TRUE(documents);
    ASSERT_EQ(documents->size(), 8u);
    const auto byId = [&](qint64 id) {
        return std::find_if(documents->begin(), documents->end(),
                            [id](const auto& d) { return d.id == id; });
    };
    // The lab values name the first file of their bulletin.
    const auto bulletin = byId(1011);
    ASSERT_NE(bulletin, documents->end());
    ASSERT_FALSE(bulletin->files.empty());
    const auto labs = syncWait(PlatformReads::labs());
    ASSERT_TRUE(labs);
    EXPECT_EQ(labs->front().sourceRef, bulletin->files.front().documentId);
    EXPECT_TRUE(labs->front().sourceRef.value_or(QString()).startsWith(u"document-1011-"_s));
    EXPECT_FALSE(labs->front().external);
    // The discharge letter, photographed page by page.
    const auto discharge = byId(1012);
    ASSERT_NE(discharge, documents->end());
    EXPECT_EQ(discharge->files.size(), 3u);
    EXPECT_TRUE(discharge->files.front().url.startsWith(u"http://127.0.0.1:"_s));
}

// The searchsets published for the parent by another system, as the shared
// fixtures hold them: their entries reach her searches unchanged but for the
// patient, carry no id of the application and read as records from
// elsewhere; no other person of the family gets them.
TEST_F(StandinPlatformTest, TheParentsSearchesCarryThePublishedSearchsetsEntries) {
    const auto handleOf = [](qint64 personId) {
        ActiveProfileState::instance().setProfilesForTesting(
            {person(101), person(102), person(103)}, person(personId));
        return syncWait(PlatformSession::instance().forProfile());
    };
    const std::optional<PlatformHandle> parent = handleOf(103);
    ASSERT_TRUE(parent);
    const std::optional<PlatformHandle> holder = handleOf(101);
    ASSERT_TRUE(holder);
    for (const char* type : {"Observation", "MedicationStatement", "Immunization",
                             "AllergyIntolerance", "Condition", "DocumentReference"}) {
        SCOPED_TRACE(type);
        const boost::json::object published = zivazivu::testing::fixture(
            (std::string("r4/searchset/searchset-") + type + ".json").c_str());
        // Of the whole record: the published ones are years older than hers.
        const auto found = searched(*parent, {QString::fromLatin1(type), {}}, 100000);
        const auto others = searched(*holder, {QString::fromLatin1(type), {}}, 100000);
        ASSERT_FALSE(published.at("entry").as_array().empty());
        for (const boost::json::value& entry : published.at("entry").as_array()) {
            const boost::json::object& resource = entry.at("resource").as_object();
            SCOPED_TRACE(std::string(resource.at("id").as_string()));
            const auto served = std::find_if(found.begin(), found.end(), [&](const auto& r) {
                return r.at("id") == resource.at("id");
            });
            ASSERT_NE(served, found.end());
            const char* reference = resource.contains("patient") ? "patient" : "subject";
            EXPECT_EQ(served->at(reference).at("reference"), "Patient/pat-103");
            for (const char* kept : {"code", "vaccineCode", "medicationCodeableConcept",
                                     "valueQuantity", "component"}) {
                if (const boost::json::value* value = resource.if_contains(kept)) {
                    EXPECT_EQ(served->at(kept), *value) << kept;
                }
            }
            EXPECT_EQ(boost::json::serialize(*served).find("urn:zivazivu:tamsel:"),
                      std::string::npos);
            EXPECT_TRUE(std::none_of(others.begin(), others.end(), [&](const auto& r) {
                return r.at("id") == resource.at("id");
            }));
        }
    }

    ActiveProfileState::instance().setProfilesForTesting({person(101), person(102), person(103)},
                                                         person(103));
    const auto allergies = syncWait(PlatformReads::allergies());
    ASSERT_TRUE(allergies);
    const auto cashew =
        std::find_if(allergies->begin(), allergies->end(),
                     [](const AllergyEntry& a) { return a.substance == u"Cashew nuts"_s; });
    ASSERT_NE(cashew, allergies->end());
    EXPECT_TRUE(cashew->external);
    EXPECT_EQ(cashew->id, platform::externalId(u"AllergyIntolerance"_s, u"example"_s));
    const auto diseases = syncWait(PlatformReads::diseases());
    ASSERT_TRUE(diseases);
    EXPECT_TRUE(std::any_of(diseases->begin(), diseases->end(), [](const DiseaseEntry& d) {
        return d.external && d.name == u"Asthma"_s;
    }));
}

// The demo runs on a clone alone, so the seed keeps its own copies: the
// same resources, only the wording of a format's name put in our words.
TEST(StandinPlatformSeed, KeepsTheSharedSearchsetsResources) {
    const QDir seed(
        QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR")).filePath(u"tools/standin/seed/fhir"_s));
    const QDir shared(zivazivu::testing::fixturePath(u"fhir/r4/searchset"));
    const QStringList names = shared.entryList({u"searchset-*.json"_s}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    const auto resources = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const boost::json::value bundle = boost::json::parse(file.readAll().toStdString());
        std::vector<std::string> ids;
        for (const boost::json::value& entry : bundle.at("entry").as_array()) {
            const boost::json::object& resource = entry.at("resource").as_object();
            ids.push_back(std::string(resource.at("resourceType").as_string()) + '/' +
                          std::string(resource.at("id").as_string()));
        }
        return ids;
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(resources(seed.filePath(name)), resources(shared.filePath(name)));
    }
}

TEST_F(StandinPlatformTest, AnotherAccountsPersonGetsNoPlatformHandle) {
    MacOsRestAuth::store(3600, demoToken("demo2@zivazivu.test"));
    EXPECT_FALSE(syncWait(PlatformReads::medications(103)));
}

} // namespace
