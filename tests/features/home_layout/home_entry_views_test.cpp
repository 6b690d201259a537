// What the server-driven home's cards read of the day: the reading time on
// the focus condition card, today's events apart from the later ones, and
// the weekday of a week bar without a date, all on the application's clock.
#include "features/home_layout/home_entry_views.h"

#include "l10n/current_locale.h"
#include "support/manual_clock.h"
#include "support/scoped_time_zone.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

#include <array>

using namespace zivazivu;
using namespace Qt::StringLiterals;

namespace {

// Every member is rebuilt for each test. The zone is declared before the clock, so it is in force
// when the clock's start time is built and is still there when the clock is destroyed; keep that
// order.
class HomeEntryViewsTest : public ::testing::Test {
protected:
    HomeEntryViewsTest() {
        // Set afresh for each test, because the last test of this fixture leaves the locale at
        // another language.
        CurrentLocale::set(QLocale(u"en"_s));
        clock.install();
    }

    static HomeWidget entry(const char* id, const char* json) {
        // Text that is not valid JSON, or whose top value is not an object, throws here and so
        // fails the test at once.
        return {QString::fromLatin1(id), boost::json::parse(json).as_object()};
    }

    zivazivu::testing::ScopedTimeZone zone{"Europe/Bucharest"};
    // Tuesday 6 May 2031, 12:00 in Bucharest: far from the machine's own day.
    zivazivu::testing::ManualClock clock{QDateTime(QDate(2031, 5, 6), QTime(9, 0), Qt::UTC)};
};

TEST_F(HomeEntryViewsTest, AReadingsTimeFollowsItsDayAsSeenOnTheAppsClock) {
    // Bucharest is three hours ahead of UTC in May, so 05:15 becomes 08:15 and 18:05 on the 5th
    // becomes 21:05 yesterday. The day word depends on the local date: none for today, "yesterday"
    // for one day back, and the weekday's name for 2 May, four days back.
    const struct {
        const char* at; // UTC, the server's form
        const char* sub;
    } cases[] = {
        {"2031-05-06T05:15:00", "08:15"},
        // 00:30 in Bucharest, still the 5th in UTC.
        {"2031-05-05T21:30:00", "00:30"},
        {"2031-05-05T18:05:00", "yesterday 21:05"},
        {"2031-05-02T05:15:00", "Friday 08:15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // The first raw string stops just after the opening quote of "at" and the last one begins
        // with its closing quote, so the time lands inside a JSON string.
        const std::string data = std::string(R"({"id": 7, "name": "Hipertensiune",
            "measure": {"kind": "bp", "last": {"value": 128.6, "extra": 84.2, "at": ")") +
                                 c.at + R"("}}})";
        const QVariantMap view = homeEntryView(entry("condition", data.c_str()));
        // Both halves are rounded to the nearest whole number, not cut: 128.6 gives 129 and 84.2
        // gives 84.
        EXPECT_EQ(view.value(u"big"_s), u"129/84"_s);
        EXPECT_EQ(view.value(u"sub"_s).toString(), QString::fromLatin1(c.sub));
    }
}

// The focus card's art follows what the condition measures.
TEST_F(HomeEntryViewsTest, TheConditionsArtFollowsItsMeasure) {
    // Each fragment brings its own trailing comma, so the empty one still leaves valid JSON. A
    // glucose measure and a missing one end in the same general art.
    const struct {
        const char* measure;
        const char* art;
    } cases[] = {
        {R"("measure": {"kind": "bp"},)", "pressure"},
        {R"("measure": {"kind": "weight"},)", "weight"},
        {R"("measure": {"kind": "glucose"},)", "condition"},
        {"", "condition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measure);
        const std::string data = std::string(R"({"id": 7, )") + c.measure + R"( "name": "A"})";
        EXPECT_EQ(homeEntryView(entry("condition", data.c_str())).value(u"art"_s).toString(),
                  QString::fromLatin1(c.art));
    }
}

TEST_F(HomeEntryViewsTest, TodaysEventsStandApartFromTheLaterOnes) {
    // In local time the starts are 18:00 on the 6th, 00:30 on the 7th and 10:30 on the 7th. The
    // second shares today's date in UTC, so splitting the list by UTC date would wrongly keep it
    // among today's rows.
    const QVariantMap view = homeEntryView(entry("today", R"({"events": [
        {"start": "2031-05-06T15:00:00", "title": "Control"},
        {"start": "2031-05-06T21:30:00", "title": "Past midnight here"},
        {"start": "2031-05-07T07:30:00", "title": "Analize"}]})"));
    const QVariantList rows = view.value(u"rows"_s).toList();
    const QVariantList later = view.value(u"later"_s).toList();
    // An ASSERT and not an EXPECT, since the next line indexes the list and must not run on an
    // empty one.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value(u"title"_s), u"18:00 · Control"_s);
    ASSERT_EQ(later.size(), 2);
    EXPECT_EQ(later[0].toMap().value(u"title"_s), u"00:30 · Past midnight here"_s);
    EXPECT_EQ(later[1].toMap().value(u"weekday"_s), u"WED"_s);
}

TEST_F(HomeEntryViewsTest, AWeekDayWithoutADateCountsAsToday) {
    // One day has no date at all and the other has text that is no date. Both fall back to the
    // clock's day, Tuesday 6 May 2031, so both bars read "Tu".
    std::vector<boost::json::object> week{
        boost::json::parse(R"({"value": 120})").as_object(),
        boost::json::parse(R"({"value": 130, "date": "soon"})").as_object()};
    const WeekBars bars = weekBars(week, std::nullopt);
    ASSERT_EQ(bars.bars.size(), 2u);
    EXPECT_EQ(bars.bars[0].label, u"Tu"_s);
    EXPECT_EQ(bars.bars[1].label, u"Tu"_s);
    EXPECT_TRUE(bars.bars[1].last);
}

TEST_F(HomeEntryViewsTest, AWeekBarNamesItsDayInTheLanguagesShortestForm) {
    // 1 May 2031 is a Thursday and 5 May a Monday.
    std::vector<boost::json::object> week{
        boost::json::parse(R"({"value": 120, "date": "2031-05-01"})").as_object(),
        boost::json::parse(R"({"value": 130, "date": "2031-05-05"})").as_object()};
    // The short forms differ in length even within one language, "Joi" beside "Lu", so a label
    // cannot be made by cutting the day's name to a fixed number of letters.
    const std::pair<const char*, std::array<const char*, 2>> cases[] = {
        {"en", {"Th", "Mo"}}, {"ro", {"Joi", "Lu"}}, {"ar", {"خ", "ن"}}};
    for (const auto& [language, labels] : cases) {
        // weekBars takes no locale argument, so the current locale has to be changed before each
        // call.
        CurrentLocale::set(QLocale(QString::fromLatin1(language)));
        const WeekBars bars = weekBars(week, std::nullopt);
        ASSERT_EQ(bars.bars.size(), 2u);
        EXPECT_EQ(bars.bars[0].label, QString::fromUtf8(labels[0])) << language;
        EXPECT_EQ(bars.bars[1].label, QString::fromUtf8(labels[1])) << language;
    }
}

} // namespace
