// The stats band's six cards in their loading, empty and value states.
#include "features/home_stats/home_stat_cards.h"

#include "l10n/t.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// Feeds the card builder one source at a time and reads back the card at that source's fixed place
// in the band. The state of the source decides what the card says: an absent one is loading, a
// failed or empty one gives a text in place of the value, and data gives value, unit and caption.
// `now` is pinned to noon on 10 March 2025, so the expected dates and ages can be worked out by
// hand. Members are initialised in the order they are declared, so `zone` has to stay above `now`,
// which is made in local time.
class HomeStatCards : public ::testing::Test {
protected:
    std::vector<HomeStatCard> build(const HomeStatsData& data, bool compact = false) {
        return buildHomeStatCards(*en, data, compact, now, u"en"_qs);
    }

    zivazivu::testing::ScopedTimeZone zone{"Europe/Bucharest"};
    std::shared_ptr<const AppLocalizations> en = localizationsFor(QLocale(u"en"_qs));
    QDateTime now = QDateTime(QDate(2025, 3, 10), QTime(12, 0), Qt::LocalTime);
};

TEST_F(HomeStatCards, AllSourcesAbsentGiveSixLoadingCardsInOrder) {
    const std::vector<HomeStatCard> cards = build({});
    ASSERT_EQ(cards.size(), 6u);
    // The other tests pick their card by its index in this order, from 0 for symptoms to 5 for
    // chat, so a new order here means new indices there.
    const StatArt order[] = {StatArt::symptoms, StatArt::pressure, StatArt::weight,
                             StatArt::files,    StatArt::age,      StatArt::chat};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].art, order[i]);
        EXPECT_TRUE(cards[i].loading);
        EXPECT_FALSE(cards[i].value);
    }
    EXPECT_EQ(statArtAsset(StatArt::chat), u"assets/images/stats/chat.webp");
}

// A list that failed arrives empty: its card says it failed, never "none".
TEST_F(HomeStatCards, AFailedSourceSaysSoInPlaceOfItsEmptyText) {
    HomeStatsData data;
    // An engaged but empty list means loaded with nothing in it, unlike an absent one, which means
    // loading. Both lists are empty here, and only the entry in `failed` tells the two cards
    // apart.
    data.symptoms.emplace();
    data.weighIns.emplace();
    data.failed = {StatArt::symptoms};
    const std::vector<HomeStatCard> cards = build(data);
    EXPECT_EQ(cards[0].emptyText, u"Could not load");
    EXPECT_FALSE(cards[0].value);
    EXPECT_EQ(cards[0].route, u"/symptoms");
    EXPECT_EQ(cards[2].emptyText, u"No weigh-in") << "a list that loaded empty";
}

TEST_F(HomeStatCards, OldSymptomsCountNothingButNameTheLatest) {
    HomeStatsData data;
    SymptomEntry older;
    older.name = u"Tuse"_qs;
    older.createdAt = now.addDays(-20);
    SymptomEntry old;
    old.name = u"Febră"_qs;
    old.createdAt = now.addDays(-9);
    // Both notes are older than the week, 9 and 20 days. The card still counts as having data, so
    // it shows 0 with seven empty bars and names the more recent note, rather than falling back to
    // the empty text.
    data.symptoms = {{old, older}};
    const HomeStatCard card = build(data)[0];
    EXPECT_EQ(card.value, u"0");
    EXPECT_EQ(card.unit, u"in 7 days");
    EXPECT_EQ(card.weekBars, std::vector<int>(7, 0));
    EXPECT_EQ(card.caption, u"latest: Febră");
    // Clearing leaves the optional engaged, so the card reads as loaded and empty, not as loading.
    data.symptoms->clear();
    EXPECT_EQ(build(data)[0].emptyText, u"No symptoms");
}

TEST(StatWeekBars, ScaleToTheBusiestDayAndKeepEmptyDaysLow) {
    const std::vector<StatWeekBar> bars = statWeekBars({0, 1, 4, 0, 2, 0, 4});
    ASSERT_EQ(bars.size(), 7u);
    EXPECT_EQ(bars[0], (StatWeekBar{6, true}));
    // A day with notes gets 45% of the full height of 22 plus a share of the other 55% by its
    // count against the busiest day: 1 of 4 gives 22 * 0.5875 = 12.925. Such a bar is always above
    // 9.9, so it can't be mistaken for an empty day's 6.
    EXPECT_DOUBLE_EQ(bars[1].height, 22 * (0.45 + 0.55 / 4));
    EXPECT_DOUBLE_EQ(bars[2].height, 22);
    EXPECT_DOUBLE_EQ(bars[4].height, 22 * (0.45 + 0.55 / 2));
    EXPECT_FALSE(bars[6].faint);
    // With no notes at all the busiest day is 0; every bar must then take the low, faint form with
    // no division by that 0.
    for (const StatWeekBar& bar : statWeekBars(std::vector<int>(7, 0)))
        EXPECT_EQ(bar, (StatWeekBar{6, true}));
}

TEST_F(HomeStatCards, PressureSkipsIncompleteReadingsAndTrendsTheNewest) {
    HomeStatsData data;
    VitalsEntry zero;
    zero.systolic = 0;
    zero.diastolic = 80;
    zero.measuredAt = now;
    data.vitals = {{zero}};
    EXPECT_EQ(build(data)[1].emptyText, u"No measurement");
    VitalsEntry first;
    first.systolic = 121;
    first.diastolic = 79;
    first.measuredAt = now.addDays(-2);
    VitalsEntry second = first;
    second.systolic = 118;
    second.diastolic = 76;
    second.pulse = 64;
    second.measuredAt = now.addSecs(-3600);
    // The incomplete reading carries the latest time, so it would be the one shown if it were not
    // skipped. That leaves 121 and then 118: the trend holds the systolic values from oldest to
    // newest, and the card shows the last reading.
    data.vitals = {{first, zero, second}};
    const HomeStatCard card = build(data)[1];
    EXPECT_EQ(card.value, u"118/76");
    EXPECT_EQ(card.unit, u"mmHg");
    EXPECT_EQ(card.trend, (std::vector<double>{121, 118}));
    EXPECT_TRUE(card.caption->startsWith(en->pulsVal(u"64"_qs) + u" · "_qs));
    // The compact card drops the unit of a blood pressure.
    EXPECT_FALSE(build(data, true)[1].unit);
    // One reading makes no trend; it takes two to draw a line.
    data.vitals = {{first}};
    EXPECT_TRUE(build(data)[1].trend.empty());
}

TEST_F(HomeStatCards, WeightRoundsToOneDecimalWrittenAsTheLanguageWritesIt) {
    HomeStatsData data;
    BmiEntry weighIn;
    weighIn.weightKg = 72.46;
    weighIn.heightCm = 180.6;
    weighIn.bmi = 22.36;
    weighIn.createdAt = now.addDays(-1);
    data.weighIns = {{weighIn}};
    // Each figure is rounded on its own: 72.46 to 72.5, 180.6 to 181 and 22.36 to 22.4. The
    // compact caption leaves out the height and keeps the BMI.
    const HomeStatCard regular = build(data)[2];
    EXPECT_EQ(regular.value, u"72.5");
    EXPECT_EQ(regular.caption, u"181 cm · BMI 22.4");
    EXPECT_EQ(build(data, true)[2].caption, u"BMI 22.4");
    EXPECT_EQ(build(data, true)[2].label, en->weight());
    const HomeStatCard romanian =
        buildHomeStatCards(*localizationsFor(QLocale(u"ro"_qs)), data, false, now, u"ro_RO"_qs)[2];
    EXPECT_EQ(romanian.value, u"72,5");
    EXPECT_EQ(romanian.caption, u"181 cm · IMC 22,4");
    // A whole number keeps its decimal, so the figure has the same form from one weigh-in to the
    // next.
    weighIn.weightKg = 76;
    data.weighIns = {{weighIn}};
    EXPECT_EQ(build(data)[2].value, u"76.0");
}

// In pounds the figure is converted before it is rounded, as the weigh-in
// shows it: 82.14 kg is 181.09 lb, where the rounded 82.1 kg would give 181.0.
TEST_F(HomeStatCards, WeightIsShownInTheUnitOfTheWeighIn) {
    HomeStatsData data;
    BmiEntry older;
    older.weightKg = 80;
    older.createdAt = now.addDays(-2);
    BmiEntry newest;
    newest.weightKg = 82.14;
    newest.createdAt = now.addDays(-1);
    data.weighIns = {{older, newest}};
    const struct {
        WeightUnit unit;
        const char* value;
        const char* suffix;
        double first;
    } cases[] = {
        {WeightUnit::kg, "82.1", "kg", 80},
        {WeightUnit::lb, "181.1", "lb", 80 * 2.2046226218},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        data.weightUnit = c.unit;
        // Unlike the blood pressure card, this one keeps its unit when compact, since the figure
        // can't be read without knowing kg from lb.
        for (const bool compact : {false, true}) {
            const HomeStatCard card = build(data, compact)[2];
            EXPECT_EQ(card.value, QString::fromLatin1(c.value));
            EXPECT_EQ(card.unit, QString::fromLatin1(c.suffix));
            ASSERT_EQ(card.trend.size(), 2u);
            // The trend is converted as well but not rounded: 80 kg stays 80 * 2.2046226218, about
            // 176.37, so the line has the same unit as the figure.
            EXPECT_DOUBLE_EQ(card.trend[0], c.first);
        }
    }
}

TEST_F(HomeStatCards, DocumentsShowTheKindsOnceCounted) {
    HomeStatsData data;
    data.documentCount = 4;
    HomeStatCard card = build(data)[3];
    EXPECT_EQ(card.value, u"4");
    EXPECT_FALSE(card.caption);
    EXPECT_FALSE(card.progress);
    // The kinds count attachments, not documents, so 3 + 5 may exceed the 4 documents. The
    // progress is the PDF share of the counted kinds, 3 of 8.
    data.pdfCount = 3;
    data.photoCount = 5;
    card = build(data)[3];
    EXPECT_EQ(card.caption, u"3 PDF · 5 photos");
    EXPECT_DOUBLE_EQ(*card.progress, 3.0 / 8);
    // Counted as zero differs from not counted: the caption appears, but there is no share to take
    // of 0 + 0, so progress stays unset.
    data.pdfCount = 0;
    data.photoCount = 0;
    card = build(data)[3];
    EXPECT_EQ(card.caption, u"0 PDF · 0 photos");
    EXPECT_FALSE(card.progress);
    data.documentCount = 0;
    EXPECT_EQ(build(data)[3].emptyText, u"No documents");
}

TEST_F(HomeStatCards, TheAgeCardCountsDownToTheBirthday) {
    HomeStatsData data;
    data.profileLoaded = true;
    EXPECT_EQ(build(data)[4].emptyText, u"Birth date missing");
    // The badge appears up to 30 days ahead: 9 April is 30 days away and has one, 10 April is 31
    // and has none. The caption counts what has passed since the last birthday: for 11 March, 11
    // months lead to 11 February and 27 days more to 10 March.
    const struct {
        QDate birth;
        std::optional<QString> badge;
        QString caption;
    } cases[] = {
        {QDate(1990, 3, 10), u"Happy birthday!"_qs, u"0 months · 0 days"_qs},
        {QDate(1990, 3, 11), u"in 1 day"_qs, u"11 months · 27 days"_qs},
        {QDate(1990, 4, 9), u"in 30 days"_qs, u"11 months · 1 day"_qs},
        {QDate(1990, 4, 10), std::nullopt, u"11 months · 0 days"_qs},
        {QDate(2000, 1, 15), std::nullopt, u"1 month · 23 days"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth.toString(Qt::ISODate).toStdString());
        data.birthDate = c.birth;
        const HomeStatCard card = build(data)[4];
        EXPECT_EQ(card.badge, c.badge);
        EXPECT_EQ(card.caption, c.caption);
    }
    data.birthDate = QDate(2024, 3, 1);
    EXPECT_EQ(build(data)[4].unit, u"year");
    // On the birthday itself the year counts as complete, so progress is 1 and not 0.
    data.birthDate = QDate(1990, 3, 10);
    EXPECT_DOUBLE_EQ(*build(data)[4].progress, 1.0);
}

TEST_F(HomeStatCards, TheAssistantCardNamesTheLatestConversation) {
    HomeStatsData data;
    data.conversations = std::vector<chat::Conversation>{};
    EXPECT_EQ(build(data)[5].emptyText, u"Ask the assistant");
    // The first conversation is the more recent, 7 days old against 30. Its blank title is
    // replaced by the general word, and at 7 days its time is written as a date, 3 March.
    data.conversations = {{{u"1"_qs, u"   "_qs, now.addDays(-7), std::nullopt, std::nullopt},
                           {u"2"_qs, u"Somn"_qs, now.addDays(-30), std::nullopt, std::nullopt}}};
    HomeStatCard card = build(data)[5];
    EXPECT_EQ(card.value, u"2");
    EXPECT_EQ(card.caption, u"„Conversation” · Mar 3");
    data.conversations->front().createdAt = now.addDays(-6);
    card = build(data)[5];
    EXPECT_FALSE(card.caption->endsWith(u"Mar 3"_qs));
    EXPECT_TRUE(card.caption->startsWith(u"„Conversation” · "_qs));
}

} // namespace
