/*
 * Measures and draws the small pieces of the report pages. Plain text goes through eachLine,
 * whether it is measured, split into line tops or drawn, and styled runs go through richDocument,
 * so a measured height matches what is later drawn with the same font, width, spacing and device.
 * Chips work the same way, with drawChip taking its box from chipSize. The plain text, chip and
 * card functions set the painter's pen, and some its brush or font, without restoring them, so
 * callers set their own before drawing further.
 */
#include "features/reports/report_pdf_paint.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace zivazivu::report_pdf {

namespace {

// Lays `text` out in lines of `width`, each placed below the previous one.
template <class Visit>
qreal eachLine(const QString& text, const QFont& font, qreal width, QPaintDevice* device,
               qreal lineSpacing, Visit visit) {
    // Spacing is applied after each line, the last included: two lines of height 12 at spacing 1.5
    // sit at 0 and 18, and the returned height is 36. An empty paragraph still takes up one line,
    // so blank lines in the text keep their room.
    qreal y = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font, device);
        QTextOption option;
        // Breaks inside a word when it is wider than the line, so a long word does not run out of
        // the box.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the next createLine(), since it decides where this
            // line ends, and before height() is read.
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            visit(layout, line, y);
            y += line.height() * lineSpacing;
        }
        layout.endLayout();
    }
    return y;
}

// Builds the document that both richHeight and drawRich use, so their line breaks agree.
std::unique_ptr<QTextDocument> richDocument(const std::vector<TextRun>& runs, qreal width,
                                            QPaintDevice* device, qreal lineSpacing) {
    auto document = std::make_unique<QTextDocument>();
    // Set before any text goes in, so that fonts are measured at the resolution of the target
    // device and not of the screen.
    document->documentLayout()->setPaintDevice(device);
    // QTextDocument has a margin by default, which would shift the text and add to its height.
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    QTextCursor cursor(document.get());
    QTextBlockFormat block;
    // ProportionalHeight is a percentage: a spacing of 1.4 becomes 140.
    block.setLineHeight(lineSpacing * 100, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(block);
    for (const TextRun& run : runs) {
        QTextCharFormat format;
        format.setFont(run.font);
        format.setForeground(run.color);
        cursor.insertText(run.text, format);
    }
    return document;
}

} // namespace

qreal richHeight(const std::vector<TextRun>& runs, qreal width, QPaintDevice* device,
                 qreal lineSpacing) {
    return richDocument(runs, width, device, lineSpacing)->size().height();
}

void drawRich(QPainter& painter, const QRectF& box, const std::vector<TextRun>& runs,
              qreal lineSpacing) {
    const auto document = richDocument(runs, box.width(), painter.device(), lineSpacing);
    painter.save();
    // The layout draws from the origin, so the painter is moved to the box; the height of the box
    // is not used and does not cut the text.
    painter.translate(box.topLeft());
    document->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    painter.restore();
}

// Sets the weight along with the family, so that a fallback family is also asked for the matching
// weight.
QFont Styles::font(Face face, qreal points) const {
    QFont font;
    QString family = regular;
    QFont::Weight weight = QFont::Normal;
    switch (face) {
    case Face::reg:
        break;
    case Face::med:
        family = medium;
        weight = QFont::Medium;
        break;
    case Face::semi:
        family = semiBold;
        weight = QFont::DemiBold;
        break;
    case Face::heavy:
        family = bold;
        weight = QFont::Bold;
        break;
    }
    // Inter's contextual forms are glyphs a reader cannot map back to
    // text; scripts that need shaping are shaped all the same.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // Order matters: the chosen face is tried first, and the fallbacks serve the characters it
    // lacks.
    font.setFamilies(QStringList{family} + fallbacks);
    font.setWeight(weight);
    font.setPointSizeF(points);
    return font;
}

qreal textHeight(const QString& text, const QFont& font, qreal width, QPaintDevice* device,
                 qreal lineSpacing) {
    return eachLine(text, font, width, device, lineSpacing, [](auto&, auto&, qreal) {});
}

qreal textWidth(const QString& text, const QFont& font, QPaintDevice* device) {
    return QFontMetricsF(font, device).horizontalAdvance(text);
}

// Runs the same layout as drawWrapped, so a page cut placed at one of these tops falls between two
// drawn lines.
std::vector<qreal> lineTops(const QString& text, const QFont& font, qreal width,
                            QPaintDevice* device, qreal lineSpacing) {
    std::vector<qreal> tops;
    eachLine(text, font, width, device, lineSpacing,
             [&tops](auto&, auto&, qreal y) { tops.push_back(y); });
    return tops;
}

void drawWrapped(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& color, qreal lineSpacing, Qt::Alignment alignment) {
    painter.setPen(color);
    const bool clipped = painter.hasClipping();
    // Read only when clipping is on, because without it the rectangle is empty and would rule out
    // every line.
    const QRectF clip = clipped ? painter.clipBoundingRect() : QRectF();
    eachLine(text, font, box.width(), painter.device(), lineSpacing,
             [&](QTextLayout&, QTextLine& line, qreal y) {
                 qreal x = box.left();
                 if (alignment & Qt::AlignHCenter)
                     x += (box.width() - line.naturalTextWidth()) / 2;
                 else if (alignment & Qt::AlignRight)
                     x += box.width() - line.naturalTextWidth();
                 const QRectF where(x, box.top() + y, line.naturalTextWidth(), line.height());
                 // A line that crosses the clip's edge is skipped whole. The 0.01 allows for
                 // rounding, so a line ending exactly at the cut is still drawn.
                 if (clipped &&
                     (where.top() < clip.top() - 0.01 || where.bottom() > clip.bottom() + 0.01))
                     return;
                 // The line already holds its y from eachLine and draw() adds it to this point;
                 // passing box.top() + y would count it twice.
                 line.draw(&painter, QPointF(x, box.top()));
             });
}

QSizeF chipSize(const PdfChip& chip, const Styles& styles, QPaintDevice* device) {
    const QFont font = styles.font(Face::med, 8);
    // Leaves 8 at each side and 3.5 above and below, the same insets drawChip uses. A text 40 wide
    // and 10 high gives a chip of 56 by 17. Change the font, size or insets in both places.
    return {textWidth(chip.text, font, device) + 16, QFontMetricsF(font, device).height() + 7};
}

void drawChip(QPainter& painter, const QPointF& at, const PdfChip& chip, const Styles& styles) {
    const QSizeF size = chipSize(chip, styles, painter.device());
    const QRectF box(at, size);
    painter.setPen(chip.bordered ? QPen(kBorder, 0.8) : Qt::NoPen);
    painter.setBrush(chip.fill);
    painter.drawRoundedRect(box, 8, 8);
    painter.setFont(styles.font(Face::med, 8));
    painter.setPen(chip.ink);
    painter.drawText(box.adjusted(8, 3.5, -8, -3.5), Qt::AlignCenter, chip.text);
}

void drawCard(QPainter& painter, const QRectF& box, qreal radius, const QColor& fill) {
    painter.setPen(QPen(kBorder, 0.8));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
}

void drawImage(QPainter& painter, const QRectF& box, const Illustrations& images,
               const QString& key) {
    // A key without an illustration draws nothing and leaves its box blank.
    const auto found = images.find(key);
    if (found != images.end())
        painter.drawImage(box, found->second);
}

} // namespace zivazivu::report_pdf
