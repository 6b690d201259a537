/*
 * Checks the table of wellbeing items, how a mood note's key and tags become a label, icon,
 * dimension and intensity, and how the note is mirrored into the calendar. Several tests build a
 * MoodEntry with the note helper and pass it to describeMood or CalendarScheduledEvent::fromMood.
 * The expected labels depend on the current locale, which the fixture sets to British English
 * before each test body runs.
 */
#include "models/calendar_event.h"
#include "models/mood_entry.h"
#include "models/wellbeing.h"

#include "l10n/current_locale_guard.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// The id and the creation time are fixed because the calendar test compares against them. The key
// is decoded as UTF-8 and may be one that no table knows.
MoodEntry note(const char* mood, QStringList tags = {}) {
    MoodEntry entry;
    entry.id = 7;
    entry.mood = QString::fromUtf8(mood);
    entry.tags = std::move(tags);
    entry.createdAt = QDateTime(QDate(2026, 3, 29), QTime(9, 15), Qt::LocalTime);
    return entry;
}

class Wellbeing : public zivazivu::testing::CurrentLocaleTest {
protected:
    // A new fixture object is made for each test, so the switch to Romanian in one test cannot
    // change the labels another one expects.
    Wellbeing() { CurrentLocale::set(u"en"_qs, u"GB"_qs); }
};

TEST_F(Wellbeing, HoldsTwentyFiveItemsInThreeDimensionsWithTheirExactKeysScoresAndEmoji) {
    const std::vector<WellbeingItem> items = kWellbeingItems();
    ASSERT_EQ(items.size(), 25u);
    // The three counts add up to the total, 8 + 8 + 9 = 25. Adding an item means changing its
    // dimension's count and the total together.
    EXPECT_EQ(wellbeingItemsFor(WellbeingDimension::emotional).size(), 8u);
    EXPECT_EQ(wellbeingItemsFor(WellbeingDimension::psihic).size(), 8u);
    EXPECT_EQ(wellbeingItemsFor(WellbeingDimension::fizic).size(), 9u);
    EXPECT_EQ(items.front().key, "calm");
    EXPECT_EQ(items.back().key, "dorm_prost");
    struct Case {
        const char* key;
        int score;
        // Some of these end in U+FE0F, the selector for the emoji form. It is hard to see in an
        // editor, yet the comparison fails without it.
        const char16_t* emoji;
        char32_t icon;
    };
    const Case cases[] = {
        {"ceata_mentala", 2, u"\U0001F32B\uFE0F", 0xF231},
        {"odihnit", 4, u"\U0001F324\uFE0F", 0xF50F},
        {"fara_pofta", 2, u"\U0001F37D\uFE0F", 0xF577},
        {"speriat", 1, u"\U0001F628", 0xF10D},
        {"energic", 5, u"\u26A1", 0xF190},
    };
    for (const Case& c : cases) {
        const std::optional<WellbeingItem> item = wellbeingItemFor(QString::fromUtf8(c.key));
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(item) << c.key;
        EXPECT_EQ(item->score, c.score) << c.key;
        EXPECT_EQ(item->emoji, QString::fromUtf16(c.emoji)) << c.key;
        EXPECT_EQ(item->icon, c.icon) << c.key;
    }
    // Keys are matched by case: "calm" is a key, "Calm" is its label.
    EXPECT_FALSE(wellbeingItemFor(u"Calm"_qs));
}

TEST_F(Wellbeing, DescribesNotesFromTheirKeyAndTags) {
    struct Case {
        const char* name;
        MoodEntry entry;
        QString label;
        char32_t icon;
        std::optional<WellbeingDimension> dimension;
        std::optional<int> intensity;
        QString line;
    };
    // A key that no table knows serves as its own label. The line joins the label, dimension and
    // intensity with a middle dot and leaves out what is absent: trist with dim:fizic and int:2
    // gives "Sad · physical · 2/5", and without a dimension epuizat gives "Exhausted · 2/5". A
    // later tag does not make up for an unusable first one, so int:x before int:3 gives no
    // intensity.
    const Case cases[] = {
        {"an older key without tags", note("bine"), u"Good"_qs, 0xF4E0, std::nullopt, std::nullopt,
         u"Good"_qs},
        {"a key in neither table", note("Unknown"), u"Unknown"_qs, 0xF4E0, std::nullopt,
         std::nullopt, u"Unknown"_qs},
        {"the tag wins over the item's dimension", note("trist", {u"dim:fizic"_qs, u"int:2"_qs}),
         u"Sad"_qs, 0xF31D, WellbeingDimension::fizic, 2, u"Sad · physical · 2/5"_qs},
        {"an item without tags takes its own dimension", note("calm"), u"Calm"_qs, 0xF4E0,
         WellbeingDimension::emotional, std::nullopt, u"Calm · emotional"_qs},
        {"the first dim: tag decides, even naming none",
         note("calm", {u"dim:other"_qs, u"dim:psihic"_qs}), u"Calm"_qs, 0xF4E0, std::nullopt,
         std::nullopt, u"Calm"_qs},
        {"the first int: tag decides, even unreadable",
         note("calm", {u"int:x"_qs, u"int:3"_qs, u"dim:emotional"_qs}), u"Calm"_qs, 0xF4E0,
         WellbeingDimension::emotional, std::nullopt, u"Calm · emotional"_qs},
        {"the item's score is never an intensity", note("energic", {u"int:4"_qs}), u"Energetic"_qs,
         0xF190, WellbeingDimension::fizic, 4, u"Energetic · physical · 4/5"_qs},
        {"the seed's older dim:stare names no dimension",
         note("epuizat", {u"dim:stare"_qs, u"int:2"_qs}), u"Exhausted"_qs, 0xF191, std::nullopt, 2,
         u"Exhausted · 2/5"_qs},
    };
    for (const Case& c : cases) {
        const MoodDescription description = describeMood(c.entry);
        EXPECT_EQ(description.label, c.label) << c.name;
        EXPECT_EQ(description.icon, c.icon) << c.name;
        EXPECT_EQ(description.dimension, c.dimension) << c.name;
        EXPECT_EQ(description.intensity, c.intensity) << c.name;
        EXPECT_EQ(description.line(), c.line) << c.name;
    }
}

TEST_F(Wellbeing, ReadsCommaSeparatedTagsOfOlderNotes) {
    // The tags arrive here as one string. It is split at the commas, the pieces are trimmed and
    // the blank one is dropped, so four pieces give three tags.
    const MoodEntry entry = MoodEntry::fromMap({{"id", 1},
                                                {"mood", "trist"},
                                                {"tags", " dim:fizic, ,int:2 ,sport"},
                                                {"created_at", "2026-03-29T07:00:00"}});
    EXPECT_EQ(entry.tags, (QStringList{u"dim:fizic"_qs, u"int:2"_qs, u"sport"_qs}));
    EXPECT_EQ(describeMood(entry).line(), u"Sad · physical · 2/5"_qs);
}

TEST_F(Wellbeing, WritesAndStripsTheTagsOfANote) {
    // Without an intensity no int: tag is written at all, rather than one with an empty value.
    EXPECT_EQ(wellbeingTags(WellbeingDimension::psihic, std::nullopt),
              QStringList{u"dim:psihic"_qs});
    EXPECT_EQ(wellbeingTags(WellbeingDimension::emotional, 5),
              (QStringList{u"dim:emotional"_qs, u"int:5"_qs}));
    // Tags starting with dim: or int: are taken out wherever they stand; the others keep their
    // order.
    EXPECT_EQ(userTagsOf(note("calm", {u"dim:fizic"_qs, u"work"_qs, u"int:2"_qs, u"sport"_qs})),
              (QStringList{u"work"_qs, u"sport"_qs}));
    // Takes the bare name, without the dim: prefix, and matches it by case.
    EXPECT_EQ(WellbeingDimensions::fromTag(u"psihic"_qs), WellbeingDimension::psihic);
    EXPECT_EQ(WellbeingDimensions::fromTag(u"Psihic"_qs), std::nullopt);
}

TEST_F(Wellbeing, NamesEveryIntensityAndCallsAnyOtherValueVeryMuch) {
    // Values outside 1 to 5 get the highest label on both sides of the range, so 0 and -2 read
    // like 6.
    const std::pair<int, const char*> cases[] = {
        {1, "a little"},  {2, "light"},     {3, "moderate"},  {4, "a lot"},
        {5, "very much"}, {0, "very much"}, {6, "very much"}, {-2, "very much"},
    };
    for (const auto& [n, label] : cases)
        EXPECT_EQ(intensityLabel(n), QString::fromUtf8(label)) << n;
    EXPECT_EQ(intensityLabelCap(4), u"A lot"_qs);
}

TEST_F(Wellbeing, LabelsFollowALanguageSwitch) {
    EXPECT_EQ(kWellbeingItems().front().label, u"Calm"_qs);
    EXPECT_EQ(WellbeingDimensions::label(WellbeingDimension::psihic), u"Mental"_qs);
    // The calls below are made anew after the switch, so the labels have to follow the locale in
    // force at the time of the call.
    CurrentLocale::set(u"ro"_qs, u"RO"_qs);
    EXPECT_EQ(kWellbeingItems().front().label, u"Calm"_qs);
    // The first item is called "Calm" in both languages and proves nothing about the switch; the
    // second one does.
    EXPECT_EQ(kWellbeingItems()[1].label, u"Fericit"_qs);
    EXPECT_EQ(describeMood(note("bine")).label, u"Bine"_qs);
    EXPECT_EQ(WellbeingDimensions::label(WellbeingDimension::psihic), u"Psihic"_qs);
}

TEST_F(Wellbeing, AMoodNoteShowsInTheCalendarAsAHalfHourMirror) {
    MoodEntry entry = note("anxios", {u"dim:emotional"_qs, u"int:4"_qs});
    entry.note = u"înainte de ședință"_qs;
    // The event takes its id, times and notes from the entry, and its title is the same line that
    // describeMood builds.
    const CalendarScheduledEvent event = CalendarScheduledEvent::fromMood(entry);
    EXPECT_EQ(event.id, 7);
    EXPECT_EQ(event.userId, 0);
    EXPECT_EQ(event.title, u"Anxious · emotional · 4/5"_qs);
    EXPECT_EQ(event.category, EventCategory::mood);
    EXPECT_EQ(event.startTime, entry.createdAt);
    // 1800 seconds: a note of 09:15 fills the calendar until 09:45.
    EXPECT_EQ(event.endTime, entry.createdAt.addSecs(1800));
    EXPECT_EQ(event.createdAt, entry.createdAt);
    EXPECT_EQ(event.updatedAt, entry.createdAt);
    EXPECT_EQ(event.notes, entry.note);
    EXPECT_TRUE(event.isMoodMirror());
    EXPECT_TRUE(event.isReadOnly());
    EXPECT_FALSE(event.isConfirmed);
    EXPECT_FALSE(event.reminderMinutes);
    EXPECT_TRUE(event.conditionIds.empty());
}

} // namespace
