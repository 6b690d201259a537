// The immune state's vocabulary and drawing rules: layer colours, verdicts,
// signal texts in several languages, and the geometry the views scale.
#include "features/immunity/immunity_rules.h"
#include "features/immunity/immunity_texts.h"
#include "features/immunity/immunity_views.h"
#include "support/english_texts.h"

#include "l10n/locale_format.h"
#include "l10n/t.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <limits>

using namespace zivazivu;
using namespace Qt::StringLiterals;
using zivazivu::testing::english;

namespace {

// The minus sign the formatted texts carry, U+2212. It is a different character from the keyboard
// hyphen, so an expected text written with "-" would not match.
const QString kMinus = u"\u2212"_s;

// Builds the data as a server answer would. Text that is not JSON, or whose top level is not an
// object, throws here and fails the calling test.
ImmunityData readImmunity(std::string_view json) {
    return ImmunityData::fromJson(boost::json::parse(json).as_object());
}

// Sets just the fields the signal texts are tested on. `nights` comes after the optional
// percentage, so a case with nights but no percentage passes `{}` in between.
ImmunitySignal signal(const QString& key, double value, double delta, bool flag = false,
                      std::optional<double> pct = {}, qint64 nights = 0) {
    ImmunitySignal out;
    out.key = key;
    out.value = value;
    out.delta = delta;
    out.flag = flag;
    out.delta_pct = pct;
    out.nights = nights;
    return out;
}

// Fills one ring and leaves the other four at their defaults. The list fixes the layer numbers
// used all through these tests: 0 labs, 1 watch signals, 2 symptoms, 3 states, 4 medicines.
// `layer` must be 0 to 4, as the index is not checked.
ImmunityRings rings(qint64 part, qint64 of, int layer) {
    ImmunityRings out;
    ImmunityRing* list[] = {&out.labs, &out.signals_, &out.symptoms, &out.states, &out.meds};
    *list[layer] = {part, of};
    return out;
}

} // namespace

// What counts is the gap, `of - part`, measured against what the layer tolerates. Symptoms and
// feelings stay green with a gap of 1 (4 of 5, 6 of 7) and turn amber at 2, while the watch is
// amber at 1 already (6 of 7). The acute level turns amber into red for symptoms and the watch,
// but labs at 1 of 3 stay amber. A ring of 0 has nothing to measure and is grey. In the last case
// the gap is about twice the largest qint64, so a plain 64-bit subtraction would overflow.
TEST(ImmunityLayerColors, EachLayerToleratesItsOwnGapAndLabsNeverTurnRed) {
    const struct {
        const char* name;
        ImmunityLevel level;
        int layer;
        qint64 part, of;
        QRgb expected;
    } cases[] = {
        {"symptoms 3 of 5", ImmunityLevel::equilibrium, 2, 3, 5, 0xD97706},
        {"symptoms 3 of 5, acute", ImmunityLevel::acute, 2, 3, 5, 0xE5484D},
        {"symptoms 4 of 5", ImmunityLevel::acute, 2, 4, 5, 0x16A34A},
        {"feelings 6 of 7", ImmunityLevel::vulnerability, 3, 6, 7, 0x16A34A},
        {"feelings 5 of 7", ImmunityLevel::vulnerability, 3, 5, 7, 0xD97706},
        {"labs 1 of 3, acute", ImmunityLevel::acute, 0, 1, 3, 0xD97706},
        {"labs 3 of 3", ImmunityLevel::acute, 0, 3, 3, 0x16A34A},
        {"watch 1 of 3, acute", ImmunityLevel::acute, 1, 1, 3, 0xE5484D},
        {"watch 6 of 7", ImmunityLevel::equilibrium, 1, 6, 7, 0xD97706},
        {"meds 0 of 1", ImmunityLevel::convalescence, 4, 0, 1, 0xD97706},
        {"no data", ImmunityLevel::acute, 4, 0, 0, 0xB8B8C0},
        {"a gap past a whole number", ImmunityLevel::equilibrium, 2,
         std::numeric_limits<qint64>::min() + 1, std::numeric_limits<qint64>::max(), 0xD97706},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the colour of the layer under test is compared. The expected numbers have no alpha
        // byte, which is harmless because QColor built from a QRgb ignores alpha and is opaque.
        EXPECT_EQ(LayerColors::of(c.level, rings(c.part, c.of, c.layer)).colors[c.layer],
                  QColor(c.expected));
    }
}

// Goes through the five layers twice, first with an empty answer and then with data in each. An
// absent field must lead to the layer's invitation or neutral text, not to an error.
TEST(ImmunityVerdicts, EachLayerReadsItsOwnState) {
    const auto t = english();
    const ImmunityData empty = readImmunity("{}");
    const QString none[] = {u"No lab results yet"_s, u"Connect your watch"_s,
                            u"No symptoms noted"_s, u"Note how you feel"_s,
                            u"No medication that changes your signals."_s};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layerVerdict(i, empty, *t), none[i]) << i;
    // An explicit `primary: false` is told apart from a missing watch object: the second invites
    // the person to connect a watch, the first says whose data it is.
    EXPECT_EQ(layerVerdict(1, readImmunity(R"({"watch":{"primary":false}})"), *t),
              u"Watch data belongs to the account holder"_s);

    // The C-reactive protein is marked ok and the vitamin D is not, so the lab verdict passes over
    // the first item. The rings hold what is in order, while the verdicts speak of the rest.
    const ImmunityData data = readImmunity(R"({
        "labs":{"items":[{"kind":"crp","value":1,"ok":true,"measured_at":"2026-03-03"},
                         {"kind":"vitamin_d","value":18,"measured_at":"2026-01-10"},
                         {"kind":"zinc","value":50,"measured_at":"2026-01-10"}]},
        "watch":{"available":true},
        "episode":{"day":3},
        "meds":[{"category":"antibiotic"}],
        "rings":{"signals":{"part":5,"of":7},"states":{"part":4,"of":7}}
    })");
    // Two lab items lack the ok mark, vitamin D and zinc, and the verdict names vitamin D, the
    // earlier one.
    EXPECT_EQ(layerVerdict(0, data, *t), u"Vitamin D out of range"_s);
    // 7 - 5 = 2 signals are outside the normal range. The tense days below are found the same way,
    // 7 - 4 = 3.
    EXPECT_EQ(layerVerdict(1, data, *t), u"2 of 7 outside your normal"_s);
    // The episode's day gives this text even though the answer holds no symptoms ring.
    EXPECT_EQ(layerVerdict(2, data, *t), u"Recovery day 3"_s);
    EXPECT_EQ(layerVerdict(3, data, *t), u"Tense days: 3 of 7"_s);
    // The medicine has no name in the answer, so the text starts with the separator that would
    // follow the name.
    EXPECT_EQ(layerVerdict(4, data, *t), u" \u00b7 Antibiotic"_s);
    // The newest of the three dates wins. A date without a time is read as the start of that day
    // in local time.
    EXPECT_EQ(latestLab(data), QDate(2026, 3, 3).startOfDay());
}

// Each key has its own unit, rounding and kind of difference. Temperature shows its difference as
// the value, so 36.1 with -0.36 reads as minus 0.4, and its note holds only the nights. Pulse
// rounds the difference to a whole number (6.4 to +6), while oxygen and breathing keep a decimal.
// Heart rate variability and deep sleep take the percentage, and a missing one reads as +0%. A
// signal without the flag says "as usual" whatever its difference, as the sleep case with -20
// does.
TEST(ImmunitySignalTexts, SignsRoundingAndNotesFollowTheKey) {
    const auto t = english();
    const LocaleFormat en(u"en"_s);
    const struct {
        const char* name;
        ImmunitySignal signal;
        QString value;
        QString note;
    } cases[] = {
        {"flagged pulse", signal(u"rhr"_s, 68.4, 6.4, true, {}, 3), u"68 bpm"_s,
         u"+6 bpm vs your average \u00b7 3 nights in a row"_s},
        {"temperature below", signal(u"temp"_s, 36.1, -0.36, true, {}, 2),
         kMinus + u"0.4 \u00b0C"_s, u"2 nights in a row"_s},
        {"temperature even", signal(u"temp"_s, 36.5, 0), u"+0 \u00b0C"_s, u"as usual"_s},
        {"oxygen", signal(u"spo2"_s, 95.5, -1.5, true, {}, 2), u"96%"_s,
         kMinus + u"1.5 pp vs your average \u00b7 2 nights in a row"_s},
        {"breathing", signal(u"resp"_s, 16.0, 1.2, true, {}, 1), u"16 rpm"_s,
         u"+1.2 rpm vs your average \u00b7 1 night in a row"_s},
        {"hrv without a percentage", signal(u"hrv"_s, 41.5, -7, true, {}, 4), u"42 ms"_s,
         u"+0% vs your average \u00b7 4 nights in a row"_s},
        {"deep sleep down", signal(u"deep"_s, 16, -3, true, -15.8, 2), u"16%"_s,
         kMinus + u"16% vs your average \u00b7 2 nights in a row"_s},
        {"sleep", signal(u"sleep"_s, 425, -20), u"7 h 05"_s, u"as usual"_s},
        {"an unknown key reads as sleep", signal(u"steps"_s, 59.6, 0), u"1 h 00"_s, u"as usual"_s},
    };
    // Value and note are checked from the same signal, because what the one shows decides what the
    // other leaves out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(signalValue(c.signal, en), c.value);
        EXPECT_EQ(signalNote(c.signal, *t, en), c.note);
    }
    // The key unknown to the tables takes its label from sleep too, so label and formatted value
    // agree.
    EXPECT_EQ(signalMeta(u"steps"_s, *t).first, u"Sleep"_s);
}

// Whether a decimal is shown depends on the value before rounding: 3.0 is whole and gives "3", but
// 2.04 is not and gives "2.0". The locale then picks the separators, so 1234.5 in Romanian has a
// point for the thousands and a comma for the decimal.
TEST(ImmunityNumbers, WholeNumbersHaveNoFractionOthersExactlyOne) {
    const struct {
        const char* tag;
        double value;
        const char* expected;
    } cases[] = {
        {"en", 3.0, "3"},   {"en", 0.36, "0.4"},       {"en", 1234, "1,234"}, {"en", 2.04, "2.0"},
        {"ro", 2.5, "2,5"}, {"ro", 1234.5, "1.234,5"}, {"de", 0.36, "0,4"},   {"de", 7, "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.value));
        EXPECT_EQ(fmtNum(c.value, LocaleFormat(QString::fromLatin1(c.tag))),
                  QString::fromUtf8(c.expected));
    }
    // Minutes are rounded before they are split into hours. 59.6 becomes 60 and so 1 h 00;
    // splitting first would give 0 h 60.
    EXPECT_EQ(fmtSleep(59.6), u"1 h 00"_s);
    EXPECT_EQ(fmtSleep(0), u"0 h 00"_s);
    EXPECT_EQ(fmtSleep(480), u"8 h 00"_s);
}

// A key outside the tables must still give something to show. An unknown lab or medicine category
// takes a fixed entry of its table, while an unknown driver shows its own key.
TEST(ImmunityVocabulary, KindsOutsideTheTablesFallBack) {
    const auto t = english();
    EXPECT_EQ(labName(u"ferritin"_s, *t), u"Ferritin"_s);
    EXPECT_EQ(labName(u"b12"_s, *t), u"Ferritin"_s);
    EXPECT_EQ(medCategoryLabel(u"other"_s, *t), u"Supplement"_s);
    EXPECT_EQ(driverLabel(u"new_driver"_s, *t), u"new_driver"_s);
    EXPECT_EQ(driverLabel(u"rhr_up"_s, *t), u"Raised resting pulse"_s);
    // No remaining days are set here, and the note counts them as 0 instead of leaving a gap in
    // the sentence.
    ImmunityMed microbiome;
    microbiome.effect = u"microbiome_recovery"_s;
    EXPECT_EQ(medNote(microbiome, *t), u"Your gut flora is recovering: 0 more days of caution."_s);
    EXPECT_EQ(effectColor(u"masks_fever"_s), QColor(0xE5484D));
    EXPECT_EQ(effectColor(u"anything"_s), QColor(0x16A34A));
}

// The top of the scale is 1.6 times the upper limit or 1.15 times the value, whichever is larger.
// For 12 in 5 to 10 it is 16, so the band runs from 5/16 to 10/16 and the marker is at 12/16. For
// 1000 it is 1150, which keeps the marker inside. Without limits the value 50 gives a top of 96,
// as if the upper limit were 60. Values below zero stop at the left end, and a top of 0 must not
// be divided by.
TEST(ImmunityRangeBar, PositionsAreFractionsOfTheScaleTop) {
    const struct {
        const char* name;
        double value;
        std::optional<double> low, high;
        double bandStart, bandEnd, marker;
    } cases[] = {
        {"above range", 12, 5, 10, 0.3125, 0.625, 0.75},
        {"no limits", 50, {}, {}, 0, 0.625, 50.0 / 96.0},
        {"a large value stays inside", 1000, 0, 10, 0, 10.0 / 1150.0, 1 / 1.15},
        {"a negative value is at the left", -3, 0, 10, 0, 0.625, 0},
        {"a zero scale draws the marker at the left", 0, {}, {}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RangeBarGeometry bar = rangeBarGeometry(c.value, c.low, c.high);
        EXPECT_DOUBLE_EQ(bar.bandStart, c.bandStart);
        EXPECT_DOUBLE_EQ(bar.bandEnd, c.bandEnd);
        EXPECT_DOUBLE_EQ(bar.marker, c.marker);
    }
}

TEST(ImmunityRecovery, ScaleAndRingProgress) {
    // Builds recoveries that differ in length alone; their dates are left invalid because the
    // scale does not depend on them.
    const auto past = [](std::vector<qint64> days) {
        std::vector<PastRecovery> out;
        for (qint64 d : days)
            out.push_back({QDateTime(), d});
        return out;
    };
    // The scale is the longest recovery plus 2 days, but at least 18: 30 gives 32, while 5 would
    // give 7 and is raised to 18, as is an empty history.
    EXPECT_EQ(recoveryScaleDays(past({30, 5})), 32);
    EXPECT_EQ(recoveryScaleDays(past({5, 5})), 18);
    EXPECT_EQ(recoveryScaleDays({}), 18);
    // Adding to the largest qint64 in integer arithmetic would overflow, so the bound checks that
    // the result stays large and positive.
    EXPECT_GT(recoveryScaleDays(past({std::numeric_limits<qint64>::max()})), 9e18)
        << "the longest recovery a server can name still widens the scale";
    // Progress is the day over the usual length, capped at 1: 3 of 6 is 0.5 and 9 of 6 is 1.
    // Without a usual length the fallback divides, 3 of 12 being 0.25, and with neither the ring
    // shows a fixed 0.15. A usual length of 0 counts as complete, not as a division by zero.
    const struct {
        qint64 day;
        std::optional<qint64> usual, fallback;
        double expected;
    } cases[] = {
        {3, 6, {}, 0.5}, {9, 6, {}, 1.0}, {3, {}, {}, 0.15}, {3, {}, 12, 0.25}, {3, 0, {}, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(recoveryProgress({c.day, c.usual, 0, 0}, c.fallback), c.expected);
}

// A supplement fills by days taken out of 7. A recovering microbiome fills as its 14-day tail runs
// out: 7 days left give 0.5, 20 left are held at 0, and no tail means done. The other two effects
// have no bar, which an empty optional tells apart from a bar at 0.
TEST(ImmunityBars, MedicineAndStressBarsStayInTheirBounds) {
    const struct {
        const char* effect;
        qint64 taken;
        std::optional<qint64> tail;
        std::optional<double> expected;
    } cases[] = {
        {"supplement", 7, {}, 1.0},           {"supplement", 0, {}, 0.0},
        {"microbiome_recovery", 0, 14, 0.0},  {"microbiome_recovery", 0, 20, 0.0},
        {"microbiome_recovery", 0, {}, 1.0},  {"microbiome_recovery", 0, 7, 0.5},
        {"masks_fever", 3, {}, std::nullopt}, {"immunosuppressed", 3, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        ImmunityMed med;
        med.effect = QString::fromLatin1(c.effect);
        med.days_taken_7 = c.taken;
        med.tail_days_left = c.tail;
        EXPECT_EQ(medProgress(med), c.expected) << c.effect;
    }
    // Heights stop at the top step, so 9 is drawn like 5, and a day without an answer keeps a stub
    // of 10. Colours do not clamp: outside the steps there is none.
    EXPECT_EQ(stressBarHeight(5), 70);
    EXPECT_EQ(stressBarHeight(std::nullopt), 10);
    EXPECT_EQ(stressBarHeight(9), 70);
    EXPECT_FALSE(stressColor(0));
    EXPECT_FALSE(stressColor(6));
    EXPECT_EQ(stressColor(5), QColor(0xE11D48));
}

// Both limits belong to the wider layout, so each is tested at its own pixel and one below.
TEST(ImmunityLayout, TwoColumnsFrom900AndFourTilesFrom640) {
    EXPECT_FALSE(immunityTwoColumns(899));
    EXPECT_TRUE(immunityTwoColumns(900));
    EXPECT_EQ(signalColumns(639), 2);
    EXPECT_EQ(signalColumns(640), 4);
}

// Positions run from 0 to 1, with y growing upwards from the bottom. A missing night gives no
// point but keeps its place: the third of three values stays at x = 1, or the curve would shift in
// time.
TEST(ImmunitySpark, PointsKeepTheirPlaceAndAFlatLineSitsAtTheBottom) {
    const QVariantMap flat = sparkView({60.0, std::nullopt, 60.0}, 60);
    const QVariantList points = flat.value(u"points"_s).toList();
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points[0].toPointF(), QPointF(0, 0));
    EXPECT_EQ(points[1].toPointF(), QPointF(1, 0));
    EXPECT_EQ(flat.value(u"baseline"_s).toDouble(), 0);
    EXPECT_TRUE(sparkView({std::nullopt, std::nullopt}, 3).value(u"points"_s).toList().isEmpty());
    // A single point has no span to divide by and goes to x = 0. The baseline takes part in the
    // vertical range, so 5 above a baseline of 3 reaches the top.
    const QVariantList one = sparkView({5.0}, 3).value(u"points"_s).toList();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].toPointF(), QPointF(0, 1));
}

TEST(ImmunityHomeCard, ReadsLevelAndRingsAndTreatsOtherRingsAsEmpty) {
    const auto t = english();
    // The card reads a loose map, not ImmunityData. Only one ring is given, yet five must come
    // back, in the layer order, so that index 2 is the symptoms: 3 of 5 is 0.6, red at the acute
    // level.
    const QVariantMap acute = homeCardView(
        {{u"level"_s, u"acute"_s},
         {u"rings"_s, QVariantMap{{u"symptoms"_s, QVariantMap{{u"part"_s, 3}, {u"of"_s, 5}}}}}},
        *t);
    EXPECT_EQ(acute.value(u"level"_s).toMap().value(u"label"_s), u"Acute response"_s);
    EXPECT_TRUE(acute.value(u"level"_s).toMap().value(u"tinted"_s).toBool());
    const QVariantList ringList = acute.value(u"rings"_s).toList();
    ASSERT_EQ(ringList.size(), 5);
    EXPECT_DOUBLE_EQ(ringList[2].toMap().value(u"fraction"_s).toDouble(), 0.6);
    EXPECT_EQ(ringList[2].toMap().value(u"color"_s).value<QColor>(), QColor(0xE5484D));
    // Here `rings` is a text instead of a map and the level is missing. Both fall back, to empty
    // rings and to balance, without an error.
    const QVariantMap odd = homeCardView({{u"rings"_s, u"all"_s}}, *t);
    EXPECT_EQ(odd.value(u"level"_s).toMap().value(u"label"_s), u"Balance"_s);
    EXPECT_FALSE(odd.value(u"level"_s).toMap().value(u"tinted"_s).toBool());
    for (const QVariant& ring : odd.value(u"rings"_s).toList())
        EXPECT_EQ(ring.toMap().value(u"color"_s).value<QColor>(), kNoDataGrey);
    // The level is recognised but not tinted, so the tint does not simply mean "anything but
    // balance".
    const QVariantMap convalescence = homeCardView({{u"level"_s, u"convalescence"_s}}, *t);
    EXPECT_FALSE(convalescence.value(u"level"_s).toMap().value(u"tinted"_s).toBool());
}
