#include "features/reports/pdf_flow.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace zivazivu {

namespace {

constexpr qreal kCellInset = 4;
const QColor kHeaderFill(0xF3, 0xF4, 0xF6);
const QColor kGrid(0xE0, 0xE0, 0xE0);

// One thing drawn on one page, at its place.
struct Placed {
    int page;
    QRectF box;
    std::function<void(QPainter&, const QRectF&)> paint;
};

class Layout {
public:
    Layout(QPaintDevice* device, QRectF body)
        : m_device(device)
        , m_body(body)
        , m_y(body.top()) {}

    qreal textHeight(const QString& text, const QFont& font, qreal width) const {
        const QFontMetricsF metrics(font, m_device);
        return metrics
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // Puts a box of the height on the current page, or the next one when it
    // does not fit; a box taller than a page starts a page of its own.
    QRectF place(qreal height) {
        if (m_y + height > m_body.bottom() && m_y > m_body.top()) {
            ++m_page;
            m_y = m_body.top();
        }
        const QRectF box(m_body.left(), m_y, m_body.width(), height);
        m_y += height;
        return box;
    }

    void breakPage() {
        if (!atPageTop()) {
            ++m_page;
            m_y = m_body.top();
        }
    }

    bool atPageTop() const { return m_y <= m_body.top(); }
    bool fits(qreal height) const { return m_y + height <= m_body.bottom(); }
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

void PdfFlow::footer(std::function<QString(int, int)> text, PdfTextStyle style, qreal gap) {
    m_footer = std::move(text);
    m_footerStyle = std::move(style);
    m_footerGap = gap;
}

QByteArray PdfFlow::render(const QString& title, const QString& creator) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72); // one unit is one point
    writer.setPageSize(QPageSize(QPageSize::A4));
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
            placed.push_back({layout.page(), box, [text](QPainter& p, const QRectF& b) {
                                  drawText(p, b, text->text, text->style);
                              }});
        } else if (const auto* gap = std::get_if<Gap>(&block)) {
            if (!layout.atPageTop())
                layout.skip(gap->points);
        } else if (const auto* rule = std::get_if<Rule>(&block)) {
            const QRectF box = layout.place(rule->thickness);
            placed.push_back({layout.page(), box, [rule](QPainter& p, const QRectF& b) {
                                  p.fillRect(b, rule->color);
                              }});
        } else if (const auto* table = std::get_if<Table>(&block)) {
            qreal total = 0;
            for (qreal share : table->proportions)
                total += share;
            QList<qreal> widths;
            for (qreal share : table->proportions)
                widths.append(layout.width() * share / total);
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
            for (std::size_t i = 0; i < table->rows.size(); ++i) {
                const qreal height = rowHeight(table->rows[i], table->cell.font);
                // The header opens the table and every page it continues on.
                if (i == 0 || !layout.fits(height)) {
                    if (!layout.fits(headHeight + height))
                        layout.breakPage();
                    placeRow(table->headers, table->header, true);
                }
                placeRow(table->rows[i], table->cell, false);
            }
        }
    }

    const int pages = layout.page() + 1;
    QPainter painter;
    if (!painter.begin(&writer))
        throw std::runtime_error("the PDF could not be started");
    for (int current = 0; current < pages; ++current) {
        if (current > 0)
            writer.newPage();
        for (const Placed& item : placed)
            if (item.page == current)
                item.paint(painter, item.box);
        if (m_footer) {
            const QString text = m_footer(current + 1, pages);
            const qreal top = body.bottom() + m_footerGap;
            drawText(painter, QRectF(body.left(), top, body.width(), page.height() - top), text,
                     m_footerStyle);
        }
    }
    painter.end();
    return bytes;
}

} // namespace zivazivu
