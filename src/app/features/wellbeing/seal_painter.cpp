/*
 * Paints a round seal with a scalloped edge, green or, when muted, grey, centred in its item and
 * sized by the shorter side. The paint method works from back to front, from shadow and body to
 * ring, face and highlight, so later parts cover earlier ones and their order matters. Measures
 * are fractions of the radius, with minimum widths for two of the lines, and sealSteps decides
 * which finer parts a small seal goes without. The shadow is blurred pixel by pixel on each paint
 * that includes it.
 */
#include "features/wellbeing/seal_painter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zivazivu {

namespace {

struct SealColours {
    QColor edge;
    QColor bodyInner;
    QColor bodyOuter;
    QColor faceStart;
    QColor faceEnd;
    QColor drop;
};

// The six-digit colours are opaque; only the drop colour carries its own alpha, 31 or 71 of 255.
SealColours coloursOf(bool muted) {
    if (muted)
        return {QColor(0x71717A), QColor(0xD4D4D8), QColor(0xA1A1AA),
                QColor(0xE4E4E7), QColor(0xA1A1AA), QColor(0, 0, 0, 31)};
    return {QColor(0x15803D), QColor(0x4ADE80), QColor(0x16A34A),
            QColor(0x6EE7A0), QColor(0x22C55E), QColor(0x15, 0x80, 0x3D, 71)};
}

// Scales the alpha the colour already has. The colour is passed by value, so the caller's stays as
// it was.
QColor at(QColor colour, double opacity) {
    colour.setAlphaF(colour.alphaF() * opacity);
    return colour;
}

// One box pass along rows (step 1) or columns (step = width) of ARGB pixels.
void boxPass(QImage& image, int radius, bool alongRows) {
    // Reads come from this copy; otherwise pixels already averaged would feed into the sums of
    // their neighbours.
    const QImage source = image;
    const int w = image.width();
    const int h = image.height();
    const int lines = alongRows ? h : w;
    const int length = alongRows ? w : h;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            int sum[4] = {0, 0, 0, 0};
            int n = 0;
            // The window is cut at the image's ends and `n` counts what is left: with radius 2,
            // pixel 0 averages three pixels. It holds at least the pixel itself, so the division
            // is never by zero.
            for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k, ++n) {
                const QRgb px = alongRows ? source.pixel(k, line) : source.pixel(line, k);
                sum[0] += qRed(px);
                sum[1] += qGreen(px);
                sum[2] += qBlue(px);
                sum[3] += qAlpha(px);
            }
            const QRgb out = qRgba(sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n);
            if (alongRows)
                image.setPixel(i, line, out);
            else
                image.setPixel(line, i, out);
        }
    }
}

// A soft drop shadow: the shape drawn into an image and blurred by three box
// passes each way, which come close to a Gaussian of the given sigma.
void drawBlurred(QPainter& painter, const QPainterPath& path, const QColor& colour, double sigma,
                 QSizeF size) {
    // A margin of three sigma on each side gives the blur room to fade out instead of being cut at
    // the item's edge.
    const int pad = static_cast<int>(std::ceil(sigma * 3));
    QImage image(
        QSize(static_cast<int>(size.width()) + 2 * pad, static_cast<int>(size.height()) + 2 * pad),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the passes below touch the image's pixels.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(pad, pad);
        p.fillPath(path, colour);
    }
    // Three passes of width 2r+1 give a variance of r(r+1).
    const int radius =
        std::max(1, static_cast<int>(std::round((std::sqrt(1 + 4 * sigma * sigma) - 1) / 2)));
    // A sigma of 2 gives (sqrt(17) - 1) / 2, about 1.56, so a radius of 2.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, radius, true);
        boxPass(image, radius, false);
    }
    // Shifted back by the margin, so the shadow lands where the path lies in the item.
    painter.drawImage(QPointF(-pad, -pad), image);
}

} // namespace

SealSteps sealSteps(double size) {
    const double radius = size / 2;
    // The limits are strict: a size of 40 has radius 20, which passes the first and third but not
    // the second.
    return {radius > 16, radius > 20, radius > 12};
}

double sealNumberSize(double size, int characters) {
    // Longer numbers get smaller type to fit the face: at size 100, 40 for one character, 34 for
    // two and 26 for more.
    const double k = characters <= 1 ? 0.40 : characters == 2 ? 0.34 : 0.26;
    return k * size;
}

QPainterPath sealOutline(QPointF centre, double radius) {
    QPainterPath path;
    // The absolute cosine peaks 14 times a turn, so 336 steps give 24 per scallop and land on each
    // peak and notch. The last point repeats the first.
    for (int i = 0; i <= 336; ++i) {
        const double theta = 2 * std::numbers::pi * i / 336;
        const double w = std::pow(std::abs(std::cos(7 * theta)), 0.75);
        // The radius swings between 0.91 at the notches and 0.97 at the peaks. The power below 1
        // makes the lobes fuller and the notches sharper.
        const double r = radius * (0.91 + 0.06 * w);
        const QPointF point = centre + r * QPointF(std::cos(theta), std::sin(theta));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

SealPainter::SealPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SealPainter::setMuted(bool muted) {
    // An unchanged value sends no signal and causes no repaint.
    if (muted == m_muted)
        return;
    m_muted = muted;
    Q_EMIT mutedChanged();
    update();
}

void SealPainter::paint(QPainter* painter) {
    const double side = std::min(width(), height());
    if (side <= 0)
        return;
    const double R = side / 2;
    const QPointF c(width() / 2, height() / 2);
    const SealColours colours = coloursOf(m_muted);
    const SealSteps steps = sealSteps(side);
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = sealOutline(c, R);

    // Drawn first so that the body covers it: at R = 50 it sits 3.5 lower, with a sigma of 5.
    if (steps.shadow)
        drawBlurred(*painter, outline.translated(0, 0.07 * R), colours.drop, 0.1 * R, size());

    const QRectF square(c.x() - R, c.y() - R, 2 * R, 2 * R);
    // The centre lies up and to the left, as if lit from there. Beyond 1.1 R the gradient stays at
    // its outer colour, which fills the far side.
    QRadialGradient body(square.center() + QPointF(-0.35 * R, -0.45 * R), 1.1 * 2 * R / 2);
    body.setColorAt(0, colours.bodyInner);
    body.setColorAt(1, colours.bodyOuter);
    painter->fillPath(outline, body);

    // The minimum width takes over below R = 24.
    painter->strokePath(outline, QPen(at(colours.edge, 0.55), std::max(0.6, 0.025 * R)));

    if (steps.ticks) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(at(colours.edge, 0.55));
        for (int k = 0; k < 14; ++k) {
            // The half step points each tick at a notch of the outline, and its apex at 0.9 R
            // stays just inside the notch's 0.91 R.
            const double phi = 2 * std::numbers::pi * (k + 0.5) / 14;
            const QPointF dir(std::cos(phi), std::sin(phi));
            const QPointF across(-std::sin(phi), std::cos(phi));
            const QPointF apex = c + 0.9 * R * dir;
            const QPointF base = c + 0.8 * R * dir;
            const QPointF points[] = {apex, base + 0.045 * R * across, base - 0.045 * R * across};
            painter->drawPolygon(points, 3);
        }
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(colours.edge);
    // The face drawn next reaches 0.66 R, so a ring 0.08 R wide stays visible.
    painter->drawEllipse(c, 0.74 * R, 0.74 * R);

    const QRectF face(c.x() - 0.66 * R, c.y() - 0.66 * R, 1.32 * R, 1.32 * R);
    QLinearGradient faceFill(face.topLeft(), face.bottomRight());
    faceFill.setColorAt(0, colours.faceStart);
    faceFill.setColorAt(1, colours.faceEnd);
    painter->setBrush(faceFill);
    painter->drawEllipse(face);

    // Without clearing the brush, drawing the rim would fill the face again.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(255, 255, 255, 89), std::max(0.5, 0.035 * R)));
    painter->drawEllipse(face);

    if (steps.highlight) {
        QPen pen(QColor(255, 255, 255, 77), 0.06 * R);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        // drawArc counts in sixteenths of a degree from three o'clock. The arc runs clockwise from
        // just above the left side to the top, on the side where the body is lightest.
        const QRectF arc(c.x() - 0.55 * R, c.y() - 0.55 * R, 1.1 * R, 1.1 * R);
        // Qt's angles run counter-clockwise on screen: negate the design's.
        painter->drawArc(arc, static_cast<int>(-194.4 * 16), static_cast<int>(-75.6 * 16));
    }
}

} // namespace zivazivu

#include "moc_seal_painter.cpp"
