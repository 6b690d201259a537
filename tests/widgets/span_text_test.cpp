// A text of coloured runs: kept as given, wrapped, cut after its lines with
// an ellipsis, each run in its own colour, at the leading edge.
#include "widgets/span_text.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace zivazivu;

namespace {

// Builds one run as the map that setSpans() takes. The font size is in pixels, so line breaks do
// not depend on the screen's resolution.
QVariantMap span(const QString& text, const QColor& color) {
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(14);
    return {{QStringLiteral("text"), text},
            {QStringLiteral("color"), color},
            {QStringLiteral("font"), font}};
}

const QString kLong = QStringLiteral(
    "Sumatriptan taken at the start of a migraine shortened it on four of the last five days "
    "you noted, and the nights before were shorter than the others.");

// Calls paint() directly, without a window. The image takes its size from the item, so the width
// and the spans must be set before.
QImage painted(SpanText& text) {
    QImage image(int(text.width()), int(text.implicitHeight()), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    text.paint(&painter);
    return image;
}

// Columns holding a pixel near `color`, from the leftmost to the rightmost.
std::pair<int, int> inkOf(const QImage& image, const QColor& color) {
    // These start values mark "nothing found": without a matching pixel the result is the image's
    // width and -1, a first column beyond the last.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Faint pixels at the edges of letters are left out by the alpha limit, and the
            // distance of 40 per channel allows for small shifts of colour in the rest.
            if (pixel.alpha() > 200 && std::abs(pixel.red() - color.red()) < 40 &&
                std::abs(pixel.green() - color.green()) < 40 &&
                std::abs(pixel.blue() - color.blue()) < 40) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    return {first, last};
}

TEST(SpanText, KeepsMarkupAsText) {
    SpanText text;
    // The markup is split over two runs to show that the texts are joined with nothing between
    // them and that neither tags nor entities are interpreted.
    text.setSpans({span(u"<b>Got it</b> &amp; "_qs, Qt::black), span(u"<br>done"_qs, Qt::black)});
    EXPECT_EQ(text.text(), u"<b>Got it</b> &amp; <br>done"_qs);
}

TEST(SpanText, WrapsAndCutsAfterItsLines) {
    // A maximum of 0 means no limit. At a width of 4000 the text fits into its two lines, so a
    // limit alone must not report it as cut.
    const struct {
        qreal width;
        int maximum;
        bool cut;
    } cases[] = {
        {4000, 2, false},
        {220, 0, false},
        {220, 2, true},
        {220, 1, true},
    };
    SpanText whole;
    whole.setWidth(220);
    whole.setSpans({span(u"+2 this week  "_qs, Qt::green), span(kLong, Qt::black)});
    // The reference text, without a limit, must need more than three lines, or the limits of 1 and
    // 2 below might cut nothing. It also supplies the height of one line.
    ASSERT_GT(whole.lineCount(), 3);
    const qreal line = whole.implicitHeight() / whole.lineCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.maximum);
        SpanText text;
        text.setWidth(c.width);
        text.setMaximumLineCount(c.maximum);
        text.setSpans({span(u"+2 this week  "_qs, Qt::green), span(kLong, Qt::black)});
        EXPECT_EQ(text.truncated(), c.cut);
        // A cut text must be as high as its permitted lines, an uncut one as high as the lines it
        // has; the hidden lines must not add to the implicit height.
        const int shown = c.cut ? c.maximum : text.lineCount();
        EXPECT_NEAR(text.implicitHeight(), shown * line, 1.5);
    }
}

// Each run keeps its colour, on one line with the others, from the leading
// edge: the left one, or the right one of a right-to-left line.
TEST(SpanText, PaintsEachRunInItsColourFromTheLeadingEdge) {
    // The two colours differ by 239 in red, far beyond inkOf's tolerance, so no pixel counts for
    // both runs.
    const QColor mint(0x10, 0xC0, 0x80);
    const QColor white(0xFF, 0xFF, 0xFF);
    const struct {
        bool rightToLeft;
        QString first;
        QString second;
    } cases[] = {
        {false, u"+2 this week  "_qs, u"Sumatriptan helps"_qs},
        {true, u"+2 هذا الأسبوع  "_qs, u"سوماتريبتان يساعد"_qs},
    };
    for (const auto& [rightToLeft, first, second] : cases) {
        SCOPED_TRACE(rightToLeft);
        SpanText text;
        text.setRightToLeft(rightToLeft);
        text.setWidth(600);
        text.setSpans({span(first, mint), span(second, white)});
        ASSERT_EQ(text.lineCount(), 1);
        const QImage image = painted(text);
        const auto [mintFrom, mintTo] = inkOf(image, mint);
        const auto [whiteFrom, whiteTo] = inkOf(image, white);
        // Needed before the comparisons: for a run that was not painted, inkOf gives 600 and -1,
        // and in the right-to-left case those values would pass the checks below.
        ASSERT_LE(mintFrom, mintTo);
        ASSERT_LE(whiteFrom, whiteTo);
        if (rightToLeft) {
            EXPECT_GT(mintFrom, 300) << "at the right edge";
            EXPECT_LT(whiteTo, mintFrom) << "the second run to its left";
        } else {
            EXPECT_LT(mintFrom, 10);
            EXPECT_GT(whiteFrom, mintTo) << "the second run after the first";
        }
    }
}

// The cut line ends in an ellipsis in the colour of the run it cuts.
TEST(SpanText, TheCutLineEndsInAnEllipsisOfTheRunItCuts) {
    const QColor lavender(0xB8, 0xA8, 0xFF);
    const QColor white(0xFF, 0xFF, 0xFF);
    SpanText text;
    text.setWidth(220);
    text.setMaximumLineCount(2);
    text.setSpans({span(u"Today I'm asking  "_qs, lavender), span(kLong, white)});
    ASSERT_TRUE(text.truncated());
    const QImage image = painted(text);
    // The two lines are equally high, so the lower half of the image holds the second one alone.
    const QImage secondLine = image.copy(0, image.height() / 2, image.width(), image.height() / 2);
    // A last column below zero means that no lavender was found there. The ellipsis therefore has
    // to be white, the colour of the run that is cut.
    EXPECT_LT(inkOf(secondLine, lavender).second, 0) << "only the question on the second line";
    EXPECT_GT(inkOf(secondLine, white).second, 150) << "the ellipsis near the end";
    EXPECT_LE(inkOf(image, white).second, 220);
}

} // namespace
