#include "features/family/family_ribbon.h"

#include "widgets/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace zivazivu {
namespace {

// Blurred, the ribbons lose nothing at half the resolution, and the blur
// costs a quarter.
constexpr double kScale = 0.5;
constexpr double kRibbonBlur = 14;
constexpr double kHighlightBlur = 10;

// `line` stroked with `pen` on a layer the size of `onto`, blurred, and
// drawn over it.
void strokeBlurred(QImage& onto, const QTransform& toLayer, const QPainterPath& line,
                   const QPen& pen, double sigma) {
    QImage layer(onto.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(toLayer);
        painter.strokePath(line, pen);
    }
    QPainter painter(&onto);
    painter.drawImage(0, 0, blurredImage(layer, sigma));
}

} // namespace

FamilyRibbon::FamilyRibbon(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &FamilyRibbon::looksChanged, this, [this] { update(); });
}

QPainterPath FamilyRibbon::path(int ribbon, QSizeF canvas) {
    const double w = canvas.width();
    const double h = canvas.height();
    QPainterPath line;
    if (ribbon == 0) {
        line.moveTo(-0.35 * w, 0.28 * h);
        line.cubicTo(0.05 * w, 0.05 * h, 0.45 * w, 0.62 * h, 0.75 * w, 0.38 * h);
        line.cubicTo(0.95 * w, 0.22 * h, 1.25 * w, 0.55 * h, 1.15 * w, 0.78 * h);
    } else {
        line.moveTo(1.2 * w, 0.42 * h);
        line.cubicTo(0.85 * w, 0.86 * h, 0.45 * w, 0.62 * h, 0.15 * w, 0.98 * h);
        line.cubicTo(0, 1.12 * h, -0.2 * w, h, -0.3 * w, 0.9 * h);
    }
    return line;
}

double FamilyRibbon::strokeWidth(int ribbon, double canvasWidth) {
    return (ribbon == 0 ? 0.26 : 0.16) * canvasWidth;
}

QPointF FamilyRibbon::shift(int ribbon, double offsetX, double offsetY) {
    return ribbon == 0 ? QPointF(offsetX, offsetY) : QPointF(-0.6 * offsetX, -0.6 * offsetY);
}

void FamilyRibbon::paint(QPainter* painter) {
    const QSizeF canvas(width() - 2 * m_margin, height() - 2 * m_margin);
    if (canvas.isEmpty() || m_colors.isEmpty())
        return;
    QImage ribbon(QSize(int(std::ceil(width() * kScale)), int(std::ceil(height() * kScale))),
                  QImage::Format_ARGB32_Premultiplied);
    ribbon.fill(Qt::transparent);
    QTransform toLayer;
    toLayer.scale(kScale, kScale);
    toLayer.translate(m_margin, m_margin);

    const QPainterPath line = path(m_ribbon, canvas);
    const double lineWidth = strokeWidth(m_ribbon, canvas.width());
    const QRectF spread =
        line.boundingRect().adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth);
    QLinearGradient gradient(spread.left(), 0, spread.right(), 0);
    for (qsizetype i = 0; i < m_colors.size(); ++i) {
        QColor color = m_colors.at(i);
        color.setAlphaF(float(m_alpha));
        gradient.setColorAt(m_colors.size() == 1 ? 0 : double(i) / double(m_colors.size() - 1),
                            color);
    }
    strokeBlurred(ribbon, toLayer, line,
                  QPen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::RoundCap),
                  kRibbonBlur * kScale);
    QColor white(Qt::white);
    white.setAlphaF(float(m_shine));
    strokeBlurred(ribbon, toLayer, line.translated(-0.18 * lineWidth, -0.18 * lineWidth),
                  QPen(white, 0.22 * lineWidth, Qt::SolidLine, Qt::RoundCap),
                  kHighlightBlur * kScale);

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), ribbon);
}

} // namespace zivazivu

#include "moc_family_ribbon.cpp"
