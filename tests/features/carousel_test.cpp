/*
 * Checks the badge carousel from its pure functions up to the state that uses time and touch. The
 * functions choose where a release settles, how a card looks at a distance and in which order
 * cards are painted. The state turns dragged pixels into an offset counted in people, where a drag
 * to the left goes forward, and then animates to a whole index. Its tests run on a manual clock,
 * so a settling animation or a gleam moves on only when a test advances the time. The last tests
 * cover card sizes, grid columns, member numbers and the tagline.
 */
#include "features/family/badge_carousel_state.h"
#include "features/family/badge_metrics.h"
#include "features/family/carousel_motion.h"

#include "l10n/current_locale.h"
#include "support/manual_clock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zivazivu;
using namespace std::chrono_literals;
using zivazivu::testing::ManualClock;

namespace {

// A quick release goes to the neighbour in its direction: from 2.3, velocity 2 gives 3 and -2
// gives 2. A slow one rounds, so 0.5 stays at 2 and a resting 2.5 goes up to 3. The result is kept
// within the list, as 4.2 flung forward in a list of five gives 4, and an empty list gives 0.
TEST(SettleTarget, FlingsMoveOneStepAndSlowReleasesRound) {
    struct Case {
        int count;
        double offset;
        double velocity;
        int target;
    };
    const std::vector<Case> cases{
        {5, 2.3, 2, 3}, {5, 2.3, -2, 2}, {5, 2.3, 0.5, 2}, {5, 2.3, 1.2, 3}, {5, -0.4, -3, 0},
        {0, 1.7, 4, 0}, {5, 4.2, 3, 4},  {5, 2.5, 0, 3},   {5, 1.49, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settleTarget(c.count, c.offset, c.velocity), c.target)
            << c.offset << " at " << c.velocity;
}

TEST(BadgePose, ShrinksFadesAndTurnsWithTheDistance) {
    const BadgePose centre = BadgePose::at(0, 100);
    EXPECT_DOUBLE_EQ(centre.scale, 1);
    EXPECT_DOUBLE_EQ(centre.opacity, 1);
    EXPECT_DOUBLE_EQ(centre.focus, 1);
    const BadgePose right = BadgePose::at(1, 100);
    EXPECT_DOUBLE_EQ(right.dx, 100);
    EXPECT_DOUBLE_EQ(right.scale, 0.8);
    EXPECT_DOUBLE_EQ(right.opacity, 0.68);
    EXPECT_DOUBLE_EQ(right.rotation, -0.16);
    EXPECT_DOUBLE_EQ(right.focus, 0);
    // Far cards stop changing: losing 0.2 of scale per step would leave 0.4 at three steps, but
    // 0.72 is expected. The turn is no larger than at one step, only with the other sign.
    const BadgePose far = BadgePose::at(-3, 100);
    EXPECT_DOUBLE_EQ(far.scale, 0.72);
    EXPECT_NEAR(far.opacity, 0.28, 1e-12);
    EXPECT_DOUBLE_EQ(far.rotation, 0.16);
    EXPECT_DOUBLE_EQ(BadgePose::at(0.5, 100).focus, 0.5);
}

TEST(PaintingOrder, TheFarthestCardFirstAndTiesKeepTheLowerIndex) {
    // At 1.5 the cards 0 and 3 are both 1.5 away and 1 and 2 both 0.5, so each pair is a tie. The
    // nearest card is painted last and so lies on top.
    EXPECT_EQ(paintingOrder(4, 1.5), QList<int>({0, 3, 1, 2}));
    EXPECT_EQ(paintingOrder(3, 1), QList<int>({0, 2, 1}));
    EXPECT_TRUE(paintingOrder(0, 0).isEmpty());
}

class CarouselStateTest : public ::testing::Test {
protected:
    CarouselStateTest() {
        clock.install();
        // With a spacing of 100, a drag of 100 pixels is one person, which makes the offsets below
        // easy to follow.
        carousel.setSpacing(100);
        carousel.setCount(4);
    }

    ManualClock clock;
    BadgeCarouselState carousel;
    // Connected before the constructor's body runs, so a report made during the setup would be
    // counted as well.
    QSignalSpy centred{&carousel, &BadgeCarouselState::centredChanged};
};

TEST_F(CarouselStateTest, DraggingPastTheFirstPersonIsRubberBandedAndSpringsBack) {
    carousel.dragStart();
    carousel.dragUpdate(150);
    // 150 pixels to the right would be an offset of -1.5; past the end only 0.4 of that is
    // followed, which gives -0.6.
    EXPECT_DOUBLE_EQ(carousel.offset(), -0.6);
    carousel.dragEnd(0);
    clock.advance(3s);
    EXPECT_DOUBLE_EQ(carousel.offset(), 0);
    EXPECT_FALSE(carousel.settling());
    EXPECT_EQ(centred.size(), 0);
}

TEST_F(CarouselStateTest, TheCentredPersonChangesOncePerHalfWayCrossing) {
    carousel.dragStart();
    // Each update is a step and not a position: -40, -20, -30 and -70 lead to offsets 0.4, 0.6,
    // 0.9 and 1.6. The half-way points 0.5 and 1.5 are crossed once each, and settling from 1.6 to
    // 2 crosses none.
    carousel.dragUpdate(-40);
    EXPECT_EQ(centred.size(), 0);
    carousel.dragUpdate(-20);
    ASSERT_EQ(centred.size(), 1);
    EXPECT_EQ(centred.at(0).at(0).toInt(), 1);
    carousel.dragUpdate(-30);
    EXPECT_EQ(centred.size(), 1) << "0.9 keeps the same person";
    carousel.dragUpdate(-70);
    EXPECT_EQ(centred.size(), 2);
    EXPECT_EQ(carousel.index(), 2);
    carousel.dragEnd(0);
    clock.advance(3s);
    EXPECT_DOUBLE_EQ(carousel.offset(), 2);
    EXPECT_EQ(centred.size(), 2);
}

TEST_F(CarouselStateTest, AFlingSettlesOnTheNextPersonAndReportsItOnTheWay) {
    carousel.dragStart();
    carousel.dragUpdate(-10);
    // The offset is only 0.1 here, so rounding would go back to 0; the speed alone carries it to
    // 1.
    carousel.dragEnd(-400);
    clock.advance(100ms);
    EXPECT_TRUE(carousel.settling());
    clock.advance(3s);
    EXPECT_DOUBLE_EQ(carousel.offset(), 1);
    EXPECT_EQ(centred.size(), 1);
}

TEST_F(CarouselStateTest, APressThatStaysPutIsATapAndTheLastMoveSetsTheFling) {
    QSignalSpy tapped(&carousel, &BadgeCarouselState::tapped);
    carousel.pointerPressed(200);
    // Five pixels still count as holding still, and the release reports a tap instead of ending a
    // drag.
    carousel.pointerMoved(205);
    carousel.pointerReleased();
    EXPECT_EQ(tapped.size(), 1);
    EXPECT_FALSE(carousel.dragging());

    // 30 px in half a second is a slow release: back to the first person.
    carousel.pointerPressed(200);
    clock.advance(500ms);
    carousel.pointerMoved(170);
    EXPECT_TRUE(carousel.dragging());
    carousel.pointerReleased();
    clock.advance(3s);
    EXPECT_DOUBLE_EQ(carousel.offset(), 0);

    // The same 30 px, the last 10 of them in 10 ms: a fling to the next.
    carousel.pointerPressed(200);
    clock.advance(500ms);
    carousel.pointerMoved(180);
    clock.advance(10ms);
    // Over the whole gesture this is about 59 pixels a second, as slow as before. The last move
    // alone is 1000 a second, and that is the speed that counts.
    carousel.pointerMoved(170);
    carousel.pointerReleased();
    clock.advance(3s);
    EXPECT_DOUBLE_EQ(carousel.offset(), 1);
    EXPECT_EQ(tapped.size(), 1);
}

TEST_F(CarouselStateTest, JumpsAndCountChangesReportNothing) {
    carousel.jumpTo(9);
    EXPECT_EQ(carousel.index(), 3) << "clamped";
    // Index 3 no longer exists among two people, so the carousel falls back to the last one, again
    // without a signal.
    carousel.setCount(2);
    EXPECT_EQ(carousel.index(), 1);
    EXPECT_DOUBLE_EQ(carousel.offset(), 1);
    carousel.animateTo(-5);
    clock.advance(3s);
    EXPECT_DOUBLE_EQ(carousel.offset(), 0);
    EXPECT_EQ(centred.size(), 1) << "only the animation crossed a half-way point";
}

TEST_F(CarouselStateTest, OnePersonCannotBeDragged) {
    carousel.setCount(1);
    carousel.dragStart();
    carousel.dragUpdate(-300);
    EXPECT_FALSE(carousel.dragging());
    EXPECT_DOUBLE_EQ(carousel.offset(), 0);
}

TEST_F(CarouselStateTest, TheFirstGleamComesAfterOnePointFourSecondsAndLaterOnesLater) {
    QSignalSpy sweeps(&carousel, &BadgeCarouselState::sweepRequested);
    carousel.start();
    clock.advance(1399ms);
    EXPECT_EQ(sweeps.size(), 0);
    clock.advance(1ms);
    EXPECT_EQ(sweeps.size(), 1);
    carousel.sweepFinished();
    // Later gleams are counted from sweepFinished. The test fixes only a range: none after 6499
    // ms, one by 9999 ms.
    clock.advance(6499ms);
    EXPECT_EQ(sweeps.size(), 1);
    clock.advance(3500ms);
    EXPECT_EQ(sweeps.size(), 2);
}

TEST(BadgeMetrics, SizesCardsForTheSpaceTheyGet) {
    struct Case {
        double maxWidth, maxHeight, width, height;
    };
    // The height is 1.26 times the width. In the last case the height is the limit, so the width
    // follows from it: 220 / 1.26 is about 174.6.
    const std::vector<Case> cases{
        {500, 800, 340, 428.4},
        {300, 400, 240, 302.4},
        {300, 300, 220 / 1.26, 220},
    };
    for (const Case& c : cases) {
        const QSizeF size = badgeSizeFor(c.maxWidth, c.maxHeight);
        EXPECT_NEAR(size.width(), c.width, 1e-9);
        EXPECT_NEAR(size.height(), c.height, 1e-9);
    }
    // Up to five people stay in one row. The larger groups take two rows with the odd one in the
    // first, so 7 gives 4 columns.
    EXPECT_EQ(badgeGridColumns(5), 5);
    EXPECT_EQ(badgeGridColumns(6), 3);
    EXPECT_EQ(badgeGridColumns(7), 4);
    EXPECT_EQ(memberNumber(7), "#00007");
    EXPECT_EQ(memberNumber(12345), "#12345");
    EXPECT_EQ(memberNumber(1234567), "#1234567");
}

TEST(BadgeMetrics, TheTaglineReadsTheAgeInTheInterfacesLanguage) {
    PatientProfile child;
    child.relation = QStringLiteral("child");
    child.age = 7;
    const struct {
        const char* language;
        const char16_t* tagline;
    } cases[] = {{"ro", u"Copil · 7 ani"}, {"en", u"Child · 7 years"}};
    for (const auto& c : cases) {
        CurrentLocale::set(QString::fromLatin1(c.language), QString());
        EXPECT_EQ(badgeTagline(child), QString::fromUtf16(c.tagline)) << c.language;
    }
    // The loop ended in English, so the tagline without an age is the bare English relation.
    child.age.reset();
    EXPECT_EQ(badgeTagline(child), "Child");
    // The locale is shared by the whole process, so it is put back for the tests that run after
    // this one.
    CurrentLocale::set(QStringLiteral("ro"), QStringLiteral("RO"));
}

} // namespace
