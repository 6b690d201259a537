// The home hero's greeting, date line and drifting blobs.
#include "widgets/home_hero.h"

#include "l10n/t.h"
#include "support/manual_clock.h"
#include "support/scoped_locale.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include <array>
#include <cmath>
#include <utility>

using namespace zivazivu;

namespace {

// Checks the hero from its plain functions up to the objects built on them. The greeting is tested
// first as a function of hour and name, then through HomeHeroTexts, which reads the installed
// clock, the time zone and the current locale. The blobs are tested the same way: heroBlobs gives
// centres, radii and opacities for a drift position, and the painter's child items must then match
// those values.
TEST(HeroGreeting, FollowsTheHourAndAddsATrimmedName) {
    const auto t = T();
    const struct {
        int hour;
        std::optional<QString> name;
        QString greeting;
    } cases[] = {
        {0, std::nullopt, t->mhpBunaDimineata()},
        {11, u"Ana"_qs, t->mhpBunaDimineata() + u", Ana"_qs},
        {12, u"  Ana  "_qs, t->mhpBunaZiua() + u", Ana"_qs},
        {17, u"   "_qs, t->mhpBunaZiua()},
        {18, u""_qs, t->mhpBunaSeara()},
        {23, u"Ioana"_qs, t->mhpBunaSeara() + u", Ioana"_qs},
    };
    // The hours sit on both sides of each change: 11 is still morning and 12 is day, 17 is still
    // day and 18 is evening. A missing, empty or blank name leaves no comma behind, so "   " at 17
    // gives the bare greeting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        EXPECT_EQ(heroGreeting(*t, c.hour, c.name), c.greeting);
    }
}

TEST(HomeHeroTexts, ReadTheLocalClockAtTheMinuteOfTheChange) {
    const zivazivu::testing::ScopedTimeZone zone("Europe/Bucharest");
    const auto t = T();
    // 11:59 and 12:00 local time in winter (UTC+2).
    zivazivu::testing::ManualClock clock(QDateTime(QDate(2025, 12, 13), QTime(9, 59), Qt::UTC));
    clock.install();
    HomeHeroTexts texts;
    texts.setFirstName(u"Ana"_qs);
    EXPECT_EQ(texts.greeting(), t->mhpBunaDimineata() + u", Ana"_qs);
    // Nothing is set on texts between the two readings, so the new greeting can come only from
    // reading the clock again: 10:00 UTC is 12:00 in Bucharest.
    clock.advance(std::chrono::minutes(1));
    EXPECT_EQ(texts.greeting(), t->mhpBunaZiua() + u", Ana"_qs);
    EXPECT_TRUE(texts.dateLine().contains(u"2025"_qs));
    EXPECT_TRUE(texts.dateLine().contains(u"13"_qs));
}

TEST(HomeHeroTexts, WriteTheDayAsTheLanguageWritesADate) {
    const zivazivu::testing::ScopedTimeZone zone("Europe/Bucharest");
    zivazivu::testing::ManualClock clock(QDateTime(QDate(2025, 12, 13), QTime(9, 0), Qt::UTC));
    clock.install();
    zivazivu::testing::ScopedLocale locale;
    const struct {
        const char* language;
        QString line;
    } cases[] = {
        {"ro", u"sâmbătă, 13 decembrie 2025"_qs},
        {"de", u"Samstag, 13. Dezember 2025"_qs},
        {"en", u"Saturday, December 13, 2025"_qs},
    };
    // One object serves all three languages, so the line has to follow a locale changed after the
    // object was made. The clock stands at 11:00 local time, far from midnight, which keeps the
    // day the same throughout.
    HomeHeroTexts texts;
    for (const auto& c : cases) {
        locale.set(c.language);
        EXPECT_EQ(texts.dateLine(), c.line) << c.language;
    }
}

TEST(HeroBlobs, CircleTheirRestingPointsOutOfStep) {
    const double w = 600;
    const double h = 200;
    // At drift 0 the first blob has no sideways offset and its full downward one: in a 600 by 200
    // card its centre is x = 492, y = 30 + 16 = 46. The third starts 4.2 radians further on, which
    // keeps the blobs out of step.
    const std::array<HeroBlob, 3> start = heroBlobs(0, w, h, 1.0);
    EXPECT_NEAR(start[0].centre.x(), 0.82 * w, 1e-9);
    EXPECT_NEAR(start[0].centre.y(), 0.15 * h + 0.08 * h, 1e-9);
    EXPECT_NEAR(start[2].centre.y(), -0.20 * h + std::cos(4.2) * h * 0.08, 1e-9);
    EXPECT_NEAR(start[1].radius, 0.45 * h * 1.6, 1e-9);
    // A quarter of the way round, the sideways offset is at its peak: 492 + 0.03 × 600 = 510.
    const std::array<HeroBlob, 3> quarter = heroBlobs(0.25, w, h, 1.0);
    EXPECT_NEAR(quarter[0].centre.x(), 0.82 * w + 0.03 * w, 1e-9);
    // A drift of 1 must land where 0 began, or the blob would jump when the loop restarts.
    const std::array<HeroBlob, 3> round = heroBlobs(1.0, w, h, 1.0);
    EXPECT_NEAR(round[1].centre.x(), start[1].centre.x(), 1e-9);
    // Intensity scales the opacity: 0.45 × 0.32 = 0.144.
    const std::array<HeroBlob, 3> light = heroBlobs(0, w, h, 0.32);
    EXPECT_NEAR(light[0].opacity, 0.45 * 0.32, 1e-12);
    EXPECT_NEAR(start[2].opacity, 0.30, 1e-12);
}

// Each blob is a square picture round its centre, moved as the drift goes
// on; a new size of the card sizes the pictures anew.
TEST(HeroBlobs, EachPictureSitsOnItsBlobAsTheDriftMoves) {
    HeroBlobsPainter blobs;
    blobs.setProperty("intensity", 0.32);
    // The items are fetched once, before any size is set, so the same three must be moved and
    // resized in every case. Their order has to match the order of heroBlobs, since both are
    // indexed by i.
    const QList<QQuickItem*> pictures = blobs.childItems();
    ASSERT_EQ(pictures.size(), 3);
    // The second case changes only the drift and the third only the size, so each has to move the
    // pictures without help from the other.
    for (const auto& [t, size] :
         {std::pair{0.0, QSizeF(600, 200)}, std::pair{0.37, QSizeF(600, 200)},
          std::pair{0.37, QSizeF(900, 150)}}) {
        blobs.setSize(size);
        blobs.setProperty("t", t);
        const std::array<HeroBlob, 3> expected = heroBlobs(t, size.width(), size.height(), 0.32);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QQuickItem& picture = *pictures[qsizetype(i)];
            const QRectF box(picture.position(), picture.size());
            EXPECT_NEAR(box.center().x(), expected[i].centre.x(), 1e-9) << t << " " << i;
            EXPECT_NEAR(box.center().y(), expected[i].centre.y(), 1e-9) << t << " " << i;
            EXPECT_NEAR(box.width(), 2 * expected[i].radius, 1e-9) << t << " " << i;
            EXPECT_NEAR(box.height(), 2 * expected[i].radius, 1e-9) << t << " " << i;
        }
    }
}

} // namespace
