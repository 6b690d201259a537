/*
 * Queues blocks and turns them into an A4 PDF in two passes. The first pass in render walks the
 * blocks in order, measures them against the writer and gives each piece a page and a box; the
 * second paints page by page, background first, then the pieces, then the footer. Splitting the
 * passes makes the page count known before the first footer is drawn. Painting happens after
 * measuring, so the closures must hold or point to data that lives until the end of render. A
 * given author is added to the finished bytes last.
 */
#include "features/reports/pdf_flow.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>

#include <stdexcept>

namespace zivazivu {

namespace {

using namespace Qt::StringLiterals;

constexpr qreal kCellInset = 4;
const QColor kHeaderFill(0xF3, 0xF4, 0xF6);
const QColor kGrid(0xE0, 0xE0, 0xE0);

// One thing drawn on one page, at its place.
struct Placed {
    // Counted from zero, while the footer receives numbers from one.
    int page;
    QRectF box;
    std::function<void(QPainter&, const QRectF&)> paint;
};

// A cursor that only moves forward: m_y is the top of the next free space on page m_page. The
// device is used for font metrics, not for drawing.
class Layout {
public:
    Layout(QPaintDevice* device, QRectF body)
        : m_device(device)
        , m_body(body)
        , m_y(body.top()) {}

    // The wrapping flag and the device match those used in drawText, so the measured height fits
    // the painted text. The height of 1e6 leaves only the width as a limit.
    qreal textHeight(const QString& text, const QFont& font, qreal width) const {
        const QFontMetricsF metrics(font, m_device);
        return metrics
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // Puts a box of the height on the current page, or the next one when it
    // does not fit; a box taller than a page starts a page of its own.
    QRectF place(qreal height) {
        // With a body from 50 to 750 and the cursor at 700, a height of 80 would end at 780, so
        // the box goes to 50 on the next page and the cursor to 130. The second condition prevents
        // an empty page before a box that is too tall anyway.
        if (m_y + height > m_body.bottom() && m_y > m_body.top()) {
            ++m_page;
            m_y = m_body.top();
        }
        const QRectF box(m_body.left(), m_y, m_body.width(), height);
        m_y += height;
        return box;
    }

    // Does nothing at the top of a page, so repeated calls leave no blank pages.
    void breakPage() {
        if (!atPageTop()) {
            ++m_page;
            m_y = m_body.top();
        }
    }

    bool atPageTop() const { return m_y <= m_body.top(); }
    qreal pageHeight() const { return m_body.height(); }
    bool fits(qreal height) const { return m_y + height <= m_body.bottom(); }
    // Space that does not fit is cut off at the bottom and is not carried over to the next page.
    void skip(qreal points) { m_y = std::min(m_y + points, m_body.bottom()); }
    int page() const { return m_page; }
    qreal width() const { return m_body.width(); }

private:
    QPaintDevice* m_device;
    QRectF m_body;
    qreal m_y;
    int m_page = 0;
};

void drawText(QPainter& painter, const QRectF& box, const QString& text,
              const PdfTextStyle& style) {
    painter.setFont(style.font);
    painter.setPen(style.color);
    painter.drawText(box, Qt::TextWordWrap | style.alignment, text);
}

// A unit that fits goes whole onto one page; a taller one starts a page and
// is cut into page-high slices, each drawn clipped to its own part.
void placeUnit(Layout& layout, const PdfUnit& unit, QPaintDevice* device,
               std::vector<Placed>& placed) {
    const qreal height = unit.height(layout.width(), device);
    if (height <= layout.pageHeight()) {
        const QRectF box = layout.place(height);
        placed.push_back({layout.page(), box, unit.paint});
        return;
    }
    // Cuts are the heights inside the unit where a split is preferred. They are expected in
    // ascending order, since the search below runs from the back and takes the first match as the
    // greatest.
    const std::vector<qreal> cuts =
        unit.breaks ? unit.breaks(layout.width(), device) : std::vector<qreal>{};
    layout.breakPage();
    for (qreal top = 0; top < height;) {
        const qreal limit = top + layout.pageHeight();
        qreal end = std::min(limit, height);
        // With pages of 700, a unit of 1500 and cuts at 650 and 1300, the slices are 0 to 650, 650
        // to 1300 and 1300 to 1500. Without a usable cut the slice fills the page. Requiring a cut
        // beyond top keeps the loop moving.
        if (limit < height) {
            const auto fit = std::find_if(cuts.rbegin(), cuts.rend(),
                                          [&](qreal cut) { return cut > top && cut <= limit; });
            if (fit != cuts.rend())
                end = *fit;
        }
        const QRectF slice = layout.place(end - top);
        // The unit is painted in full for every slice, shifted up by the part already shown. The
        // clip is set before the shift, so it stays at the slice's place on the page. The closure
        // copies paint, top and height, as it runs after this loop.
        placed.push_back(
            {layout.page(), slice, [paint = unit.paint, top, height](QPainter& p, const QRectF& b) {
                 p.save();
                 p.setClipRect(b);
                 p.translate(0, -top);
                 paint(p, QRectF(b.left(), b.top(), b.width(), height));
                 p.restore();
             }});
        top = end;
        // No break follows the last slice, so the next block continues below it.
        if (top < height)
            layout.breakPage();
    }
}

// The document information with the author added, as an incremental update
// of the file: the writer of this Qt version cannot name one.
QByteArray withAuthor(const QByteArray& pdf, const QString& author) {
    static const QRegularExpression trailer(
        uR"(trailer\s*<<(.*?)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)"_s,
        QRegularExpression::DotMatchesEverythingOption);
    // The trailer is looked for in the last 400 bytes only. Latin-1 maps each byte to one
    // character, so binary data cannot upset the conversion.
    const QString tail = QString::fromLatin1(pdf.right(400));
    const QRegularExpressionMatch found = trailer.match(tail);
    // Reads the first number after a name in the trailer: "/Info 5 0 R" gives 5. Without a match
    // it gives an empty text.
    const auto number = [&](const QString& name) {
        static const QString pattern = uR"(/%1\s+(\d+))"_s;
        return QRegularExpression(pattern.arg(name)).match(found.captured(1)).captured(1);
    };
    const QString info = number(u"Info"_s);
    const QString root = number(u"Root"_s);
    const QString size = number(u"Size"_s);
    // The leading line break keeps object 5 from matching the end of "15 0 obj". Each search below
    // passes a failure on as -1, so one check covers them all.
    const qsizetype start = pdf.lastIndexOf("\n" + info.toLatin1() + " 0 obj");
    const qsizetype open = start < 0 ? -1 : pdf.indexOf("<<", start);
    const qsizetype end = open < 0 ? -1 : pdf.indexOf("endobj", open);
    const qsizetype close = end < 0 ? -1 : pdf.lastIndexOf(">>", end);
    if (!found.hasMatch() || info.isEmpty() || root.isEmpty() || size.isEmpty() || close < 0)
        throw std::runtime_error("the PDF's document information cannot be completed");
    // A PDF text string in hexadecimal: the byte order mark FEFF, then four digits for each UTF-16
    // unit. "Ab" becomes <FEFF00410062>.
    QByteArray name = "<FEFF";
    for (const QChar c : author)
        name += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    name += '>';
    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    // Taken just before the object is appended, since the cross-reference entry needs its exact
    // byte position.
    const qsizetype offset = update.size();
    // The new object repeats the old entries and reuses the old number, so readers take it in
    // place of the earlier one.
    update += info.toLatin1() + " 0 obj\n<<" + pdf.mid(open + 2, close - open - 2) + "/Author " +
              name + "\n>>\nendobj\n";
    const qsizetype xref = update.size();
    // One section for one object. The format demands entries of exactly 20 bytes, which is why the
    // offset is padded to ten digits and a space stands before the line break.
    update += "xref\n" + info.toLatin1() + " 1\n" +
              QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // Prev points to the earlier table, through which the other objects are still found. Size
    // stays the same because no object number was added.
    update += "trailer\n<< /Size " + size.toLatin1() + " /Info " + info.toLatin1() + " 0 R /Root " +
              root.toLatin1() + " 0 R /Prev " + found.captured(2).toLatin1() + " >>\nstartxref\n" +
              QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}

} // namespace

PdfFlow::PdfFlow(QMarginsF margins)
    : m_margins(margins) {}

void PdfFlow::text(QString text, PdfTextStyle style) {
    m_blocks.emplace_back(Text{std::move(text), std::move(style)});
}

void PdfFlow::gap(qreal points) {
    m_blocks.emplace_back(Gap{points});
}

void PdfFlow::rule(qreal thickness, QColor color) {
    m_blocks.emplace_back(Rule{thickness, color});
}

void PdfFlow::table(QStringList headers, std::vector<QStringList> rows, QList<qreal> proportions,
                    PdfTextStyle header, PdfTextStyle cell) {
    m_blocks.emplace_back(Table{std::move(headers), std::move(rows), std::move(proportions),
                                std::move(header), std::move(cell)});
}

void PdfFlow::unit(PdfUnit unit) {
    m_blocks.emplace_back(std::move(unit));
}

// Wraps the text in a painting footer, so both forms share one slot and the later call replaces
// the earlier one.
void PdfFlow::footer(std::function<QString(int, int)> text, PdfTextStyle style, qreal gap) {
    footer([text = std::move(text), style = std::move(style)](
               QPainter& painter, const QRectF& strip, int page,
               int pages) { drawText(painter, strip, text(page, pages), style); },
           gap);
}

void PdfFlow::footer(std::function<void(QPainter&, const QRectF&, int, int)> paint, qreal gap) {
    m_footer = std::move(paint);
    m_footerGap = gap;
}

void PdfFlow::background(std::function<void(QPainter&, const QRectF&)> paint) {
    m_background = std::move(paint);
}

QByteArray PdfFlow::render(const QString& title, const QString& creator,
                           const QString& author) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72); // one unit is one point
    writer.setPageSize(QPageSize(QPageSize::A4));
    // The writer gets no margins because body applies them; this way coordinates start at the
    // paper's corner and the background can reach its edges.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(creator);
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QRectF body(m_margins.left(), m_margins.top(),
                      page.width() - m_margins.left() - m_margins.right(),
                      page.height() - m_margins.top() - m_margins.bottom());

    Layout layout(&writer, body);
    std::vector<Placed> placed;
    for (const Block& block : m_blocks) {
        if (const auto* text = std::get_if<Text>(&block)) {
            const QRectF box =
                layout.place(layout.textHeight(text->text, text->style.font, layout.width()));
            // The closure keeps a pointer into m_blocks, which render does not change, so it stays
            // valid until the pieces are painted.
            placed.push_back({layout.page(), box, [text](QPainter& p, const QRectF& b) {
                                  drawText(p, b, text->text, text->style);
                              }});
        } else if (const auto* gap = std::get_if<Gap>(&block)) {
            // A gap at the top of a page is dropped, so the page starts with content.
            if (!layout.atPageTop())
                layout.skip(gap->points);
        } else if (const auto* rule = std::get_if<Rule>(&block)) {
            const QRectF box = layout.place(rule->thickness);
            placed.push_back({layout.page(), box, [rule](QPainter& p, const QRectF& b) {
                                  p.fillRect(b, rule->color);
                              }});
        } else if (const auto* table = std::get_if<Table>(&block)) {
            // Proportions are relative: shares of 2, 1 and 1 over a width of 400 give 200, 100 and
            // 100.
            qreal total = 0;
            for (qreal share : table->proportions)
                total += share;
            QList<qreal> widths;
            for (qreal share : table->proportions)
                widths.append(layout.width() * share / total);
            // The tallest cell sets the height, with the inset added above and below: a text
            // height of 10 gives a row of 18. Cells beyond the last column width are ignored, as
            // in the painting below.
            const auto rowHeight = [&](const QStringList& cells, const QFont& font) {
                qreal height = 0;
                for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i)
                    height = std::max(
                        height, layout.textHeight(cells[i], font, widths[i] - 2 * kCellInset));
                return height + 2 * kCellInset;
            };
            const auto placeRow = [&](const QStringList& cells, const PdfTextStyle& style,
                                      bool head) {
                const QRectF box = layout.place(rowHeight(cells, style.font));
                // The widths are copied into the closure because they are local to this block and
                // gone by the time the row is painted.
                placed.push_back({layout.page(), box,
                                  [cells, style, widths, head](QPainter& p, const QRectF& b) {
                                      if (head)
                                          p.fillRect(b, kHeaderFill);
                                      p.setPen(QPen(kGrid, 0.5));
                                      p.drawLine(b.bottomLeft(), b.bottomRight());
                                      qreal x = b.left();
                                      for (qsizetype i = 0; i < cells.size() && i < widths.size();
                                           ++i) {
                                          drawText(p,
                                                   QRectF(x + kCellInset, b.top() + kCellInset,
                                                          widths[i] - 2 * kCellInset,
                                                          b.height() - 2 * kCellInset),
                                                   cells[i], style);
                                          x += widths[i];
                                      }
                                  }});
            };
            const qreal headHeight = rowHeight(table->headers, table->header.font);
            // A table without rows places nothing, not even its header.
            for (std::size_t i = 0; i < table->rows.size(); ++i) {
                const qreal height = rowHeight(table->rows[i], table->cell.font);
                // The header opens the table and every page it continues on.
                if (i == 0 || !layout.fits(height)) {
                    // The header needs room for the row below it, so it is not left alone at the
                    // foot of a page. With 50 points left, a header of 18 and a row of 40 move on
                    // together.
                    if (!layout.fits(headHeight + height))
                        layout.breakPage();
                    placeRow(table->headers, table->header, true);
                }
                placeRow(table->rows[i], table->cell, false);
            }
        } else if (const auto* unit = std::get_if<PdfUnit>(&block)) {
            placeUnit(layout, *unit, &writer, placed);
        }
    }

    // The last page index plus one, so a flow without blocks still gives one page.
    const int pages = layout.page() + 1;
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("the PDF could not be started");
    for (int current = 0; current < pages; ++current) {
        // Starting the painter already opens the first page, so a new one is needed only from the
        // second on.
        if (current > 0)
            writer.newPage();
        if (m_background)
            m_background(painter, QRectF(QPointF(0, 0), page));
        for (const Placed& item : placed)
            if (item.page == current)
                item.paint(painter, item.box);
        if (m_footer) {
            // The strip runs from the footer gap below the body down to the paper's edge, at the
            // body's width.
            const qreal top = body.bottom() + m_footerGap;
            m_footer(painter, QRectF(body.left(), top, body.width(), page.height() - top),
                     current + 1, pages);
        }
    }
    // Ending the painter writes the trailer, which withAuthor needs, so bytes is complete only
    // after this.
    painter.end();
    return author.isEmpty() ? bytes : withAuthor(bytes, author);
}

} // namespace zivazivu
