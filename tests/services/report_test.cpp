// The report models' JSON form and the reading of older plain-text reports.
#include "models/read_failure.h"
#include "models/report.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// The sections are read from the text after the row of equals signs, so the tests put this in
// front of their own lines.
const QString kPreface = QStringLiteral("RAPORT MEDICAL\nAna Popescu\n==========\n");

// The same kind of heading and item that makes a section in the next test gives nothing here,
// because no row of equals signs closes a preface.
TEST(ReportFromText, WithoutAPrefaceEndGivesNoSections) {
    EXPECT_TRUE(
        ReportData::fromText(QStringLiteral("SIMPTOME\n- 3 mar 2025: Migrenă")).sections.empty());
}

// The first line splits into the date before the colon, the title, the 7 of "7/10" and the note
// after the dash. It ends in \r\n, and the carriage return must not stay on the note. The second
// line has no intensity or note, and both stay unset instead of becoming 0 or an empty text.
TEST(ReportFromText, ReadsSymptomLinesWithAndWithoutIntensity) {
    const ReportData data = ReportData::fromText(
        kPreface +
        QStringLiteral("SIMPTOME\n- 3 mar 2025: Migrenă · intensitate 7/10 — după somn\r\n"
                       "- 4 mar 2025: Migrenă\n"));
    ASSERT_EQ(data.sections.size(), 1u);
    const ReportSection& section = data.sections[0];
    EXPECT_EQ(section.key, "simptome");
    EXPECT_EQ(section.title, "Simptome");
    ASSERT_EQ(section.items.size(), 2u);
    EXPECT_EQ(section.items[0].title, "Migrenă");
    EXPECT_EQ(section.items[0].date, QStringLiteral("3 mar 2025"));
    EXPECT_EQ(section.items[0].severity, 7);
    EXPECT_EQ(section.items[0].note, QStringLiteral("după somn"));
    EXPECT_EQ(section.items[1].severity, std::nullopt);
    EXPECT_EQ(section.items[1].note, std::nullopt);
}

TEST(ReportFromText, SplitsDatedTailsOutsideTheUndatedSections) {
    const ReportData data = ReportData::fromText(
        kPreface + QStringLiteral("DOCUMENTE\n- Hemoleucogramă (Analize) — 12 feb 2025\n"
                                  "- Scrisoare medicală — \n"
                                  "PARAMETRI VITALI\n- 1 mar 2025: puls 72 bpm · TA 120/80\n"));
    ASSERT_EQ(data.sections.size(), 2u);
    // The part after the dash becomes the date, while the brackets stay in the title. The next
    // item has nothing after its dash, so it gets no date and keeps the dash.
    EXPECT_EQ(data.sections[0].items[0].title, "Hemoleucogramă (Analize)");
    EXPECT_EQ(data.sections[0].items[0].date, QStringLiteral("12 feb 2025"));
    EXPECT_EQ(data.sections[0].items[1].title, "Scrisoare medicală —");
    EXPECT_EQ(data.sections[0].items[1].date, std::nullopt);
    // This heading has a key of its own, not its lower-case text. Its items are not split either:
    // the line stays whole although it begins with a date.
    EXPECT_EQ(data.sections[1].key, "parametri");
    EXPECT_EQ(data.sections[1].title, "Parametri vitali");
    EXPECT_EQ(data.sections[1].items[0].title, "1 mar 2025: puls 72 bpm · TA 120/80");
}

// The stray item stands before any heading and opens no section. The sentence under DOCUMENTE
// becomes its empty text because no item came with it, whereas "Nimic altceva" follows an item and
// does not. Only the first row of equals signs ends the preface; the later one is read as a
// heading and makes the third section.
TEST(ReportFromText, KeepsTheEmptyTextOnlyOfSectionsWithoutItems) {
    const ReportData data = ReportData::fromText(
        kPreface + QStringLiteral("- stray item\nDOCUMENTE\nNiciun document în această perioadă.\n"
                                  "  FAMILY HISTORY  \n- Elena — 2010\nNimic altceva\n=====\n"));
    ASSERT_EQ(data.sections.size(), 3u);
    EXPECT_EQ(data.sections[0].emptyText, QStringLiteral("Niciun document în această perioadă."));
    EXPECT_EQ(data.sections[1].key, "family history");
    EXPECT_EQ(data.sections[1].title, "Family history");
    EXPECT_EQ(data.sections[1].emptyText, std::nullopt);
    EXPECT_EQ(data.sections[2].key, "=====");
}

TEST(ReportPerson, TakesInitialsOfTheFirstAndLastWords) {
    const auto initials = [](const char* name) {
        ReportPerson person;
        person.name = QString::fromUtf8(name);
        return person.initials();
    };
    EXPECT_EQ(initials("  red  green   blue "), "RB");
    EXPECT_EQ(initials("red"), "R");
    EXPECT_EQ(initials("   "), "?");
    // This letter takes two UTF-16 units in a QString, so taking one QChar would leave half a
    // character.
    EXPECT_EQ(initials("𝒜na Pop"), QString::fromUtf8("𝒜P"));
}

// Each field falls back by itself: the number 7 becomes the text "7", a missing format becomes
// "text", data that is no object is left unset, and 101.0 passes as the whole number 101. An
// unreadable time still gives a valid one.
TEST(ReportRecord, ReadsStoredRecordsWithTheirFallbacks) {
    const ReportRecord record = ReportRecord::fromJson(
        boost::json::parse(R"({"id":7,"generated_at":"ieri","data":"text","profile_id":101.0,)"
                           R"("included_labels":["Simptome",3]})")
            .as_object());
    EXPECT_EQ(record.id, "7");
    EXPECT_EQ(record.format, "text");
    EXPECT_FALSE(record.data);
    EXPECT_EQ(record.profileId, 101);
    EXPECT_EQ(record.includedLabels,
              QStringList({QStringLiteral("Simptome"), QStringLiteral("3")}));
    EXPECT_TRUE(record.generatedAt.isValid());
    // Labels that are no array have no fallback and fail the record.
    EXPECT_THROW(
        ReportRecord::fromJson(boost::json::parse(R"({"included_labels":"x"})").as_object()),
        TypeFailure);
}

TEST(ReportRecord, WritesWhatItReadsBack) {
    // Compared as serialized text, so the keys stand in the order toJson writes them. The id is
    // text because a numeric one would come back as a string.
    const auto stored = boost::json::parse(
        R"({"id":"r1","generated_at":"2025-03-01T10:30:00.000","period_label":"Martie",)"
        R"("included_labels":["Simptome"],"content":"text","format":"pdf",)"
        R"("data":{"person":{"name":"Ana Popescu","age":37,"is_primary":true,"colors":[1]},)"
        R"("sections":[{"key":"simptome","title":"Simptome","items":[{"title":"Migrenă",)"
        R"("severity":7,"active":true,"metrics":[{"label":"a","value":"b"}]}]}]},"profile_id":101})");
    EXPECT_EQ(boost::json::serialize(ReportRecord::fromJson(stored.as_object()).toJson()),
              boost::json::serialize(stored));
    EXPECT_THROW(ReportItem::fromJson(boost::json::parse(R"({"active":1})").as_object()),
                 TypeFailure);
}

} // namespace
