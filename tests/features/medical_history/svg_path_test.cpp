/*
 * Checks the SVG path parser from two sides: what its output looks like when painted, and which
 * calls reach the sink. For the first, each path is drawn once through the parser and once by Qt
 * SVG, on equal canvases with the same fill and pen, so a difference in pixels points to the
 * geometry. For the second, sinks record what arrives from broken, huge or empty input, where the
 * return value and the segments passed on before the error both matter.
 */
#include "features/medical_history/body_figure/svg_path.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zivazivu::testing {
namespace {

// Builds a painter path for drawing and counts moves and closes beside it. The path alone can't
// give those counts: a move straight after another replaces it, and a close is stored as a line
// back to the start or as nothing.
class PathBuilder final : public PathSink {
public:
    QPainterPath path;
    int moves = 0;
    int closes = 0;

    void moveTo(QPointF p) override {
        path.moveTo(p);
        ++moves;
    }
    void lineTo(QPointF p) override { path.lineTo(p); }
    void cubicTo(QPointF c1, QPointF c2, QPointF p) override { path.cubicTo(c1, c2, p); }
    void quadTo(QPointF c, QPointF p) override { path.quadTo(c, p); }
    void close() override {
        path.closeSubpath();
        ++closes;
    }
};

// Must equal the width, height and view box written into the SVG in reference(), so that one path
// unit is one pixel in both pictures.
constexpr int kSide = 120;

// A new QImage holds undefined pixels, so it is cleared first. On a transparent ground the alpha
// of black paint is the pixel's coverage, which is what the comparison reads.
QImage canvas() {
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage ours(const char* data) {
    PathBuilder sink;
    parseSvgPath(QString::fromLatin1(data), sink);
    // A painter path fills by the odd-even rule by default; the winding rule is the same as the
    // nonzero rule asked for in reference().
    sink.path.setFillRule(Qt::WindingFill);
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(sink.path, Qt::black);
    // The stroke shows each segment's course, also where a fill alone would hide it inside the
    // shape.
    painter.strokePath(sink.path, QPen(Qt::black, 2));
    return image;
}

QImage reference(const char* data) {
    const QByteArray svg = QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='120' "
                                             "height='120' viewBox='0 0 120 120'><path d='") +
                           data +
                           QByteArrayLiteral("' fill='black' fill-rule='nonzero' stroke='black' "
                                             "stroke-width='2'/></svg>");
    QSvgRenderer renderer(svg);
    // Not fatal, because an assertion that returns can't be used in a function with a result.
    EXPECT_TRUE(renderer.isValid());
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

// Pixels whose coverage differs by more than a quarter: anti-aliasing and
// the flattening of curves differ a little, a wrong segment by far more.
int differingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The comparison is strict: alpha 255 against 191 differs by 64 and passes, against
            // 190 it counts.
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64)
                ++count;
        }
    }
    return count;
}

struct Case {
    const char* name;
    const char* data;
    // What Qt SVG is given instead, where it departs from SVG's own rules.
    const char* reference = nullptr;
};

class AgainstQtSvg : public ::testing::TestWithParam<Case> {};

// Paints the parser's path and the reference, which is the same data unless the case names
// another.
TEST_P(AgainstQtSvg, RastersAsQtSvgDoes) {
    const QImage mine = ours(GetParam().data);
    const QImage theirs = reference(GetParam().reference ? GetParam().reference : GetParam().data);
    // Two blank pictures would agree perfectly, so the reference must first show more than 20 well
    // covered pixels.
    int covered = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            covered += qAlpha(theirs.pixel(x, y)) > 128;
    ASSERT_GT(covered, 20) << "the reference drew nothing";
    // Up to 12 of the 14400 pixels may differ, which leaves room for edge pixels but not for a
    // misplaced segment.
    EXPECT_LE(differingPixels(mine, theirs), 12) << GetParam().data;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. The tightly packed cases test where one number ends: "100-.5.5 100" reads as
// 100, -0.5, 0.5, 100, and in "0 1140 0" the two arc flags are single digits, giving 0, 1, 1, 40,
// 0.
INSTANTIATE_TEST_SUITE_P(
    Commands, AgainstQtSvg,
    ::testing::Values(
        Case{"LinesAbsolute", "M10 10 L100 20 L60 100 Z"},
        Case{"LinesRelative", "m10 10 l90 10 -40 80 z"},
        Case{"ImplicitLinesAfterMove", "M10 10 100 20 60 100z"},
        Case{"ImplicitRelativeLinesAfterMove", "m10 10 90 10-40 80z"},
        Case{"HorizontalVertical", "M10 10 H100 V100 H10 Z"},
        Case{"HorizontalVerticalRelative", "M10 10 h90 v90 h-90 z"},
        Case{"RepeatedHorizontal", "M10 10 h30 30 30 v40 h-90z"},
        Case{"Cubic", "M10 100 C10 10 110 10 110 100 Z"},
        Case{"CubicRelativeRepeated", "M10 60 c0-40 50-40 50 0 0 40 50 40 50 0z"},
        Case{"SmoothCubic", "M10 60 C10 20 50 20 50 60 S90 100 90 60 Z"},
        Case{"SmoothCubicRelative", "M10 60 c0-40 40-40 40 0 s40 40 40 0 40-40 20 0z"},
        Case{"SmoothCubicWithoutCubicBefore", "M10 60 S60 10 110 60 Z"},
        Case{"Quadratic", "M10 100 Q60 0 110 100 Z"},
        Case{"QuadraticRelative", "M10 100 q50-100 100 0z"},
        Case{"SmoothQuadratic", "M10 60 Q35 10 60 60 T110 60 Z"},
        Case{"SmoothQuadraticRelativeRepeated", "M10 60 q15-40 30 0 t30 0 30 0 v40 h-90z"},
        Case{"ArcSmallSweep", "M20 60 A40 40 0 0 1 100 60 Z"},
        Case{"ArcLargeArc", "M40 60 A30 30 0 1 0 80 60 Z"},
        Case{"ArcRelativeRotated", "M20 60 a50 25 30 0 1 80 0z"},
        Case{"ArcRadiiTooSmallAreScaled", "M20 60 A5 5 0 0 1 100 60 Z"},
        // SVG draws an arc with a zero radius as a straight line; Qt SVG
        // leaves it out.
        Case{"ArcZeroRadiusIsALine", "M20 20 A0 30 0 0 1 100 100 L20 100 Z",
             "M20 20 L100 100 L20 100 Z"},
        Case{"ArcFlagsWithoutSeparators", "M20 60a40 40 0 1140 0z"},
        Case{"NumbersWithoutSeparators", "M60 60L100-.5.5 100z"},
        Case{"ExponentNumbers", "M1e1 1e1 L1e2 2e1 L6e1 1e2 Z"},
        Case{"TwoSubpaths", "M10 10 h40 v40 h-40z M60 60 h40 v40 h-40z"}),
    [](const auto& info) { return std::string(info.param.name); });

// An error makes the parser return false, yet the segments already sent stay in the sink. The
// number of moves shows how far each path got: 0 when it starts with a line, 1 when it fails after
// its first move.
TEST(SvgPath, StopsAtTheFirstErrorKeepingWhatCameBefore) {
    struct Bad {
        const char* data;
        int moves;
    };
    const Bad cases[] = {
        {"M10 10 L20 20 X30 30", 1},    // unknown command
        {"M10 10 L20", 1},              // a coordinate short
        {"L10 10", 0},                  // no move first
        {"M10 10 z 5 5", 1},            // numbers after a close
        {"M10 10 A5 5 0 2 1 20 20", 1}, // a flag other than 0 or 1
        {"M10 10 L1e999 5", 1},         // not a finite number
        {"M10 10 L20 20 M", 1},         // a move without its point
    };
    for (const Bad& c : cases) {
        PathBuilder sink;
        EXPECT_FALSE(parseSvgPath(QString::fromLatin1(c.data), sink)) << c.data;
        EXPECT_EQ(sink.moves, c.moves) << c.data;
    }
    PathBuilder kept;
    // The last line has only one of its two coordinates, so nothing of it is passed on. The move
    // and the first line make the two elements, and the path ends at (20, 20).
    parseSvgPath(u"M10 10 L20 20 L30 x", kept);
    EXPECT_EQ(kept.path.elementCount(), 2);
    EXPECT_EQ(kept.path.currentPosition(), QPointF(20, 20));
}

// Every point as it reaches the sink: a painter path would drop the huge ones.
class PointRecorder final : public PathSink {
public:
    // Control points are kept as well: a cubic adds three points, a quadratic two and a close
    // none.
    std::vector<QPointF> points;

    void moveTo(QPointF p) override { points.push_back(p); }
    void lineTo(QPointF p) override { points.push_back(p); }
    void cubicTo(QPointF c1, QPointF c2, QPointF p) override {
        points.insert(points.end(), {c1, c2, p});
    }
    void quadTo(QPointF c, QPointF p) override { points.insert(points.end(), {c, p}); }
    void close() override {}
};

// The largest double is about 1.8e308, so each number here can be read but a sum of two can't be
// held. The parser must check the computed positions too, not just the numbers in the text.
TEST(SvgPath, StopsWhereFiniteNumbersAddUpPastADouble) {
    struct Case {
        const char* data;
        std::size_t points; // those before the segment in error
    };
    // In the first case the relative line would end at 1e308 + 1e308, so only the move arrives. In
    // the third the reflected control is 2 × 1e308 + 1e308 = 3e308, after one point from the move
    // and two from the quadratic. The fourth does the same after a cubic, hence four points.
    const Case cases[] = {
        {"m1e308 0 l1e308 0 l1 1", 1},              // relative steps
        {"M0 0 h1e308 h1e308", 2},                  // one axis
        {"M0 0 Q-1e308 0 1e308 0 T1 1", 3},         // a smooth quad's reflected control
        {"M0 0 C0 0 -1e308 0 1e308 0 S1 1 2 2", 4}, // a smooth cubic's reflected control
    };
    for (const Case& c : cases) {
        PointRecorder sink;
        EXPECT_FALSE(parseSvgPath(QString::fromLatin1(c.data), sink)) << c.data;
        EXPECT_EQ(sink.points.size(), c.points) << c.data;
        for (QPointF p : sink.points)
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << c.data;
    }
    // An arc whose curve leaves the range is drawn as its chord.
    PointRecorder arc;
    // The ends are finite but lie 2e308 apart on each axis, too far for the arc's arithmetic.
    // Unlike the cases above this is no error: the call succeeds and the last point is the arc's
    // end.
    EXPECT_TRUE(parseSvgPath(u"M-1e308 -1e308 A1e308 1e308 0 1 1 1e308 1e308", arc));
    for (QPointF p : arc.points)
        EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
    EXPECT_EQ(arc.points.back(), QPointF(1e308, 1e308));
}

// Empty and blank data are valid and draw nothing. In the third path the pair 3,4 after the move
// is a line without its letter, and the last line ends at (5, 6).
TEST(SvgPath, ReadsSpacesCommasAndNothingAsValid) {
    PathBuilder sink;
    EXPECT_TRUE(parseSvgPath(u"", sink));
    EXPECT_TRUE(parseSvgPath(u"  \n ", sink));
    EXPECT_TRUE(parseSvgPath(u" M 1,2 , 3,4\tL5 6 ", sink));
    EXPECT_EQ(sink.path.currentPosition(), QPointF(5, 6));
}

TEST(SvgPath, CloseReturnsToTheSubpathStartForRelativeMoves) {
    PathBuilder sink;
    // The lines go from (10, 10) to (20, 10) and (20, 20), and the close returns to (10, 10). The
    // next move then reaches (15, 15) and the line (16, 16); counted from (20, 20) the end would
    // be (26, 26).
    ASSERT_TRUE(parseSvgPath(u"m10 10 l10 0 l0 10 z m5 5 l1 1", sink));
    EXPECT_EQ(sink.closes, 1);
    EXPECT_EQ(sink.moves, 2);
    // The second move counts from (10, 10), where the close went back to.
    EXPECT_EQ(sink.path.currentPosition(), QPointF(16, 16));
}

TEST(SvgPath, AnArcToItsOwnStartDrawsNothing) {
    PathBuilder sink;
    ASSERT_TRUE(parseSvgPath(u"M10 10 A5 5 0 0 1 10 10", sink));
    // The one element is the move itself.
    EXPECT_EQ(sink.path.elementCount(), 1);
}

} // namespace
} // namespace zivazivu::testing
