#include "standin_fixture.h"

#include "standin/seed_loader.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace zivazivu::standin;
using zivazivu::testing::StandinTest;
namespace json = boost::json;

namespace {

// The accounts are checked by position, so their order in the seed matters as well as their
// contents.
TEST_F(StandinTest, SeedsTheDemoFamilyAccounts) {
    const json::value* accounts = standin.store().find("accounts");
    ASSERT_TRUE(accounts && accounts->is_array());
    ASSERT_EQ(accounts->as_array().size(), 3u);
    const json::value& main = accounts->as_array()[0];
    EXPECT_EQ(main.at("email"), "demo@zivazivu.test");
    EXPECT_EQ(main.at("display_name"), "Ana Popescu");
    EXPECT_EQ(accounts->as_array()[1].at("email"), "demo2@zivazivu.test");
    EXPECT_EQ(accounts->as_array()[1].at("display_name"), "Mihai Ionescu");
    EXPECT_EQ(accounts->as_array()[2].at("email"), "demo3@zivazivu.test");
    EXPECT_EQ(accounts->as_array()[2].at("display_name"), "Ioana Marin");
    for (const json::value& account : accounts->as_array())
        EXPECT_GE(account.at("password").as_string().size(), 6u)
            << "the identity emulator refuses short passwords";
    // find() gives a null pointer for a name the store does not hold.
    EXPECT_EQ(standin.store().find("live_sync"), nullptr);
}

// Every case loads a.json and then b.json; c.json is read only when b.json includes it. The file
// field names the file the error must point to. It is empty for the missing anchor, where no
// single file is at fault, and the check then looks for the folder's path.
TEST(StandinStore, RefusesSeedsItCannotUseWithTheFileAndTheReason) {
    struct Case {
        const char* name;
        QList<std::pair<QString, QByteArray>> files;
        const char* file;
        const char* error;
    };
    // The same day is passed to loadSeed() below, so no date moves and the errors quote the dates
    // as written.
    const QByteArray anchor = R"({"anchor_day":"2026-12-14"})";
    // A misspelt name such as "vitalz" is refused and not ignored, because otherwise its data
    // would silently be absent. A value given twice is an error even when both are equal, and the
    // message names both files.
    const Case cases[] = {
        {"missing file", {{"a.json", anchor}}, "b.json", "cannot be read"},
        {"not JSON", {{"a.json", anchor}, {"b.json", "{oops"}}, "b.json", "is not JSON"},
        {"not an object",
         {{"a.json", anchor}, {"b.json", "[1]"}},
         "b.json",
         "is not a JSON object"},
        {"unknown collection",
         {{"a.json", anchor}, {"b.json", R"({"vitalz":{}})"}},
         "b.json",
         "unknown collection \"vitalz\""},
        {"unknown list of a record",
         {{"a.json", anchor}, {"b.json", R"({"record":{"101":{"medicatons":[]}}})"}},
         "b.json",
         "record.101.medicatons: unknown list"},
        {"repeated value",
         {{"a.json", R"({"anchor_day":"2026-12-14","vitals":{"101":[]}})"},
          {"b.json", R"({"vitals":{"101":[]}})"}},
         "b.json",
         "repeats vitals.101 of a.json"},
        {"date that does not read",
         {{"a.json", anchor},
          {"b.json", R"({"bmi":{"101":[{"created_at":"2026-02-30T08:00:00"}]}})"}},
         "b.json",
         "bmi.101[0].created_at: \"2026-02-30T08:00:00\" is not a date"},
        {"time that does not read",
         {{"a.json", anchor}, {"b.json", R"({"sleep":{"101":[{"end_at":"2026-12-01T25:10"}]}})"}},
         "b.json",
         "is not a time of day"},
        {"no anchor", {{"a.json", R"({"vitals":{}})"}, {"b.json", "{}"}}, "", "anchor_day"},
        {"anchor that does not read",
         {{"a.json", R"({"anchor_day":"14.12.2026"})"}, {"b.json", "{}"}},
         "a.json",
         "anchor_day: not a day"},
        {"include outside the folder",
         {{"a.json", anchor}, {"b.json", R"({"platform":{"x":{"$include":"../a.json"}}})"}},
         "b.json",
         "is not a file of the seed folder"},
        {"bundle entries outside a list",
         {{"a.json", anchor}, {"b.json", R"({"platform":{"x":{"$include_entries":"c.json"}}})"}},
         "b.json",
         "platform.x: the entries of a bundle stand only in a list"},
        {"bundle entries of no bundle",
         {{"a.json", anchor},
          {"b.json", R"({"platform":{"x":[{"$include_entries":"c.json"}]}})"},
          {"c.json", R"({"resourceType":"Patient"})"}},
         "b.json",
         "platform.x[0]: the included file is no bundle with entries"},
        {"bundle entry without a resource",
         {{"a.json", anchor},
          {"b.json", R"({"platform":{"x":[{"$include_entries":"c.json"}]}})"},
          {"c.json", R"({"entry":[{"fullUrl":"urn:x"}]})"}},
         "b.json",
         "an entry of the included bundle has no resource"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the files of one from being found by the next; it is
        // deleted at the end of the round.
        QTemporaryDir dir;
        for (const auto& [name, contents] : c.files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The file is closed at the end of this round of the loop, so its contents are on disk
            // before loadSeed() reads them.
            file.write(contents);
        }
        try {
            loadSeed(dir.path(), {QStringLiteral("a.json"), QStringLiteral("b.json")},
                     QDate(2026, 12, 14));
            ADD_FAILURE() << "the seed was accepted";
        } catch (const SeedError& error) {
            // Only parts of the message are compared, since it also holds the path of the
            // temporary folder, which differs on each run.
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.error));
            EXPECT_THAT(error.what(),
                        ::testing::HasSubstr(QDir(dir.path()).filePath(c.file).toStdString()));
        }
    }
}

// From 2026-12-14 to 2027-01-04 is 21 days, and every date moves by that much: 2026-12-10 becomes
// 2026-12-31 and 2026-12-13 becomes 2027-01-03. A time of day and its offset stay as they are.
// Fields beside an include win over the included ones, so "published" gives way to "x". The
// entries of a bundle take the place of their marker in the list, and each gets the subject "P",
// whether or not it had one.
TEST(StandinStore, MergesTheSeedFilesAndMovesTheirDatesToTheDay) {
    QTemporaryDir dir;
    for (
        const auto& [name, contents] :
        {std::pair{
             "a.json",
             R"({"anchor_day":"2026-12-14","record":{"101":{"labs":[{"id":7,"measured_at":"2026-12-10"}]}}})"},
         std::pair{
             "b.json",
             R"({"record":{"102":{"labs":[]}},"platform":{"p":{"$include":"fhir/r.json","id":"x"},)"
             R"("q":[{"id":"own"},{"$include_entries":"fhir/s.json","subject":"P"}]}})"},
         std::pair{"fhir/r.json",
                   R"({"id":"published","effectiveDateTime":"2026-12-14T08:30:00+02:00"})"},
         std::pair{
             "fhir/s.json",
             R"({"resourceType":"Bundle","entry":[{"fullUrl":"urn:a","resource":)"
             R"({"id":"a","subject":"X","recordedDate":"2026-12-13"}},{"resource":{"id":"b"}}]})"}}) {
        // QFile does not create folders, so this one must exist before the files in it are opened;
        // repeating the call does no harm.
        QDir(dir.path()).mkpath(QStringLiteral("fhir"));
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    const Seed seed = loadSeed(dir.path(), {QStringLiteral("a.json"), QStringLiteral("b.json")},
                               QDate(2027, 1, 4));

    // The seed keeps the anchor as written in the file, not the day it was moved to.
    EXPECT_EQ(seed.anchorDay, QDate(2026, 12, 14));
    EXPECT_EQ(json::serialize(*seed.store.find("record")),
              R"({"101":{"labs":[{"id":7,"measured_at":"2026-12-31"}]},"102":{"labs":[]}})");
    EXPECT_EQ(json::serialize(*seed.store.find("platform")),
              R"({"p":{"id":"x","effectiveDateTime":"2027-01-04T08:30:00+02:00"},)"
              R"("q":[{"id":"own"},{"id":"a","subject":"P","recordedDate":"2027-01-03"},)"
              R"({"id":"b","subject":"P"}]})");
    // The anchor steers the loading and must not end up in the store as a collection.
    EXPECT_EQ(seed.store.find("anchor_day"), nullptr);
    // Ids are kept as JSON text, so the number 7 is "7" while the string x includes its quotes.
    // The ids of included files count too.
    EXPECT_TRUE(seed.ids.contains("7") && seed.ids.contains(R"("x")"));
    EXPECT_TRUE(seed.ids.contains(R"("a")") && seed.ids.contains(R"("b")"));
    EXPECT_EQ(seed.fingerprint.size(), 64);
}

} // namespace
