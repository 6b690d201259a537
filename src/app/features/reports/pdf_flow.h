// A document that flows over as many A4 pages as it needs: text blocks,
// gaps, rules and tables whose rows break between pages under a repeated
// header, and a footer that knows the page number and count.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

namespace zivazivu {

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
    // The text of page n of m, drawn gap points below the body.
    void footer(std::function<QString(int, int)> text, PdfTextStyle style, qreal gap);

    QByteArray render(const QString& title, const QString& creator) const;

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
    using Block = std::variant<Text, Gap, Rule, Table>;

    QMarginsF m_margins;
    std::vector<Block> m_blocks;
    std::function<QString(int, int)> m_footer;
    PdfTextStyle m_footerStyle;
    qreal m_footerGap = 0;
};

} // namespace zivazivu
