// The summary the stand-in exports, saved as the export screen saves it,
// passes the published FHIR R4 JSON schema.
#include "models/json_indent.h"
#include "services/export_api.h"
#include "services/shares_api.h"
#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

using ExportSchemaPeer = StandinRoundTrip;

// What an import adds travels on in the summary too: an allergy's
// criticality, reaction and statuses, a result's time with its zone.
const char* const kImported = R"({"resourceType":"Bundle","type":"collection","entry":[
  {"resource":{"resourceType":"AllergyIntolerance","type":"allergy","category":["food"],
    "criticality":"high","clinicalStatus":{"coding":[{"code":"inactive"}]},
    "verificationStatus":{"coding":[{"code":"unconfirmed"}]},"code":{"text":"Caju"},
    "onsetDateTime":"2004","reaction":[{"manifestation":[{"text":"Urticarie"}],"severity":"moderate"}]}},
  {"resource":{"resourceType":"Observation","status":"final",
    "category":[{"coding":[{"code":"laboratory"}]}],
    "code":{"coding":[{"system":"http://loinc.org","code":"17856-6"}],"text":"HbA1c"},
    "effectiveDateTime":"2024-03-05T09:00:00+02:00",
    "valueQuantity":{"value":7.5,"unit":"%"},"referenceRange":[{"low":{"value":4}}]}}]})";

TEST_F(ExportSchemaPeer, TheSavedJsonPassesTheFhirSchema) {
    const boost::json::object bundle = boost::json::parse(kImported).as_object();
    syncWait(ImportApi::apply(bundle, {1, 2}));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zivazivu-ips.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(indentJson(syncWait(ExportApi::ips()).text));
    file.close();
    QProcess node;
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStringLiteral("node"), {qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR") +
                                            QStringLiteral("/tools/fhir/validate_fhir_json.mjs"),
                                        path});
    ASSERT_TRUE(node.waitForFinished(60000));
    EXPECT_EQ(node.exitCode(), 0) << node.readAll().toStdString();
}

} // namespace
} // namespace zivazivu::testing
