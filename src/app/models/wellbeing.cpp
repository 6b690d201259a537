/*
 * Holds the fixed tables of check-in states, older mood words and dimensions, and translates
 * between them and stored mood entries. The tables store pointers to catalogue methods instead of
 * texts, so a label is looked up in the current language when it is asked for. On the way out,
 * wellbeingTags packs a dimension and an intensity into prefixed tags; on the way back,
 * dimensionOf and intensityOf unpack them, and userTagsOf returns the rest. describeMood joins
 * both sides into a label, an icon, a dimension and an intensity, which MoodDescription::line
 * turns into display text.
 */
#include "models/wellbeing.h"

#include "l10n/letter_case.h"
#include "l10n/t.h"
#include "models/mood_entry.h"

#include <array>

namespace zivazivu {

namespace {

using Label = QString (AppLocalizations::*)() const;
using D = WellbeingDimension;

// One state of the catalogue. The key is what entry.mood is compared with, so changing one makes
// entries stored under the old key unrecognised.
struct ItemRow {
    const char* key;
    Label label;
    const char16_t* emoji;
    char32_t icon;
    D dimension;
    int score;
};

// The emoji of items 12, 18 and 24 carry U+FE0F; notes rely on the exact text.
const std::array<ItemRow, 25> kItems{{
    {"calm", &AppLocalizations::wcCalm, u"😌", 0xF4E0, D::emotional, 5},
    {"fericit", &AppLocalizations::wcFericit, u"😄", 0xF386, D::emotional, 5},
    {"recunoscator", &AppLocalizations::wcRecunoscator, u"🥰", 0xF356, D::emotional, 5},
    {"trist", &AppLocalizations::wcTrist, u"😢", 0xF31D, D::emotional, 2},
    {"anxios", &AppLocalizations::wcAnxios, u"😰", 0xF101, D::emotional, 2},
    {"iritabil", &AppLocalizations::wcIritabil, u"😤", 0xF12B, D::emotional, 2},
    {"singur", &AppLocalizations::wcSingur, u"😔", 0xF564, D::emotional, 2},
    {"speriat", &AppLocalizations::wcSperiat, u"😨", 0xF10D, D::emotional, 1},
    {"concentrat", &AppLocalizations::wcConcentrat, u"🎯", 0xF528, D::psihic, 5},
    {"motivat", &AppLocalizations::wcMotivat, u"🚀", 0xF48D, D::psihic, 5},
    {"limpede", &AppLocalizations::wcLimpede, u"💡", 0xF394, D::psihic, 5},
    {"ceata_mentala", &AppLocalizations::wcCeataMentala, u"\U0001F32B\uFE0F", 0xF231, D::psihic, 2},
    {"uituc", &AppLocalizations::wcUituc, u"🤔", 0xF359, D::psihic, 2},
    {"ganduri_repetitive", &AppLocalizations::wcGanduriRepetitive, u"🔁", 0xF485, D::psihic, 2},
    {"fara_chef", &AppLocalizations::wcFaraChef, u"🫥", 0xF3C8, D::psihic, 2},
    {"coplesit", &AppLocalizations::wcCoplesit, u"🤯", 0xF233, D::psihic, 1},
    {"energic", &AppLocalizations::wcEnergic, u"⚡", 0xF190, D::fizic, 5},
    {"odihnit", &AppLocalizations::wcOdihnit, u"\U0001F324\uFE0F", 0xF50F, D::fizic, 4},
    {"obosit", &AppLocalizations::wcObosit, u"😴", 0xF191, D::fizic, 2},
    {"tensionat", &AppLocalizations::wcTensionat, u"😬", 0xF4CB, D::fizic, 2},
    {"durere", &AppLocalizations::wcDurere, u"🤕", 0xF5A3, D::fizic, 1},
    {"greata", &AppLocalizations::wcGreata, u"🤢", 0xF590, D::fizic, 1},
    {"ametit", &AppLocalizations::wcAmetit, u"😵", 0xF412, D::fizic, 1},
    {"fara_pofta", &AppLocalizations::wcFaraPoftaDeMancare, u"\U0001F37D\uFE0F", 0xF577, D::fizic,
     2},
    {"dorm_prost", &AppLocalizations::wcDormProst, u"🌙", 0xF3EB, D::fizic, 2},
}};

// An older mood word, with no dimension or score: an entry using one has a dimension only if a
// "dim:" tag gives it.
struct LegacyRow {
    const char* key;
    Label label;
    char32_t icon;
};

const std::array<LegacyRow, 6> kLegacyLabels{{
    {"foarte_bine", &AppLocalizations::wcFoarteBine, 0xF386},
    {"bine", &AppLocalizations::wcBine, 0xF4E0},
    {"discomfort", &AppLocalizations::wcDiscomfort, 0xF3C8},
    {"ingrijorat", &AppLocalizations::wcIngrijorat, 0xF101},
    {"rau", &AppLocalizations::wcRau, 0xF31D},
    {"epuizat", &AppLocalizations::wcEpuizat, 0xF191},
}};

// What is shown for one dimension. The name goes into tags and is matched on reading, so it must
// stay stable; label and hint are translated.
struct DimensionRow {
    const char* name;
    Label label;
    Label hint;
    unsigned accent;
    char32_t icon;
};

const std::array<DimensionRow, 3> kDimensions{{
    {"emotional", &AppLocalizations::wcEmotional, &AppLocalizations::wcCeSimti, 0xE0457B, 0xE87D},
    {"psihic", &AppLocalizations::wcPsihic, &AppLocalizations::wcCumItiMergeMintea, 0x7C5CE6,
     0xEA4A},
    {"fizic", &AppLocalizations::wcFizic, &AppLocalizations::wcCumItiECorpul, 0x12A594, 0xE92C},
}};

const DimensionRow& rowOf(D dimension) {
    // The enum value is the index, so the rows of kDimensions must keep the enum's order: psihic
    // is 1 and takes the second row. A dimension added to the enum needs a row here too.
    return kDimensions[static_cast<std::size_t>(dimension)];
}

WellbeingItem itemOf(const ItemRow& row, const AppLocalizations& t) {
    // Calls the catalogue method the row points to, so the item carries finished text and does not
    // follow a later change of language.
    return {QLatin1String(row.key), (t.*row.label)(), QString::fromUtf16(row.emoji), row.icon,
            row.dimension,          row.score};
}

// The rest of the first tag that starts with `prefix`.
std::optional<QString> firstTagValue(const QStringList& tags, QLatin1String prefix) {
    for (const QString& tag : tags) {
        // For the prefix "int:", the tag "int:4" gives "4" and a bare "int:" gives an empty text,
        // which is still a value and not none.
        if (tag.startsWith(prefix))
            return tag.mid(prefix.size());
    }
    return std::nullopt;
}

} // namespace

QString WellbeingDimensions::name(WellbeingDimension dimension) {
    return QLatin1String(rowOf(dimension).name);
}

std::optional<WellbeingDimension> WellbeingDimensions::fromTag(const QString& text) {
    for (WellbeingDimension dimension : all) {
        if (text == QLatin1String(rowOf(dimension).name))
            return dimension;
    }
    return std::nullopt;
}

QString WellbeingDimensions::label(WellbeingDimension dimension) {
    // T() yields the current catalogue, and the row's member pointer is called on it within the
    // same expression, so nothing is kept between calls.
    return (*T().*rowOf(dimension).label)();
}

QString WellbeingDimensions::hint(WellbeingDimension dimension) {
    return (*T().*rowOf(dimension).hint)();
}

unsigned WellbeingDimensions::accentRgb(WellbeingDimension dimension) {
    return rowOf(dimension).accent;
}

char32_t WellbeingDimensions::icon(WellbeingDimension dimension) {
    return rowOf(dimension).icon;
}

std::vector<WellbeingItem> kWellbeingItems() {
    // One catalogue is held for the whole loop, so the labels come from the same language.
    const auto t = T();
    std::vector<WellbeingItem> items;
    items.reserve(kItems.size());
    for (const ItemRow& row : kItems)
        items.push_back(itemOf(row, *t));
    return items;
}

std::optional<WellbeingItem> wellbeingItemFor(const QString& key) {
    for (const ItemRow& row : kItems) {
        if (key == QLatin1String(row.key))
            return itemOf(row, *T());
    }
    return std::nullopt;
}

std::vector<WellbeingItem> wellbeingItemsFor(WellbeingDimension dimension) {
    std::vector<WellbeingItem> items;
    // The loop runs over a fresh temporary list, so moving items out of it leaves the tables
    // untouched. Catalogue order is kept.
    for (WellbeingItem& item : kWellbeingItems()) {
        if (item.dimension == dimension)
            items.push_back(std::move(item));
    }
    return items;
}

std::vector<char32_t> wellbeingIcons() {
    std::vector<char32_t> icons;
    for (const ItemRow& row : kItems)
        icons.push_back(row.icon);
    // The older words reuse icons of the catalogue, so the result has 25 + 6 = 31 entries with
    // repeats; a caller that needs distinct code points must remove them.
    for (const LegacyRow& row : kLegacyLabels)
        icons.push_back(row.icon);
    return icons;
}

QStringList wellbeingTags(WellbeingDimension dimension, std::optional<int> intensity) {
    // The intensity is written as given, with no range check: emotional with 4 gives
    // "dim:emotional", "int:4".
    QStringList tags{QStringLiteral("dim:") + WellbeingDimensions::name(dimension)};
    if (intensity)
        tags.append(QStringLiteral("int:") + QString::number(*intensity));
    return tags;
}

std::optional<WellbeingDimension> dimensionOf(const MoodEntry& entry) {
    // Returns even when the name is unknown, so "dim:other" on a "calm" entry gives none and not
    // emotional. The catalogue is consulted only when no such tag exists.
    if (const std::optional<QString> name = firstTagValue(entry.tags, QLatin1String("dim:")))
        return WellbeingDimensions::fromTag(*name);
    for (const ItemRow& row : kItems) {
        if (entry.mood == QLatin1String(row.key))
            return row.dimension;
    }
    return std::nullopt;
}

std::optional<int> intensityOf(const MoodEntry& entry) {
    const std::optional<QString> text = firstTagValue(entry.tags, QLatin1String("int:"));
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->toInt(&ok, 10);
    // Text that is no number, as in "int:x", gives none, and later "int:" tags are not tried. A
    // number outside 1 to 5 is passed on as it is.
    return ok ? std::optional<int>(value) : std::nullopt;
}

QStringList userTagsOf(const MoodEntry& entry) {
    QStringList tags;
    for (const QString& tag : entry.tags) {
        // Drops every tag with either prefix, including repeated or unreadable ones, so a user's
        // own tag that begins with "dim:" or "int:" is hidden as well.
        if (!tag.startsWith(QLatin1String("dim:")) && !tag.startsWith(QLatin1String("int:")))
            tags.append(tag);
    }
    return tags;
}

MoodDescription describeMood(const MoodEntry& entry) {
    // Starts from the raw mood text and the default icon, which remain when neither table knows
    // the word. Dimension and intensity come from the entry in every case.
    MoodDescription description{entry.mood, kDefaultMoodIcon, dimensionOf(entry),
                                intensityOf(entry)};
    if (const std::optional<WellbeingItem> item = wellbeingItemFor(entry.mood)) {
        description.label = item->label;
        description.icon = item->icon;
        return description;
    }
    // Reached only for moods outside the catalogue, so a key present in both tables would take the
    // catalogue's label and icon.
    for (const LegacyRow& row : kLegacyLabels) {
        if (entry.mood == QLatin1String(row.key)) {
            description.label = (*T().*row.label)();
            description.icon = row.icon;
        }
    }
    return description;
}

QString MoodDescription::line() const {
    QStringList parts{label};
    // The dimension's label is lowered because it stands mid-line, after the mood's own label.
    if (dimension)
        parts.append(WellbeingDimensions::label(*dimension).toLower());
    // The scale is fixed text, so a stray stored intensity of 7 reads "7/5".
    if (intensity)
        parts.append(QString::number(*intensity) + QStringLiteral("/5"));
    return parts.join(QStringLiteral(" · "));
}

QString intensityLabel(int n) {
    const auto t = T();
    switch (n) {
    case 1:
        return t->wcPutin();
    case 2:
        return t->hdStageLight();
    case 3:
        return t->sevModerat();
    case 4:
        return t->wcMult();
    // Takes 5 and also values outside the scale, so 0 or a negative number reads as the strongest
    // level too.
    default:
        return t->wcFoarte();
    }
}

QString intensityLabelCap(int n) {
    // For places where the word stands first; the wording itself is decided in intensityLabel.
    return capitalized(intensityLabel(n));
}

} // namespace zivazivu
