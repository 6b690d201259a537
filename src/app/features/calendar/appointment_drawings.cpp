/*
 * Paints two pictures with vector shapes, back to front, so the order of the calls decides what
 * covers what. Small helpers build colours, pens, discs and arcs; each painter then maps fractions
 * of the canvas to pixels through its own at(). The flag in the look ends either painter early,
 * after a different final layer. Nothing is kept between calls: the output depends on the size,
 * the look and the state of the painter passed in.
 */
#include "features/calendar/appointment_drawings.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zivazivu {
namespace {

constexpr double kDegreesPerRadian = 180.0 / M_PI;

// Takes the share f off red, green and blue and keeps alpha: f = 0.18 leaves 82% of each channel.
QColor darker(const QColor& color, double f) {
    return QColor::fromRgbF(color.redF() * (1 - f), color.greenF() * (1 - f),
                            color.blueF() * (1 - f), color.alphaF());
}

QColor withOpacity(QColor color, double opacity) {
    // Replaces the alpha instead of multiplying it, so a translucent input colour does not come
    // out fainter.
    color.setAlphaF(opacity);
    return color;
}

QColor themed(bool dark, QRgb light, QRgb night) {
    return QColor::fromRgb(dark ? night : light);
}

QPen roundPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void disc(QPainter& p, QPointF centre, double radius, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
}

// Angles in radians, counter-clockwise as QPainterPath takes them in
// degrees; a positive sweep here runs clockwise on screen.
void arcTo(QPainterPath& path, const QRectF& box, double start, double sweep) {
    // Qt counts angles counter-clockwise, hence both minus signs. The smile's start 0.3 and sweep
    // 2.5 become about -17 and -143 degrees: from the lower right, through the bottom, to the
    // lower left.
    path.arcTo(box, -start * kDegreesPerRadian, -sweep * kDegreesPerRadian);
}

} // namespace

void paintDoctor(QPainter& p, QSizeF size, const DrawingLook& look) {
    const double w = size.width();
    const double h = size.height();
    auto at = [w, h](double x, double y) { return QPointF(x * w, y * h); };
    const bool dark = look.dark;
    const bool lab = look.flag;
    const QColor skin = themed(dark, 0xF2C6A0, 0xE8B996);
    const QColor hair = themed(dark, 0x3B2F2A, 0x2B2320);
    const QColor tubing = themed(dark, 0x1F2937, 0x2A2A2E);
    const QColor chestPiece = themed(dark, 0x9CA3AF, 0xB0B4BD);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath background;
    background.addRoundedRect(QRectF(0, 0, w, h), 0.28 * w, 0.28 * w);
    QLinearGradient fill(at(0, 0), at(1, 1));
    fill.setColorAt(0, withOpacity(look.color, dark ? 0.35 : 0.18));
    fill.setColorAt(1, withOpacity(look.color, dark ? 0.18 : 0.08));
    p.fillPath(background, fill);
    // The coat below runs down to y = 1.05, past the canvas; this clip cuts it, and all that
    // follows, to the rounded corners.
    p.setClipPath(background);

    QPainterPath coat(at(0.08, 1.05));
    coat.cubicTo(at(0.08, 0.72), at(0.28, 0.62), at(0.5, 0.62));
    coat.cubicTo(at(0.72, 0.62), at(0.92, 0.72), at(0.92, 1.05));
    coat.closeSubpath();
    p.fillPath(coat, lab ? QColor(Qt::white) : look.color);

    QPainterPath collar(at(0.38, 0.62));
    collar.lineTo(at(0.5, 0.78));
    collar.lineTo(at(0.62, 0.62));
    collar.closeSubpath();
    p.fillPath(collar, lab ? QColor(0xDD, 0xE3, 0xEE) : darker(look.color, 0.18));

    // The neck goes over the collar but under the face: on a square canvas the disc reaches down
    // to 0.36 + 0.2 = 0.56 and hides the neck's top edge at 0.5.
    p.fillRect(QRectF(at(0.42, 0.5), at(0.58, 0.66)), darker(skin, 0.08));
    disc(p, at(0.5, 0.36), 0.2 * w, skin);

    const QPointF head = at(0.5, 0.36);
    const double hairRadius = 0.205 * w;
    QPainterPath hairPath;
    const QRectF hairBox(head.x() - hairRadius, head.y() - hairRadius, 2 * hairRadius,
                         2 * hairRadius);
    // Moves to the left end of the circle first, because arcTo joins the current point to the arc
    // with a line, which would otherwise start at the origin. The half turn then passes over the
    // top to the right end, x = 0.5 + 0.205 = 0.705, where the fringe begins.
    hairPath.arcMoveTo(hairBox, 180);
    arcTo(hairPath, hairBox, 3.1416, 3.1416);
    hairPath.lineTo(at(0.705, 0.34));
    hairPath.cubicTo(at(0.62, 0.28), at(0.38, 0.28), at(0.295, 0.34));
    hairPath.closeSubpath();
    p.fillPath(hairPath, hair);

    disc(p, at(0.43, 0.37), 0.018 * w, hair);
    disc(p, at(0.57, 0.37), 0.018 * w, hair);

    QPainterPath smile;
    const QRectF smileBox(0.45 * w, 0.39 * h, 0.1 * w, 0.06 * h);
    // This call takes Qt's degrees directly, so the start is negated by hand to match the one
    // arcTo computes.
    smile.arcMoveTo(smileBox, -0.3 * kDegreesPerRadian);
    arcTo(smile, smileBox, 0.3, 2.5);
    p.strokePath(smile, roundPen(darker(skin, 0.35), 0.014 * w));

    // The laboratory worker gets a coloured tube whose upper third is paler (0.08 of its 0.24
    // height), and returns before the doctor's tubing and chest piece are drawn.
    if (lab) {
        const double r = 0.035 * w;
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(look.color, 0.85));
        p.drawRoundedRect(QRectF(at(0.66, 0.72), at(0.73, 0.96)), r, r);
        p.setBrush(withOpacity(Qt::white, 0.7));
        p.drawRoundedRect(QRectF(at(0.66, 0.72), at(0.73, 0.80)), r, r);
        return;
    }
    QPainterPath tube(at(0.34, 0.66));
    tube.cubicTo(at(0.3, 0.8), at(0.42, 0.9), at(0.62, 0.9));
    tube.moveTo(at(0.66, 0.66));
    tube.cubicTo(at(0.7, 0.76), at(0.7, 0.8), at(0.66, 0.84));
    p.strokePath(tube, roundPen(tubing, 0.03 * w));
    disc(p, at(0.64, 0.9), 0.055 * w, chestPiece);
    disc(p, at(0.64, 0.9), 0.03 * w, tubing);
}

// Measures along the line, not per segment, so a piece can bend round a corner. For (0,0), (10,0),
// (10,10) with length 6 and every 8, the total is 20 and the pieces cover 0 to 6, 8 to 14 through
// the corner at 10, and 16 to 20, cut short by the end.
std::vector<QPainterPath> dashPieces(const std::vector<QPointF>& points, double length,
                                     double every) {
    std::vector<QLineF> segments;
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        segments.emplace_back(points[i - 1], points[i]);
        total += segments.back().length();
    }
    // The point at a distance along the polyline.
    auto pointAt = [&segments](double distance) {
        for (const QLineF& segment : segments) {
            // Repeated points give a segment of length zero; the inner test avoids dividing by it.
            if (distance <= segment.length())
                return segment.pointAt(segment.length() > 0 ? distance / segment.length() : 0);
            distance -= segment.length();
        }
        // Reached when rounding leaves a distance slightly beyond the last segment. It needs at
        // least one segment, which the check before the loop ensures.
        return segments.back().p2();
    };
    std::vector<QPainterPath> pieces;
    // A step of zero or less would never bring the loop to the end of the line.
    if (segments.empty() || every <= 0)
        return pieces;
    for (double from = 0; from < total; from += every) {
        const double to = std::min(from + length, total);
        QPainterPath piece(pointAt(from));
        double walked = 0;
        for (const QLineF& segment : segments) {
            walked += segment.length();
            // Only corners strictly inside the piece are added here; its two ends come from
            // pointAt, so a corner lying exactly on an end is not added twice.
            if (walked > from && walked < to)
                piece.lineTo(segment.p2());
        }
        piece.lineTo(pointAt(to));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void paintMap(QPainter& p, QSizeF size, const DrawingLook& look) {
    const double w = size.width();
    const double h = size.height();
    auto at = [w, h](double x, double y) { return QPointF(x * w, y * h); };
    const bool dark = look.dark;
    const QColor ground = themed(dark, 0xE9F1FA, 0x1C2230);
    const QColor block = themed(dark, 0xDDE8F5, 0x202737);
    const QColor water = themed(dark, 0xCFE3F7, 0x213248);
    const QColor street = themed(dark, 0xF6F9FD, 0x242C3B);
    const QColor road = themed(dark, 0xFFFFFF, 0x2A3344);
    p.setRenderHint(QPainter::Antialiasing);

    p.fillRect(QRectF(0, 0, w, h), ground);
    p.setPen(Qt::NoPen);
    p.setBrush(block);
    // Each row is x, y, width and height as fractions; the corner radius of 4 stays in pixels.
    const double blocks[][4] = {{0.06, 0.12, 0.16, 0.22}, {0.30, 0.08, 0.14, 0.18},
                                {0.08, 0.60, 0.18, 0.26}, {0.56, 0.62, 0.20, 0.24},
                                {0.78, 0.14, 0.16, 0.30}, {0.34, 0.66, 0.14, 0.20}};
    for (const auto& b : blocks)
        p.drawRoundedRect(QRectF(b[0] * w, b[1] * h, b[2] * w, b[3] * h), 4, 4);

    // One closed shape: down one bank, then back up the other. Its ends lie at x = -0.02 and y =
    // 1.04, outside the canvas, so no cut edge shows.
    QPainterPath river(at(-0.02, 0.42));
    river.cubicTo(at(0.12, 0.36), at(0.18, 0.52), at(0.30, 0.50));
    river.cubicTo(at(0.42, 0.48), at(0.46, 0.62), at(0.50, 0.70));
    river.cubicTo(at(0.54, 0.80), at(0.60, 0.98), at(0.62, 1.04));
    river.lineTo(at(0.52, 1.04));
    river.cubicTo(at(0.50, 0.94), at(0.44, 0.80), at(0.40, 0.70));
    river.cubicTo(at(0.36, 0.62), at(0.30, 0.58), at(0.20, 0.58));
    river.cubicTo(at(0.12, 0.58), at(0.06, 0.50), at(-0.02, 0.50));
    river.closeSubpath();
    p.fillPath(river, water);

    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(street, 2));
    for (double y : {0.2, 0.36, 0.52, 0.72, 0.88})
        p.drawLine(at(0, y), at(1, y));
    for (double x : {0.14, 0.26, 0.44, 0.6, 0.74, 0.9})
        p.drawLine(at(x, 0), at(x, 1));

    QPainterPath roads(at(0, 0.3));
    roads.cubicTo(at(0.3, 0.26), at(0.5, 0.4), at(1, 0.34));
    roads.moveTo(at(0.52, 0));
    roads.cubicTo(at(0.5, 0.3), at(0.66, 0.6), at(0.68, 1));
    roads.moveTo(at(0, 0.78));
    roads.lineTo(at(0.5, 0.8));
    roads.cubicTo(at(0.7, 0.8), at(0.8, 0.64), at(1, 0.62));
    p.strokePath(roads, roundPen(road, 6));

    if (look.flag) {
        // A 55% veil of the ground colour mutes everything painted so far, so it has to come after
        // the streets and roads.
        p.fillRect(QRectF(0, 0, w, h), withOpacity(ground, 0.55));
        return;
    }
    const QPen dash = roundPen(withOpacity(look.color, 0.9), 2.5);
    // Round caps add half the pen width, 1.25, at both ends: a 6 pixel dash looks 8.5 long and the
    // gap shrinks from 6 to 3.5.
    for (const QPainterPath& piece :
         dashPieces({at(0.1, 0.86), at(0.44, 0.8), at(0.5, 0.62), at(0.62, 0.5)}, 6, 12))
        p.strokePath(piece, dash);
    disc(p, at(0.1, 0.86), 5, Qt::white);
    disc(p, at(0.1, 0.86), 3, look.color);

    // The same fractions as the route's last point, so the pin stands where the dashes end; change
    // both together.
    const QPointF tip = at(0.62, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(Qt::black, 0.18));
    p.drawEllipse(QPointF(tip.x(), tip.y() + 3), 9, 3.5);
    QPainterPath pin(tip);
    // The control points lie 14 to the side, but a cubic curve goes only three quarters of the way
    // there: the pin is 2 × 10.5 = 21 pixels wide and 34 high.
    pin.cubicTo(tip + QPointF(-14, -14), tip + QPointF(-14, -34), tip + QPointF(0, -34));
    pin.cubicTo(tip + QPointF(14, -34), tip + QPointF(14, -14), tip);
    pin.closeSubpath();
    p.fillPath(pin, look.color);
    disc(p, tip + QPointF(0, -22), 5.5, Qt::white);
}

} // namespace zivazivu
