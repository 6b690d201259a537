/*
 * Pins the small calculations behind the pregnancy screens with tables of examples: texts for
 * lengths, weights and timers, sizes and offsets for drawing, and the day proposed for the
 * calendar. The functions get everything as arguments, including the locale and today's date, so
 * the tests share no state and need no clock.
 */
#include "features/pregnancy/pregnancy_format.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace Qt::StringLiterals;

TEST(PregnancyFormat, LengthsAndWeightsFollowTheLocale) {
    const LocaleFormat en(u"en"_s);
    const LocaleFormat ro(u"ro_RO"_s);
    struct Case {
        double value;
        const char* en;
        const char* ro;
    };
    // Lengths are in centimetres and turn to millimetres below 1, so 0.5 reads "5 mm". A zero
    // decimal is dropped: 30.0 reads "30 cm".
    for (const Case& c :
         {Case{0.1, "1 mm", "1 mm"}, Case{0.5, "5 mm", "5 mm"}, Case{1.0, "1 cm", "1 cm"},
          Case{25.6, "25.6 cm", "25,6 cm"}, Case{30.0, "30 cm", "30 cm"}}) {
        EXPECT_EQ(babyLengthText(c.value, en), QString::fromUtf8(c.en)) << c.value;
        EXPECT_EQ(babyLengthText(c.value, ro), QString::fromUtf8(c.ro)) << c.value;
    }
    // Weights are in grams and turn to kilograms from 1000 on: 1150 reads "1.15 kg", with a comma
    // in Romanian.
    for (const Case& c : {Case{875, "875 g", "875 g"}, Case{1000, "1 kg", "1 kg"},
                          Case{1150, "1.15 kg", "1,15 kg"}, Case{3700, "3.7 kg", "3,7 kg"}}) {
        EXPECT_EQ(babyWeightText(c.value, en), QString::fromUtf8(c.en)) << c.value;
        EXPECT_EQ(babyWeightText(c.value, ro), QString::fromUtf8(c.ro)) << c.value;
    }
}

TEST(PregnancyFormat, TimersCountWholeMinutes) {
    // Minutes run past 59 instead of turning into hours: 3850 seconds are 64 full minutes and 10
    // seconds.
    for (const auto& [seconds, text] : {std::pair{qint64(0), "00:00"},
                                        {65, "01:05"},
                                        {750, "12:30"},
                                        {3850, "64:10"},
                                        {2 * 3600 + 3 * 60 + 4, "123:04"}})
        EXPECT_EQ(timerText(seconds), QLatin1String(text)) << seconds;
}

TEST(PregnancyFormat, TheSizeCircleGrowsWithTheLength) {
    EXPECT_DOUBLE_EQ(sizeBlobDiameter(std::nullopt), 16);
    EXPECT_NEAR(sizeBlobDiameter(10), 49.8, 0.3);
    // At 51.7, the guide's length for week 42, the circle reaches 72, and longer values stay
    // there.
    EXPECT_NEAR(sizeBlobDiameter(51.7), 72, 0.1);
    EXPECT_DOUBLE_EQ(sizeBlobDiameter(500), 72);
}

TEST(PregnancyFormat, TheStripShowsTheSelectedWeekFourth) {
    // The strip moves by 46 for each week after the third and never below zero: week 20 gives 17 x
    // 46 = 782.
    for (const auto& [week, offset] :
         {std::pair{1, 0.0}, {2, 0.0}, {3, 0.0}, {4, 46.0}, {20, 782.0}})
        EXPECT_DOUBLE_EQ(weekStripOffset(week), offset) << week;
    for (const auto& [week, trimester] :
         {std::pair{1, 1}, {13, 1}, {14, 2}, {27, 2}, {28, 3}, {42, 3}})
        EXPECT_EQ(trimesterOfWeek(week), trimester) << week;
}

TEST(PregnancyFormat, TheCalendarDayFallsInTheWindowFromTomorrowOn) {
    // The proposed day is tomorrow, held within the window: on 11 March tomorrow would be too
    // late, so the last day itself is used.
    const std::pair window{QDate(2025, 2, 5), QDate(2025, 3, 11)};
    struct Case {
        const char* name;
        QDate today;
        QDate day;
    } cases[] = {
        {"inside the window: tomorrow", QDate(2025, 2, 20), QDate(2025, 2, 21)},
        {"on its last day: that day", QDate(2025, 3, 11), QDate(2025, 3, 11)},
        {"a window ahead: its first day", QDate(2025, 1, 10), QDate(2025, 2, 5)},
        {"the day before it opens: its first day", QDate(2025, 2, 4), QDate(2025, 2, 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calendarDayFor(window, c.today), c.day) << c.name;
}
