/*
 * Checks the body figure: outline and region shapes of the front and back view, hit tests, scaling
 * into a box, tint and taps. Figure::of() gives the shared figure of a view, in its own units of
 * about 148 by 318 or 315. Fit maps those units into a box and back, and tapResult() joins Fit,
 * the hit test and the present selection into the next selection. A hit needs a point inside the
 * outline and inside a region's shape; where shapes overlap, the order of regions() decides.
 */
#include "features/medical_history/body_figure/figure.h"
#include "features/medical_history/body_figure/svg_path.h"
#include "features/medical_history/body_figure_paths/figure_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace zivazivu::testing {
namespace {

using Region = std::optional<BodyRegion>;

TEST(BodyFigure, ViewsFitTheirBoxes) {
    for (const bool back : {false, true}) {
        const Figure& figure = Figure::of(back);
        EXPECT_DOUBLE_EQ(figure.width, 147.998);
        EXPECT_DOUBLE_EQ(figure.height, back ? 314.861 : 318.455);
        const QRectF box = figure.silhouette.boundingRect();
        EXPECT_GE(box.left(), 0);
        // The curve bounds may miss the edge by a rounding error, so top and bottom get a slack of
        // 1e-9.
        EXPECT_GE(box.top(), -1e-9);
        EXPECT_LE(box.right(), figure.width);
        EXPECT_LE(box.bottom(), figure.height + 1e-9);
        // The artwork fills its box from the head's top to the feet.
        EXPECT_NEAR(box.top(), 0, 0.5);
        EXPECT_NEAR(box.bottom(), figure.height, 0.5);
        EXPECT_FALSE(figure.details.empty());
        EXPECT_EQ(figure.silhouette.fillRule(), Qt::WindingFill);
    }
    // Built once per view.
    EXPECT_EQ(&Figure::of(false), &Figure::of(false));
    // The same address for the same view shows that no second figure was built; the two views must
    // not share one.
    EXPECT_NE(&Figure::of(false), &Figure::of(true));
}

// Turns one parsed record into its own QPainterPath, because the overlap test needs the pieces
// apart, not merged as in silhouette. It keeps a reference, so the path must outlive the sink.
class PieceSink final : public PathSink {
public:
    explicit PieceSink(QPainterPath& path)
        : path_(path) {}
    void moveTo(QPointF p) override { path_.moveTo(p); }
    void lineTo(QPointF p) override { path_.lineTo(p); }
    void cubicTo(QPointF c1, QPointF c2, QPointF p) override { path_.cubicTo(c1, c2, p); }
    void quadTo(QPointF c, QPointF p) override { path_.quadTo(c, p); }
    void close() override { path_.closeSubpath(); }

private:
    QPainterPath& path_;
};

TEST(BodyFigure, OverlappingPiecesStaySolid) {
    // Where two closed pieces of the artwork overlap (an arm over the
    // shoulder, the legs over the hips), the odd-even rule would punch a
    // hole; the outline is filled by winding, so fill, clip and hits hold.
    for (const bool back : {false, true}) {
        std::vector<QPainterPath> pieces;
        for (const SvgPathData& record : back ? backFigurePaths() : frontFigurePaths()) {
            if (!record.closed)
                continue;
            QPainterPath piece;
            PieceSink sink(piece);
            ASSERT_TRUE(parseSvgPath(QString::fromLatin1(record.data), sink));
            // dx and dy move the record to its place in the figure; without them the pieces would
            // not line up with silhouette.
            piece.translate(record.dx, record.dy);
            pieces.push_back(piece);
        }
        const Figure& figure = Figure::of(back);
        QPainterPath oddEven = figure.silhouette;
        oddEven.setFillRule(Qt::OddEvenFill);
        int overlaps = 0;
        for (double y = 0; y < figure.height; y += 1) {
            for (double x = 0; x < figure.width; x += 1) {
                const QPointF p(x, y);
                const auto covering =
                    std::count_if(pieces.begin(), pieces.end(),
                                  [&](const QPainterPath& piece) { return piece.contains(p); });
                // Exactly two pieces matter: two crossings are even, so odd-even calls the point
                // outside, while winding adds them to 2 and keeps it inside as long as both run
                // the same way round. Three pieces would be odd and inside under both rules.
                if (covering != 2)
                    continue;
                ++overlaps;
                EXPECT_TRUE(figure.silhouette.contains(p)) << x << ", " << y;
                EXPECT_FALSE(oddEven.contains(p)) << x << ", " << y;
            }
        }
        // Without a single overlap the checks in the loop would not have run.
        EXPECT_GT(overlaps, 0);
    }
}

TEST(BodyFigure, EachRegionsCentreHitsIt) {
    struct Case {
        bool back;
        double fx; // fractions of the figure's width and height
        double fy;
        Region expected;
    };
    const Case cases[] = {
        {false, 0.5, 0.0625, BodyRegion::head},
        {true, 0.5, 0.0625, BodyRegion::head},
        {false, 0.5, 0.15, BodyRegion::neck},
        {true, 0.5, 0.15, BodyRegion::neck},
        {false, 0.5, 0.2475, BodyRegion::chest},
        {false, 0.5, 0.3875, BodyRegion::abdomen},
        {true, 0.5, 0.315, BodyRegion::back},
        {false, 0.5, 0.5, BodyRegion::pelvis},
        {true, 0.5, 0.5, BodyRegion::pelvis},
        // The paired arms and legs: the centre of each side.
        {false, 0.15, 0.385, BodyRegion::arms},
        {false, 0.85, 0.385, BodyRegion::arms},
        {true, 0.15, 0.385, BodyRegion::arms},
        {true, 0.85, 0.385, BodyRegion::arms},
        {false, 0.34, 0.7725, BodyRegion::legs},
        {false, 0.66, 0.7725, BodyRegion::legs},
        {true, 0.34, 0.7725, BodyRegion::legs},
        {true, 0.66, 0.7725, BodyRegion::legs},
    };
    // Fractions let one table serve both heights: 0.5 and 0.0625 give the point (74.0, 19.9) on
    // the front view.
    for (const Case& c : cases) {
        const Figure& figure = Figure::of(c.back);
        EXPECT_EQ(figure.hit({c.fx * figure.width, c.fy * figure.height}), c.expected)
            << (c.back ? "back " : "front ") << c.fx << ", " << c.fy;
    }
}

TEST(BodyFigure, TheUpperTrunkIsTheBackOnlyFromBehind) {
    const QPointF upperTrunk(74, 80);
    EXPECT_EQ(Figure::of(true).hit(upperTrunk), BodyRegion::back);
    EXPECT_EQ(Figure::of(false).hit(upperTrunk), BodyRegion::chest);
    EXPECT_EQ(Figure::of(false).hit({74, 120}), BodyRegion::abdomen);
}

TEST(BodyFigure, NothingOutsideTheOutlineNorInsideItOutsideEveryShape) {
    const Figure& figure = Figure::of(false);
    // Beside the head, inside the head's rectangle but off the drawing.
    EXPECT_EQ(figure.hit({46, 3}), std::nullopt);
    // Between the legs.
    EXPECT_EQ(figure.hit({74, 260}), std::nullopt);
    EXPECT_EQ(figure.hit({-10, -10}), std::nullopt);
    // Inside the outline where no region's shape reaches: the hand, below
    // the arms' rectangles.
    std::optional<QPointF> hand;
    // Looks for the first drawn point in a strip 191.4 to 197.4 units down and up to 26.6 across.
    // The !hand conditions end both loops at once, and the assertion stops the test before an
    // empty optional is read.
    for (double y = 0.601 * figure.height; !hand && y < 0.62 * figure.height; y += 0.2) {
        for (double x = 0; !hand && x < 0.18 * figure.width; x += 0.5) {
            if (figure.silhouette.contains(QPointF(x, y)))
                hand = QPointF(x, y);
        }
    }
    ASSERT_TRUE(hand);
    EXPECT_EQ(figure.hit(*hand), std::nullopt);
}

TEST(BodyFigure, AnOverlapGoesToTheRegionTestedFirst) {
    // The top of the thigh lies in the legs' rectangle and in the arms'.
    const Figure& figure = Figure::of(false);
    // The three assertions prove the overlap first, so the result can come from nothing but the
    // order of testing, arms before legs.
    const QPointF thigh(40, 180);
    ASSERT_TRUE(figure.silhouette.contains(thigh));
    ASSERT_TRUE(figure.regionShapes[BodyRegion::legs].contains(thigh));
    ASSERT_TRUE(figure.regionShapes[BodyRegion::arms].contains(thigh));
    EXPECT_EQ(figure.hit(thigh), BodyRegion::arms);
}

TEST(BodyFigure, RegionsWithoutAShapeInAView) {
    // The trunk is split by view, and skin and general have no place on the drawing, so a tap
    // cannot give them.
    EXPECT_FALSE(Figure::of(false).regionShapes.contains(BodyRegion::back));
    EXPECT_FALSE(Figure::of(true).regionShapes.contains(BodyRegion::chest));
    EXPECT_FALSE(Figure::of(true).regionShapes.contains(BodyRegion::abdomen));
    for (const bool back : {false, true}) {
        EXPECT_FALSE(Figure::of(back).regionShapes.contains(BodyRegion::skin));
        EXPECT_FALSE(Figure::of(back).regionShapes.contains(BodyRegion::general));
    }
}

TEST(BodyFigure, FitKeepsProportionsAndCentres) {
    const Figure& figure = Figure::of(false);
    // Twice as wide as tall: full height, centred across.
    const Fit wide = Fit::of(QSizeF(600, 300), figure);
    EXPECT_DOUBLE_EQ(wide.scale, 300 / 318.455);
    EXPECT_DOUBLE_EQ(wide.offset.y(), 0);
    EXPECT_DOUBLE_EQ(wide.offset.x(), (600 - 147.998 * wide.scale) / 2);
    // Tall and narrow: full width, centred down.
    const Fit tall = Fit::of(QSizeF(148, 600), figure);
    EXPECT_DOUBLE_EQ(tall.scale, 148 / 147.998);
    EXPECT_DOUBLE_EQ(tall.offset.x(), (148 - 147.998 * tall.scale) / 2);
    EXPECT_DOUBLE_EQ(tall.offset.y(), (600 - 318.455 * tall.scale) / 2);
    // Back to figure units.
    const QPointF p = wide.toFigure(wide.offset + QPointF(10, 20) * wide.scale);
    EXPECT_NEAR(p.x(), 10, 1e-9);
    EXPECT_NEAR(p.y(), 20, 1e-9);
}

TEST(BodyFigure, TintStrength) {
    struct Case {
        double intensity;
        bool selected;
        double strength;
    };
    // Unselected, the values fit 0.18 + 0.42 * intensity with the intensity held between 0 and 1:
    // 0.5 gives 0.39, and 5 counts as 1 and gives 0.60. A selected region gets 0.78 at both
    // intensities tried.
    const Case cases[] = {
        {0.5, false, 0.39}, {0, false, 0.18},  {1, false, 0.60},   {5, false, 0.60},
        {-3, false, 0.18},  {0.5, true, 0.78}, {0.01, true, 0.78},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(tintStrength(c.intensity, c.selected), c.strength, 1e-12) << c.intensity;
}

TEST(BodyFigure, ASecondTapOnTheSelectedRegionClearsIt) {
    const Figure& figure = Figure::of(false);
    const Fit fit = Fit::of(QSizeF(200, 300), figure);
    // The box gives scale 0.942 and offset (30.3, 0), so the head point lands at about (100,
    // 17.9). The later tap at (1, 1) maps to x = -31, left of the drawing, and clears the
    // selection.
    const QPointF head = fit.offset + QPointF(74, 19) * fit.scale;
    const QPointF legs = fit.offset + QPointF(50, 246) * fit.scale;
    EXPECT_EQ(tapResult(figure, fit, head, std::nullopt), BodyRegion::head);
    EXPECT_EQ(tapResult(figure, fit, head, BodyRegion::head), std::nullopt);
    EXPECT_EQ(tapResult(figure, fit, legs, BodyRegion::head), BodyRegion::legs);
    // The whole box takes taps; off the drawing there is no region.
    EXPECT_EQ(tapResult(figure, fit, QPointF(1, 1), BodyRegion::head), std::nullopt);
    // An empty box hits nothing.
    EXPECT_EQ(tapResult(figure, Fit::of(QSizeF(0, 0), figure), QPointF(0, 0), std::nullopt),
              std::nullopt);
}

TEST(BodyFigure, KeyboardStepsGoThroughTheViewsRegionsInHitOrder) {
    // The order is shared with the hit test: moving a region here also changes which one wins an
    // overlap.
    EXPECT_EQ(Figure::of(false).regions(),
              (std::vector<BodyRegion>{BodyRegion::head, BodyRegion::neck, BodyRegion::arms,
                                       BodyRegion::chest, BodyRegion::abdomen, BodyRegion::pelvis,
                                       BodyRegion::legs}));
    EXPECT_EQ(Figure::of(true).regions(),
              (std::vector<BodyRegion>{BodyRegion::head, BodyRegion::neck, BodyRegion::arms,
                                       BodyRegion::back, BodyRegion::pelvis, BodyRegion::legs}));
}

TEST(BodyFigure, RegionNamesRoundTrip) {
    for (BodyRegion region : kBodyRegions)
        EXPECT_EQ(bodyRegionFromName(bodyRegionName(region)), region);
    // An empty or unknown name gives no region rather than a default one.
    EXPECT_EQ(bodyRegionFromName(QString()), std::nullopt);
    EXPECT_EQ(bodyRegionFromName(QStringLiteral("tail")), std::nullopt);
}

} // namespace
} // namespace zivazivu::testing
