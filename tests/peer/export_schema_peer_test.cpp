// The summary the stand-in exports, saved as the export screen saves it,
// passes the published FHIR R4 JSON schema.
#include "models/json_indent.h"
#include "services/export_api.h"
#include "services/standin_round_trip_fixture.h"
#include "support/sync_wait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zivazivu::testing {
namespace {

using ExportSchemaPeer = StandinRoundTrip;

TEST_F(ExportSchemaPeer, TheSavedJsonPassesTheFhirSchema) {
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
