/*
 * Checks the request that fetches the summary and the re-indenting of its JSON. The fixture
 * answers a method and path with a prepared body, and the resulting IpsDocument carries both the
 * parsed bundle and the server's raw text. indentJson works on that text rather than on the parsed
 * bundle, so the spelling of numbers survives.
 */
#include "services/export_api.h"

#include "models/json_indent.h"
#include "models/read_failure.h"
#include "services/app_server_fixture.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::discard;
using zivazivu::testing::syncWait;

namespace {

using ExportApiTest = zivazivu::testing::AppServerTest;

TEST_F(ExportApiTest, TheSummaryIsAskedForWithALanguageOnlyWhenOneIsGiven) {
    expectRequests({
        {"no language", [] { return discard(ExportApi::ips()); }, "GET", "/export/ips", "", "",
         R"({"resourceType":"Bundle"})"},
        {"a language", [] { return discard(ExportApi::ips(QStringLiteral("en"))); }, "GET",
         "/export/ips", "lang=en", "", R"({"resourceType":"Bundle"})"},
    });
}

TEST_F(ExportApiTest, TheSavedJsonIsTheServersTextReindented) {
    // Values that would change if they passed through parsed numbers: 12345678901234567890 is
    // beyond a signed 64-bit integer, and 1.50 would come back as 1.5. The string "a, b: {c}"
    // holds punctuation that must not cause line breaks.
    const char* sent =
        R"({"resourceType":"Bundle","type":"document","total":12345678901234567890,)"
        R"("entry":[{"resource":{"value":1.50,"z":"a, b: {c}","empty":{},"list":[]}},)"
        R"({"resource":{"note":"quote \" and \\ stay"}}],"a":true})";
    answer("GET", "/export/ips", sent);
    const IpsDocument document = syncWait(ExportApi::ips());
    EXPECT_EQ(document.bundle.at("type"), "document");
    const QByteArray expected = R"({
  "resourceType": "Bundle",
  "type": "document",
  "total": 12345678901234567890,
  "entry": [
    {
      "resource": {
        "value": 1.50,
        "z": "a, b: {c}",
        "empty": {},
        "list": []
      }
    },
    {
      "resource": {
        "note": "quote \" and \\ stay"
      }
    }
  ],
  "a": true
})";
    EXPECT_EQ(indentJson(document.text), expected);
}

TEST_F(ExportApiTest, ReindentingDropsTheServersOwnLayout) {
    EXPECT_EQ(indentJson("{ \"a\" :\n [ 1 ,2 ] ,\"b\": { } }"),
              QByteArray("{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}"));
}

TEST_F(ExportApiTest, AnAnswerThatIsNotAnObjectFails) {
    // Valid JSON, but an array at the top cannot become the bundle object.
    answer("GET", "/export/ips", "[1,2]");
    EXPECT_THROW(syncWait(ExportApi::ips()), TypeFailure);
}

} // namespace
