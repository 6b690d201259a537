// The wellbeing check-in's vocabulary: three dimensions, 25 fixed states,
// the six older mood words, and the "dim:"/"int:" tags a note carries.
// Labels are read from the current catalogue on every call.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu {

struct MoodEntry;

// In this order: the picker slides and the switch places its thumb by it.
enum class WellbeingDimension { emotional, psihic, fizic };

namespace WellbeingDimensions {
inline constexpr WellbeingDimension all[] = {WellbeingDimension::emotional,
                                             WellbeingDimension::psihic, WellbeingDimension::fizic};
// The name written into a "dim:" tag.
QString name(WellbeingDimension dimension);
// Exact, case-sensitive match of a name.
std::optional<WellbeingDimension> fromTag(const QString& text);
QString label(WellbeingDimension dimension);
QString hint(WellbeingDimension dimension);
// Opaque 0xRRGGBB.
unsigned accentRgb(WellbeingDimension dimension);
// The Material Icons code point of its icon.
char32_t icon(WellbeingDimension dimension);
} // namespace WellbeingDimensions

struct WellbeingItem {
    QString key;
    QString label;
    QString emoji;
    char32_t icon = 0; // Lucide code point
    WellbeingDimension dimension = WellbeingDimension::emotional;
    int score = 0;
};

inline constexpr char32_t kDefaultMoodIcon = 0xF4E0;

// The 25 items, in catalogue order, with labels of the language in force.
std::vector<WellbeingItem> kWellbeingItems();
std::optional<WellbeingItem> wellbeingItemFor(const QString& key);
std::vector<WellbeingItem> wellbeingItemsFor(WellbeingDimension dimension);
// Every Lucide code point the catalogue and the older words use.
std::vector<char32_t> wellbeingIcons();

// "dim:<name>", then "int:<n>" when an intensity is given.
QStringList wellbeingTags(WellbeingDimension dimension, std::optional<int> intensity);
// The first "dim:" tag decides, even when it names no dimension; without
// one, the dimension of the note's catalogue item.
std::optional<WellbeingDimension> dimensionOf(const MoodEntry& entry);
// The first "int:" tag decides; the item's score is never an intensity.
std::optional<int> intensityOf(const MoodEntry& entry);
QStringList userTagsOf(const MoodEntry& entry);

struct MoodDescription {
    QString label;
    char32_t icon = kDefaultMoodIcon;
    std::optional<WellbeingDimension> dimension;
    std::optional<int> intensity;

    // "Calm · emotional · 4/5"; the parts that are there.
    QString line() const;
};

MoodDescription describeMood(const MoodEntry& entry);

// 1 a little … 4 a lot; anything else (5, or a stray stored value) very much.
QString intensityLabel(int n);
QString intensityLabelCap(int n);

} // namespace zivazivu
