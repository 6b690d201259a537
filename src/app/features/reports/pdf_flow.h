// A document that flows over as many A4 pages as it needs: text blocks,
// gaps, rules, tables whose rows break between pages under a repeated
// header, drawn units kept whole, a page background and a footer that knows
// the page number and count (laid out first, drawn second).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

class QPainter;
class QPaintDevice;

namespace zivazivu {

// A drawn block whose height follows from the width it gets. It is kept
// whole on one page; one taller than a page is cut across pages, at the
// last of its break offsets that fits (or at the page's foot without any).
struct PdfUnit {
    std::function<qreal(qreal width, QPaintDevice* device)> height;
    std::function<void(QPainter& painter, const QRectF& box)> paint;
    // Offsets from the unit's top where it may be cut, ascending.
    std::function<std::vector<qreal>(qreal width, QPaintDevice* device)> breaks;
};

struct PdfTextStyle {
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
};

class PdfFlow {
public:
    // Points; A4 portrait.
    explicit PdfFlow(QMarginsF margins);

    void text(QString text, PdfTextStyle style);
    void gap(qreal points);
    void rule(qreal thickness, QColor color);
    // Columns share the width in the given proportions.
    void table(QStringList headers, std::vector<QStringList> rows, QList<qreal> proportions,
               PdfTextStyle header, PdfTextStyle cell);
    void unit(PdfUnit unit);
    // The text of page n of m, drawn gap points below the body.
    void footer(std::function<QString(int, int)> text, PdfTextStyle style, qreal gap);
    // Page n of m drawn in the strip from gap points below the body to the
    // page's foot.
    void footer(std::function<void(QPainter&, const QRectF&, int, int)> paint, qreal gap);
    // Drawn first on every page, over the whole page.
    void background(std::function<void(QPainter&, const QRectF&)> paint);

    // `author` goes into the document information beside the title.
    QByteArray render(const QString& title, const QString& creator,
                      const QString& author = {}) const;

private:
    struct Text {
        QString text;
        PdfTextStyle style;
    };
    struct Gap {
        qreal points;
    };
    struct Rule {
        qreal thickness;
        QColor color;
    };
    struct Table {
        QStringList headers;
        std::vector<QStringList> rows;
        QList<qreal> proportions;
        PdfTextStyle header;
        PdfTextStyle cell;
    };
    using Block = std::variant<Text, Gap, Rule, Table, PdfUnit>;

    QMarginsF m_margins;
    std::vector<Block> m_blocks;
    std::function<void(QPainter&, const QRectF&, int, int)> m_footer;
    std::function<void(QPainter&, const QRectF&)> m_background;
    qreal m_footerGap = 0;
};

} // namespace zivazivu
