/*
 * Paints a scene in layers, from the back forwards: gradient and glows, waves, then the folder
 * with its sheets. The background and waves are laid out in fractions of the scene, while the
 * folder is drawn in fixed design units under a transform from folderPlacement. Everything is
 * computed afresh from the width and height at each paint. The helpers that move the painter save
 * and restore it, so their transforms and pens do not reach the next layer.
 */
#include "widgets/folder_scene_painter.h"

#include "widgets/soft_shadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zivazivu {
namespace {

QColor withAlpha(QRgb rgb, double alpha) {
    // QColor takes an QRgb as opaque and ignores its top byte, so plain 0xRRGGBB values work here.
    QColor color(rgb);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// Device pixels per unit of the painter's current coordinates.
double deviceScale(const QPainter& p) {
    // The determinant is the factor by which areas grow, so its root is the factor for lengths. A
    // rotation leaves it alone: at scale 1.84 a tilted sheet still gives 1.84, and its blur of 5
    // units becomes 9.2.
    return std::sqrt(std::abs(p.transform().determinant()));
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void paintBackground(QPainter& p, double w, double h) {
    QLinearGradient base(0, 0, w, h);
    base.setColorAt(0, QColor(0x15, 0x11, 0x1F));
    base.setColorAt(0.5, QColor(0x1C, 0x14, 0x30));
    base.setColorAt(1, QColor(0x2A, 0x14, 0x40));
    p.fillRect(QRectF(0, 0, w, h), base);

    struct Glow {
        double cx, cy, r;
        QRgb color;
        double alpha;
    };
    // Radii follow the width alone, so the glows stay circles in a scene of any proportions. The
    // third centre lies below the bottom edge and shows only its upper part.
    const std::array glows{Glow{0.08 * w, 0.30 * h, 0.55 * w, 0x7C3AED, 0.55},
                           Glow{0.95 * w, 0.55 * h, 0.60 * w, 0xE9409A, 0.55},
                           Glow{0.55 * w, 1.05 * h, 0.50 * w, 0x5B21B6, 0.45}};
    for (const Glow& glow : glows) {
        QRadialGradient gradient(QPointF(glow.cx, glow.cy), glow.r);
        gradient.setColorAt(0, withAlpha(glow.color, glow.alpha));
        // Past its radius a gradient keeps its last colour; with alpha 0 there, filling the whole
        // scene leaves the rest untouched.
        gradient.setColorAt(1, withAlpha(glow.color, 0));
        p.fillRect(QRectF(0, 0, w, h), gradient);
    }
}

void paintWaves(QPainter& p, double w, double h) {
    p.setPen(QPen(withAlpha(0xC084FC, 0.16), 0.8));
    // Without this a brush left on the painter would fill the open curves.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        // Each wave starts lower and swings wider than the one before: the first runs around 0.18
        // h with a main swing of 0.10 h, the ninth around 0.54 h with 0.196 h. The shift by i
        // inside the sines keeps them from being parallel.
        const double a = (0.10 + 0.012 * i) * h;
        QPainterPath wave;
        for (double x = 0; x <= w; x += 4) {
            const double t = std::numbers::pi * x / w;
            const double y = (0.18 + 0.045 * i) * h + a * std::sin(2.2 * t + 0.55 * i) +
                             0.25 * a * std::sin(5 * t + 0.935 * i);
            if (x == 0)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        p.drawPath(wave);
    }
}

void paintSheet(QPainter& p, QPointF at, double degrees, bool header) {
    p.save();
    p.translate(at);
    p.rotate(degrees);
    const QRectF sheet(0, 0, 58, 76);
    paintBlurredShape(p, roundedRect(sheet, 5), withAlpha(0x000000, 0.25), 5 * deviceScale(p));
    QLinearGradient paper(0, 0, 0, 76);
    paper.setColorAt(0, Qt::white);
    paper.setColorAt(1, QColor(0xF1, 0xF3, 0xF8));
    p.fillPath(roundedRect(sheet, 5), paper);

    p.setPen(QPen(QColor(0xCB, 0xD2, 0xE0), 3, Qt::SolidLine, Qt::RoundCap));
    double y = 14;
    if (header) {
        p.fillPath(roundedRect(QRectF(9, 10, 14, 14), 3), QColor(0xF4, 0x72, 0xB6));
        p.drawLine(QPointF(29, 14), QPointF(48, 14));
        p.drawLine(QPointF(29, 21), QPointF(44, 21));
        y = 34;
    }
    constexpr std::array lengths{40.0, 34.0, 38.0, 30.0, 36.0};
    // Lines fall at y 14 to 46, or 34 to 66 under a header, so both kinds of sheet get five and
    // stay within the 76 units of paper.
    for (size_t k = 0; k < lengths.size() && y < 68; ++k, y += 8)
        p.drawLine(QPointF(9, y), QPointF(9 + lengths[k], y));
    p.restore();
}

void paintFolder(QPainter& p, double w, double h) {
    const FolderPlacement place = folderPlacement(w, h);
    p.save();
    p.translate(place.left, place.top);
    p.scale(place.scale, place.scale);
    // The shadow's box ends at 144, 6 units below the folder's foot at 138, so it shows mostly
    // beneath.
    paintBlurredShape(p, roundedRect(QRectF(QPointF(34, 78), QPointF(166, 144)), 10),
                      withAlpha(0x000000, 0.55), 10 * deviceScale(p));

    QPainterPath back;
    // The tab is the raised stretch from x 40 to 88, sloping down to the back's edge at 46.
    back.moveTo(32, 46);
    back.lineTo(32, 138);
    back.lineTo(168, 138);
    back.lineTo(168, 46);
    back.lineTo(96, 46);
    back.lineTo(88, 38);
    back.lineTo(40, 38);
    back.closeSubpath();
    QLinearGradient backFill(0, 38, 0, 138);
    backFill.setColorAt(0, QColor(0x3A, 0x3A, 0x40));
    backFill.setColorAt(1, QColor(0x23, 0x23, 0x27));
    p.fillPath(back, backFill);

    // Drawn between back and front: the front starts at y 74 and hides the lower ends of the
    // sheets.
    paintSheet(p, QPointF(58, 14), -9, true);
    paintSheet(p, QPointF(104, 10), 8, false);

    // Rounded 6 at the top corners and 10 at the bottom ones.
    QPainterPath front;
    const QRectF box(QPointF(32, 74), QPointF(168, 138));
    front.moveTo(box.left() + 6, box.top());
    front.lineTo(box.right() - 6, box.top());
    // The control point is the sharp corner itself, which the curve rounds off.
    front.quadTo(box.topRight(), QPointF(box.right(), box.top() + 6));
    front.lineTo(box.right(), box.bottom() - 10);
    front.quadTo(box.bottomRight(), QPointF(box.right() - 10, box.bottom()));
    front.lineTo(box.left() + 10, box.bottom());
    front.quadTo(box.bottomLeft(), QPointF(box.left(), box.bottom() - 10));
    front.lineTo(box.left(), box.top() + 6);
    front.quadTo(box.topLeft(), QPointF(box.left() + 6, box.top()));
    QLinearGradient frontFill(0, 74, 0, 138);
    frontFill.setColorAt(0, QColor(0x2E, 0x2E, 0x33));
    frontFill.setColorAt(1, QColor(0x12, 0x12, 0x14));
    p.fillPath(front, frontFill);

    p.setPen(QPen(withAlpha(0xFFFFFF, 0.10), 1));
    p.drawLine(QPointF(34, 74.5), QPointF(166, 74.5));

    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(0xFFFFFF, 0.92));
    for (double x : {140.0, 148.0, 156.0})
        p.drawEllipse(QPointF(x, 96), 2.2, 2.2);
    p.restore();
}

} // namespace

FolderPlacement folderPlacement(double width, double height) {
    // The tighter side sets the scale and 8% is left free. A scene of 400 × 280 gives 0.92 * 2 =
    // 1.84, left 16 and top 11.2 + 11.2 = 22.4, the last part being a shift down by 4% of the
    // height.
    const double s = 0.92 * std::min(width / 200, height / 140);
    return {s, (width - 200 * s) / 2, (height - 140 * s) / 2 + 0.04 * height};
}

void paintFolderScene(QPainter& painter, double width, double height) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, width, height);
    paintWaves(painter, width, height);
    paintFolder(painter, width, height);
}

FolderScenePainter::FolderScenePainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void FolderScenePainter::paint(QPainter* painter) {
    paintFolderScene(*painter, width(), height());
}

} // namespace zivazivu

#include "moc_folder_scene_painter.cpp"
