// The report PDF's faces, colours and small drawn pieces (wrapped text,
// chips, cards), shared by its page blocks and its section cards.
#pragma once

#include "features/reports/report_pdf_content.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <map>

namespace zivazivu::report_pdf {

inline const QColor kInk(0x0E, 0x1A, 0x33);
inline const QColor kSlate(0x4A, 0x56, 0x73);
inline const QColor kMuted(0x85, 0x91, 0xA8);
inline const QColor kNavy(0x2F, 0x46, 0x77);
inline const QColor kAccent(0x3B, 0x5B, 0xDB);
inline const QColor kBorder(0xEA, 0xE7, 0xF7);
inline const QColor kHairline(0xEC, 0xEA, 0xF5);
inline const QColor kLavender(0xF3, 0xF1, 0xFC);
inline const QColor kTint(0xF5, 0xF4, 0xFD);
inline constexpr qreal kWidth = 531.28;

enum class Face { reg, med, semi, heavy };

// The four Inter faces and, behind them, the Noto families the text's
// scripts need.
struct Styles {
    QString regular, medium, semiBold, bold;
    QStringList fallbacks;
    QFont font(Face face, qreal points) const;
};

// The illustrations by section key, with "privacy" and "logo".
using Illustrations = std::map<QString, QImage>;

// Height of `text` wrapped in `width`.
qreal textHeight(const QString& text, const QFont& font, qreal width, QPaintDevice* device,
                 qreal lineSpacing = 1.0);
qreal textWidth(const QString& text, const QFont& font, QPaintDevice* device);
// Draws the lines that lie wholly inside the painter's clip, so that a text
// cut across pages shows each line once.
void drawWrapped(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& color, qreal lineSpacing = 1.0,
                 Qt::Alignment alignment = Qt::AlignLeft);
// The tops of the wrapped lines, relative to the text's top.
std::vector<qreal> lineTops(const QString& text, const QFont& font, qreal width,
                            QPaintDevice* device, qreal lineSpacing = 1.0);

// Runs of differently styled text wrapped as one paragraph.
struct TextRun {
    QString text;
    QFont font;
    QColor color;
};
qreal richHeight(const std::vector<TextRun>& runs, qreal width, QPaintDevice* device,
                 qreal lineSpacing);
void drawRich(QPainter& painter, const QRectF& box, const std::vector<TextRun>& runs,
              qreal lineSpacing);

QSizeF chipSize(const PdfChip& chip, const Styles& styles, QPaintDevice* device);
void drawChip(QPainter& painter, const QPointF& at, const PdfChip& chip, const Styles& styles);
void drawCard(QPainter& painter, const QRectF& box, qreal radius, const QColor& fill = Qt::white);
void drawImage(QPainter& painter, const QRectF& box, const Illustrations& images,
               const QString& key);

} // namespace zivazivu::report_pdf
