// The change signal's document read from the database's typed fields.
#include "core/sync/document_fields.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// Parsing throws on malformed JSON, and as_object throws when the top value is no object, so a
// mistyped sample fails its test.
boost::json::object object(const char* json) {
    return boost::json::parse(json).as_object();
}

TEST(DocumentFields, TypedFieldsBecomePlainValues) {
    // Whole numbers arrive as text and become numbers: "42" gives 42. A value that cannot be read,
    // such as "4x" or a wrapper with two members, becomes null but keeps its key. The comparison
    // is on serialized text, so the order of the fields counts too.
    const boost::json::object plain = plainDocumentFields(object(
        R"({"name":"x","fields":{"rev":{"integerValue":"42"},"client_id":{"stringValue":"c"},)"
        R"("gone":{"nullValue":null},"bad":{"integerValue":"4x"},"odd":{"a":1,"b":2}}})"));
    EXPECT_EQ(boost::json::serialize(plain),
              R"({"rev":42,"client_id":"c","gone":null,"bad":null,"odd":null})");
    EXPECT_TRUE(plainDocumentFields(object(R"({"fields":[1]})")).empty());
}

TEST(DocumentFields, TheRevisionIsAWholeNumberInRangeOrNone) {
    // Fractions are cut off, so 2.9 gives 2. A qint64 ends near 9.22e18, so 9.3e18 and the largest
    // unsigned 64-bit number are out of range and give 0, the same answer as for text, null or a
    // missing field.
    const struct {
        const char* fields;
        qint64 rev;
    } cases[] = {
        {R"({"rev":7})", 7},
        {R"({"rev":-3})", -3},
        {R"({"rev":2.9})", 2},
        {R"({"rev":1e300})", 0},
        {R"({"rev":-1e300})", 0},
        {R"({"rev":9.3e18})", 0},
        {R"({"rev":18446744073709551615})", 0},
        {R"({"rev":"7"})", 0},
        {R"({"rev":null})", 0},
        {R"({})", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(markerRevision(object(c.fields)), c.rev) << c.fields;
}

TEST(DocumentFields, MarkerTextsAreTextsOnly) {
    const boost::json::object fields = object(R"({"client_id":"țară","domain":5})");
    EXPECT_EQ(markerText(fields, "client_id"), QStringLiteral("țară"));
    // A number is not turned into text; it reads like a missing field.
    EXPECT_EQ(markerText(fields, "domain"), std::nullopt);
    EXPECT_EQ(markerText(fields, "missing"), std::nullopt);
}

} // namespace
