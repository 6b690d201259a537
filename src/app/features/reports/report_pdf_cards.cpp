/*
 * Draws the detailed card of one section as a run of flow units, one for each row, so that a long
 * card can go on over several pages. The first unit also carries the header and the last one the
 * rounded bottom. A row has up to three parts: a tile on the left, a column of text or metrics,
 * and a chip or intensity scale on the right. The column gets the width the other two leave, and
 * heights, painting and page cuts all start from that same width.
 */
#include "features/reports/report_pdf_cards.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace zivazivu::report_pdf {

namespace {

constexpr qreal kInset = 10;
constexpr qreal kTile = 36;
constexpr qreal kTileHeight = 28;
// A space of 10, ten bars of 5.5 each with 1.3 before it, and 30 for the figure: 108 in all.
// paintIntensity steps through the same numbers.
constexpr qreal kIntensity = 10 + 10 * (5.5 + 1.3) + 30;
const QColor kGreen(0x3C, 0xCF, 0xA8);
const QColor kAmber(0xF0, 0xA1, 0x3A);
const QColor kRed(0xE5, 0x48, 0x4D);

QColor severityColor(qint64 value) {
    // Values from 7 up are red, 4 to 6 amber and 3 or less green.
    return value >= 7 ? kRed : value >= 4 ? kAmber : kGreen;
}

bool hasTile(const PdfRow& row) {
    // A medication has a tile with or without a date. paintRow therefore tests for that shape
    // first and reads the date only for the others, where it is known to be present.
    return row.date.has_value() || row.shape == PdfRow::Shape::medication;
}

qreal tileSpace(const PdfRow& row) {
    if (!hasTile(row))
        return 0;
    // With the space after it, the tile takes 48 in a row of the shape other and 44 elsewhere.
    return kTile + (row.shape == PdfRow::Shape::other ? 12 : 8);
}

// The width the row's end part takes.
qreal endSpace(const PdfRow& row, const Styles& styles, QPaintDevice* device) {
    // The severity scale wins over a chip, and a row of the shape other reserves nothing for its
    // chip. paintRow makes the same choice in the same order, so a change here belongs there too.
    if (row.shape == PdfRow::Shape::symptom && row.severity)
        return kIntensity;
    if (row.chip && row.shape != PdfRow::Shape::other)
        return 8 + chipSize(*row.chip, styles, device).width();
    return 0;
}

// The fonts and the width for one row's text. Measuring, painting and cutting each derive it anew
// with columnOf, so they wrap the text alike.
struct Column {
    QFont title;
    QFont note;
    qreal width;
};

Column columnOf(const PdfRow& row, const Styles& styles, qreal width, QPaintDevice* device) {
    // For a width of 511, a dated symptom with a severity leaves 511 - 44 - 108 = 359. The floor
    // of 40 keeps a usable width for wrapping when the side parts leave less.
    return {row.shape == PdfRow::Shape::line ? styles.font(Face::reg, 10.5)
                                             : styles.font(Face::semi, 9.5),
            styles.font(Face::reg, 8),
            std::max<qreal>(40, width - tileSpace(row) - endSpace(row, styles, device))};
}

bool showsNote(const PdfRow& row) {
    // Rows of the remaining shapes drop their note. Height, painting and cuts all ask here, so
    // that no space is kept for a note that is not drawn.
    return !row.note.isEmpty() &&
           (row.shape == PdfRow::Shape::symptom || row.shape == PdfRow::Shape::medication ||
            row.shape == PdfRow::Shape::titled);
}

qreal titleHeight(const PdfRow& row, const Column& column, QPaintDevice* device) {
    return textHeight(row.title, column.title, column.width, device);
}

qreal columnHeight(const PdfRow& row, const Column& column, QPaintDevice* device) {
    qreal height = titleHeight(row, column, device);
    if (showsNote(row))
        height += 1 + textHeight(row.note, column.note, column.width, device);
    return height;
}

// The metric pills, wrapped; returns the height they take.
qreal layMetrics(const PdfRow& row, const Styles& styles, qreal width, QPaintDevice* device,
                 QPainter* painter, QPointF at) {
    const QFont label = styles.font(Face::reg, 7.5);
    const QFont value = styles.font(Face::semi, 9);
    // A pill's height follows the larger value font, so all pills of a row are equally high.
    const qreal pillHeight = QFontMetricsF(value, device).height() + 8;
    qreal x = 0;
    qreal y = 0;
    for (const ReportMetric& metric : row.metrics) {
        const qreal labelWidth = textWidth(metric.label + u' ', label, device);
        // The 14 is a padding of 7 on each side. With a width of 100, pills 60 and 50 wide do not
        // fit together, as the second would end at 114; at a pill height of 20 the two lines take
        // 44.
        const qreal pill = 14 + labelWidth + textWidth(metric.value, value, device);
        if (x > 0 && x + pill > width) {
            x = 0;
            y += pillHeight + 4;
        }
        if (painter) {
            const QRectF box(at.x() + x, at.y() + y, pill, pillHeight);
            painter->setPen(Qt::NoPen);
            painter->setBrush(kLavender);
            painter->drawRoundedRect(box, 7, 7);
            painter->setFont(label);
            painter->setPen(kMuted);
            painter->drawText(box.adjusted(7, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                              metric.label + u' ');
            painter->setFont(value);
            painter->setPen(kInk);
            painter->drawText(box.adjusted(7 + labelWidth, 0, 0, 0),
                              Qt::AlignVCenter | Qt::AlignLeft, metric.value);
        }
        x += pill + 4;
    }
    // Without metrics the height is 0, not that of an empty line.
    return row.metrics.empty() ? 0 : y + pillHeight;
}

qreal rowHeight(const PdfRow& row, const Styles& styles, qreal width, QPaintDevice* device) {
    const Column column = columnOf(row, styles, width, device);
    // A vitals row is measured by its pills alone, and its title and note play no part. The tile
    // and the chip then set a least height, so a dated row with one line of text 12 high still
    // takes 28.
    qreal height = row.shape == PdfRow::Shape::vitals
                       ? layMetrics(row, styles, column.width, device, nullptr, {})
                       : columnHeight(row, column, device);
    if (hasTile(row))
        height = std::max(height, kTileHeight);
    if (row.chip)
        height = std::max(height, chipSize(*row.chip, styles, device).height());
    return height;
}

void paintDateTile(QPainter& painter, const QRectF& box, const QString& date,
                   const Styles& styles) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLavender);
    painter.drawRoundedRect(box, 7, 7);
    QStringList words =
        date.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Only a date whose first word is a whole number is split: "14 Mar" puts 14 above Mar.
    // Anything else, such as "Today" or "14.", is wrapped as a whole in the tile.
    bool whole = false;
    if (!words.isEmpty())
        words.front().toLongLong(&whole);
    if (!whole) {
        painter.setFont(styles.font(Face::med, 6.5));
        painter.setPen(kSlate);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, date.trimmed());
        return;
    }
    const QString number = words.takeFirst();
    painter.setFont(styles.font(Face::heavy, 10.5));
    painter.setPen(kNavy);
    painter.drawText(box.adjusted(0, 2, 0, -box.height() / 2 + 3), Qt::AlignCenter, number);
    painter.setFont(styles.font(Face::med, 5.6));
    painter.setPen(kMuted);
    painter.drawText(box.adjusted(0, box.height() / 2 + 1, 0, -2), Qt::AlignCenter,
                     words.join(u' '));
}

void paintCapsuleTile(QPainter& painter, const QRectF& box) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xE6, 0xF7, 0xF2));
    painter.drawRoundedRect(box, 7, 7);
    painter.save();
    painter.translate(box.center());
    // QPainter rotates in degrees, so the angle of 0.6 radians is converted to about 34.
    painter.rotate(0.6 * 180 / M_PI);
    QPainterPath left;
    left.addRoundedRect(QRectF(-7, -4, 11, 8), 4, 4);
    QPainterPath leftHalf;
    leftHalf.addRect(QRectF(-7, -4, 7, 8));
    painter.setBrush(kNavy);
    // Each half is a rounded shape that reaches past the middle and is cut off at x 0. That leaves
    // the outer end round and the inner edge straight, and the halves meet without a gap in a
    // capsule 14 by 8.
    painter.drawPath(left.intersected(leftHalf));
    QPainterPath right;
    right.addRoundedRect(QRectF(-4, -4, 11, 8), 4, 4);
    QPainterPath rightHalf;
    rightHalf.addRect(QRectF(0, -4, 7, 8));
    painter.setBrush(kGreen);
    painter.drawPath(right.intersected(rightHalf));
    painter.restore();
}

void paintIntensity(QPainter& painter, const QRectF& box, qint64 severity, const Styles& styles) {
    // A value outside 0 to 10 is brought to the nearer end, for the bars as well as for the
    // figure.
    const qint64 value = std::clamp<qint64>(severity, 0, 10);
    qreal x = box.left() + 10;
    const qreal y = box.center().y() - 4;
    painter.setPen(Qt::NoPen);
    for (int i = 1; i <= 10; ++i) {
        x += 1.3;
        // Each filled bar takes the colour of its own position, so a severity of 5 shows three
        // green bars, two amber ones and five grey, with "5/10" in amber.
        painter.setBrush(i <= value ? severityColor(i) : kHairline);
        painter.drawRoundedRect(QRectF(x, y, 5.5, 8), 1.6, 1.6);
        x += 5.5;
    }
    painter.setFont(styles.font(Face::heavy, 9));
    painter.setPen(severityColor(value));
    painter.drawText(QRectF(x, box.top(), 30, box.height()), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(value) + QStringLiteral("/10"));
}

void paintRow(QPainter& painter, const QRectF& box, const PdfRow& row, const Styles& styles) {
    QPaintDevice* device = painter.device();
    const Column column = columnOf(row, styles, box.width(), device);
    // Tile, text and end part are each centred on this line, whichever of them sets the height of
    // the row.
    const qreal middle = box.center().y();
    qreal x = box.left();
    if (hasTile(row)) {
        const QRectF tile(x, middle - kTileHeight / 2, kTile, kTileHeight);
        if (row.shape == PdfRow::Shape::medication)
            paintCapsuleTile(painter, tile);
        else
            paintDateTile(painter, tile, *row.date, styles);
        x += tileSpace(row);
    }
    if (row.shape == PdfRow::Shape::vitals) {
        // The first pass only measures the block of pills, because its height is needed to centre
        // it before the second pass draws it.
        const qreal height = layMetrics(row, styles, column.width, device, nullptr, {});
        layMetrics(row, styles, column.width, device, &painter, {x, middle - height / 2});
    } else {
        const qreal height = columnHeight(row, column, device);
        const qreal top = middle - height / 2;
        const qreal title = titleHeight(row, column, device);
        drawWrapped(painter, QRectF(x, top, column.width, title), row.title, column.title, kInk);
        if (showsNote(row))
            drawWrapped(painter, QRectF(x, top + title + 1, column.width, height - title - 1),
                        row.note, column.note, kSlate);
    }
    // The scale starts where the column ends, while a chip is set against the right edge of the
    // box.
    x += column.width;
    if (row.shape == PdfRow::Shape::symptom && row.severity) {
        paintIntensity(painter, QRectF(x, box.top(), kIntensity, box.height()), *row.severity,
                       styles);
    } else if (row.chip && row.shape != PdfRow::Shape::other) {
        const QSizeF size = chipSize(*row.chip, styles, device);
        drawChip(painter, {box.right() - size.width(), middle - size.height() / 2}, *row.chip,
                 styles);
    }
}

qreal headerHeight(const PdfSection& section, const Styles& styles, qreal width,
                   QPaintDevice* device) {
    // paintHeader builds the same chip. Its width decides how much the title gets, so the two have
    // to stay alike.
    const PdfChip chip{section.summary, QColor(0xEE, 0xF1, 0xFD), kAccent};
    const QSizeF chipBox = chipSize(chip, styles, device);
    // Taken off are the insets of 10 and 12, the picture of 26 with a space of 8, and the chip
    // with 8 before it. A width of 531 and a chip of 60 leave 407 for the title.
    const qreal titleWidth = width - 22 - 34 - chipBox.width() - 8;
    const qreal title = textHeight(section.title, styles.font(Face::heavy, 11.5),
                                   std::max<qreal>(40, titleWidth), device);
    return 7 + std::max({26.0, title, chipBox.height()}) + 6;
}

void paintHeader(QPainter& painter, const QRectF& box, const PdfSection& section,
                 const Styles& styles, const Illustrations& images) {
    QPainterPath path;
    path.addRoundedRect(box, 12, 12);
    // The square lower half covers the rounded corners at the bottom, so only the top of the
    // header is round and it joins the first row flush.
    QPainterPath square;
    square.addRect(box.adjusted(0, box.height() / 2, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path.united(square));
    const PdfChip chip{section.summary, QColor(0xEE, 0xF1, 0xFD), kAccent};
    const QSizeF chipBox = chipSize(chip, styles, painter.device());
    const QRectF inner = box.adjusted(10, 7, -12, -6);
    const qreal middle = inner.center().y();
    drawImage(painter, QRectF(inner.left(), middle - 13, 26, 26), images, section.key);
    const QFont titleFont = styles.font(Face::heavy, 11.5);
    const qreal titleWidth = std::max<qreal>(40, inner.width() - 34 - chipBox.width() - 8);
    const qreal title = textHeight(section.title, titleFont, titleWidth, painter.device());
    drawWrapped(painter, QRectF(inner.left() + 34, middle - title / 2, titleWidth, title),
                section.title, titleFont, kInk);
    drawChip(painter, {inner.right() - chipBox.width(), middle - chipBox.height() / 2}, chip,
             styles);
}

// The white sides of a card part; the header and the cap draw their own.
void paintSides(QPainter& painter, const QRectF& box) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setPen(QPen(kBorder, 0.8));
    // Only the left and right edges are drawn. A full frame would put a line across the card
    // wherever two units meet.
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.drawLine(box.topRight(), box.bottomRight());
}

void paintCap(QPainter& painter, const QRectF& box) {
    QPainterPath path;
    // The rounded shape starts 12 above the strip and is then cut to it, so only the bottom
    // corners show as round.
    path.addRoundedRect(box.adjusted(0, -12, 0, 0), 12, 12);
    QPainterPath strip;
    strip.addRect(box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path.intersected(strip));
}

} // namespace

void addSectionCard(PdfFlow& flow, const PdfSection& section, const Styles& styles,
                    const Illustrations& images) {
    // The callbacks run after this function has returned, so they share one copy of the section
    // instead of each holding its own. The styles and pictures are referred to and must outlive
    // the rendering.
    const auto shared = std::make_shared<PdfSection>(section);
    const std::size_t last = section.rows.size() - 1;
    for (std::size_t i = 0; i < section.rows.size(); ++i) {
        const bool first = i == 0;
        const bool closing = i == last;
        const auto head = [=, &styles](qreal width, QPaintDevice* device) {
            // The header belongs to the unit of the first row, so the two are measured and placed
            // together. Later rows have a head of 0.
            return first ? headerHeight(*shared, styles, width, device) : 0.0;
        };
        const auto body = [=, &styles](qreal width, QPaintDevice* device) {
            // Each row adds a rule of 0.6 and a space of 4.5 above and below. A row of 28 makes
            // 37.6, and as the only row under a header of 39, with the closing 10, the unit is
            // 86.6 high.
            return 0.6 + 9 + rowHeight(shared->rows[i], styles, width - 2 * kInset, device);
        };
        PdfUnit unit;
        unit.height = [=](qreal width, QPaintDevice* device) {
            return head(width, device) + body(width, device) + (closing ? 10 : 0);
        };
        unit.paint = [=, &styles, &images](QPainter& painter, const QRectF& box) {
            QPaintDevice* device = painter.device();
            const qreal top = head(box.width(), device);
            const QRectF part(box.left(), box.top() + top, box.width(), body(box.width(), device));
            paintSides(painter, part);
            if (first)
                paintHeader(painter, QRectF(box.left(), box.top(), box.width(), top), *shared,
                            styles, images);
            painter.fillRect(
                QRectF(part.left() + kInset, part.top(), part.width() - 2 * kInset, 0.6),
                kHairline);
            // Taking the rule and both spaces off again leaves the row exactly the height that
            // rowHeight measured.
            paintRow(painter, part.adjusted(kInset, 0.6 + 4.5, -kInset, -4.5), shared->rows[i],
                     styles);
            if (closing)
                paintCap(painter, QRectF(box.left(), part.bottom(), box.width(), 10));
        };
        // A row taller than a page is cut between the lines of its note.
        unit.breaks = [=, &styles](qreal width, QPaintDevice* device) {
            const PdfRow& row = shared->rows[i];
            const Column column = columnOf(row, styles, width - 2 * kInset, device);
            const qreal rowTop = head(width, device) + 0.6 + 4.5;
            // The cuts are measured from the top of the unit. With a header of 39 and a title of
            // 12, the row starts at 44.1 and the note at 57.1, so lines at 0 and 10 in the note
            // give cuts at 57.1 and 67.1. This matches the painted text when the text is the
            // tallest part of its row, because paintRow centres it.
            const qreal noteTop = rowTop + titleHeight(row, column, device) + 1;
            std::vector<qreal> cuts{rowTop};
            if (showsNote(row))
                for (qreal top : lineTops(row.note, column.note, column.width, device))
                    cuts.push_back(noteTop + top);
            return cuts;
        };
        flow.unit(std::move(unit));
    }
    // This gap separates the card from whatever is queued next.
    flow.gap(8);
}

} // namespace zivazivu::report_pdf
