/*
 * Checks how single fields are read from a JSON object: which values are converted, which give
 * none and which raise TypeFailure. The tests parse a small object and then apply one family of
 * readers to its keys, so accepted and refused values stand side by side. Null and a missing key
 * are tested apart from wrong types, since the optional readers forgive null but not a wrong type.
 */
#include "models/json_fields.h"

#include <gtest/gtest.h>

namespace json = zivazivu::json;
using zivazivu::TypeFailure;

namespace {

// The text must hold an object at the top level; as_object() throws for other values.
json::Object parse(const char* text) {
    return boost::json::parse(text).as_object();
}

} // namespace

// The fraction is cut off toward zero, so -2.9 gives -2 and not -3. 1e300 does not fit an integer
// and is refused instead of clamped. A text of digits is no number here.
TEST(JsonFields, IntegerTruncatesNumbersAndRefusesEverythingElse) {
    const auto o = parse(R"({"a": 7, "b": -2.9, "c": "7", "d": null, "e": 1e300})");
    EXPECT_EQ(json::integer(o, "a"), 7);
    EXPECT_EQ(json::integer(o, "b"), -2);
    EXPECT_THROW(json::integer(o, "c"), TypeFailure);
    EXPECT_THROW(json::integer(o, "d"), TypeFailure);
    EXPECT_THROW(json::integer(o, "missing"), TypeFailure);
    EXPECT_THROW(json::integer(o, "e"), TypeFailure);
    EXPECT_EQ(json::optionalInteger(o, "d"), std::nullopt);
    EXPECT_EQ(json::optionalInteger(o, "b"), -2);
    EXPECT_THROW(json::optionalInteger(o, "c"), TypeFailure);
}

TEST(JsonFields, RealsAndStringsFollowTheirRules) {
    const auto o = parse(R"({"i": 5, "r": 2.5, "s": " x ", "blank": "  ", "n": null, "t": true})");
    EXPECT_EQ(json::optionalReal(o, "i"), 5.0);
    EXPECT_EQ(json::optionalReal(o, "r"), 2.5);
    EXPECT_THROW(json::optionalReal(o, "s"), TypeFailure);
    EXPECT_EQ(json::string(o, "s"), " x ");
    EXPECT_THROW(json::string(o, "n"), TypeFailure);
    EXPECT_THROW(json::string(o, "i"), TypeFailure);
    EXPECT_EQ(json::optionalString(o, "n"), std::nullopt);
    EXPECT_THROW(json::optionalString(o, "t"), TypeFailure);
    // Blank text counts as none, but text with content comes back with its outer spaces: " x " is
    // not trimmed.
    EXPECT_EQ(json::nonBlankString(o, "blank"), std::nullopt);
    EXPECT_EQ(json::nonBlankString(o, "s"), " x ");
    EXPECT_THROW(json::nonBlankString(o, "i"), TypeFailure);
}

TEST(JsonFields, TextFormTurnsAnyValueIntoText) {
    const auto o = parse(R"({"i": 5, "r": 2.5, "t": true, "s": "x", "a": [1, "b"], "n": null})");
    EXPECT_EQ(json::text(o, "i"), "5");
    EXPECT_EQ(json::text(o, "r"), "2.5");
    EXPECT_EQ(json::text(o, "t"), "true");
    EXPECT_EQ(json::text(o, "s"), "x");
    // A list becomes compact JSON with its inner quotes kept, while a plain string comes out
    // without quotes. Null gives none, and the fallback stands in for the missing key.
    EXPECT_EQ(json::text(o, "a"), R"([1,"b"])");
    EXPECT_EQ(json::text(o, "n"), std::nullopt);
    EXPECT_EQ(json::text(o, "missing", QStringLiteral("self")), "self");
}

// Other values and a missing key read as false without a failure, so 1 and "true" do not switch a
// flag on.
TEST(JsonFields, FlagIsTrueOnlyForTheLiteralTrue) {
    const auto o = parse(R"({"yes": true, "no": false, "one": 1, "text": "true"})");
    EXPECT_TRUE(json::flag(o, "yes"));
    EXPECT_FALSE(json::flag(o, "no"));
    EXPECT_FALSE(json::flag(o, "one"));
    EXPECT_FALSE(json::flag(o, "text"));
    EXPECT_FALSE(json::flag(o, "missing"));
}

// The mode concerns the elements only. Skip keeps the two objects out of four elements and Fail
// refuses the same list. Null or a missing key is an empty list even with Fail, and an object in
// place of the list is refused even with Skip.
TEST(JsonFields, ListsSkipOrRefuseNonObjects) {
    const auto o = parse(R"({"l": [1, {"a": 1}, "x", {"b": 2}], "n": null, "o": {}})");
    EXPECT_EQ(json::objects(o, "l", json::NonObjects::Skip).size(), 2u);
    EXPECT_THROW(json::objects(o, "l", json::NonObjects::Fail), TypeFailure);
    EXPECT_TRUE(json::objects(o, "n", json::NonObjects::Fail).empty());
    EXPECT_TRUE(json::objects(o, "missing", json::NonObjects::Fail).empty());
    EXPECT_THROW(json::objects(o, "o", json::NonObjects::Skip), TypeFailure);
}
