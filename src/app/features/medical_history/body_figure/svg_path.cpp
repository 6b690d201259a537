/*
 * Parses SVG path data in one pass and hands it to a PathSink as moves, lines, curves and closes
 * in absolute coordinates. parseSvgPath() takes numbers and flags from Reader and keeps the
 * current point, the subpath's start and the last control points, on which relative and smooth
 * commands depend. Arcs go through arcTo(), which turns them into cubics. Sums are checked to be
 * finite before the sink gets them. Parsing stops at the first error, and what the sink has
 * received by then is not taken back.
 */
#include "features/medical_history/body_figure/svg_path.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <span>

namespace zivazivu {
namespace {

// A cursor over text it does not own, so the text must outlive it. peek() does not check for the
// end; callers ask atEnd() first.
class Reader {
public:
    explicit Reader(QStringView data)
        : data_(data) {}

    bool atEnd() const { return pos_ >= data_.size(); }
    QChar peek() const { return data_[pos_]; }
    void skip() { ++pos_; }

    void skipSpace() {
        while (!atEnd() && isSpace(peek()))
            ++pos_;
    }
    // Blanks with at most one comma among them.
    void skipSeparator() {
        skipSpace();
        if (!atEnd() && peek() == u',') {
            ++pos_;
            skipSpace();
        }
    }

    // Looks at one character only: a lone "-" passes here and is then refused by number().
    bool atNumber() const {
        if (atEnd())
            return false;
        const QChar c = peek();
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }

    // sign? (digits (. digits?)? | . digits) (e sign? digits)?; none when the
    // text there is no number or not a finite one.
    std::optional<double> number() {
        skipSeparator();
        // A number ends where the next character no longer fits, so "10-5" reads as 10 and -5, and
        // "1.5.5" as 1.5 and .5. On failure the cursor returns to this place, after the separator.
        const qsizetype start = pos_;
        if (!atEnd() && (peek() == u'-' || peek() == u'+'))
            ++pos_;
        const qsizetype whole = digits();
        qsizetype fraction = 0;
        if (!atEnd() && peek() == u'.') {
            ++pos_;
            fraction = digits();
        }
        if (whole == 0 && fraction == 0) {
            pos_ = start;
            return std::nullopt;
        }
        if (!atEnd() && (peek() == u'e' || peek() == u'E')) {
            const qsizetype mark = pos_;
            ++pos_;
            if (!atEnd() && (peek() == u'-' || peek() == u'+'))
                ++pos_;
            if (digits() == 0)
                pos_ = mark; // an "e" that starts no exponent
        }
        bool ok = false;
        // The C locale keeps the dot as the decimal sign whatever language the user has set.
        const double value = QLocale::c().toDouble(data_.sliced(start, pos_ - start), &ok);
        if (!ok || !std::isfinite(value)) {
            pos_ = start;
            return std::nullopt;
        }
        return value;
    }

    // An arc flag is one character, so "a1 1 0 011 1" holds two flags.
    std::optional<bool> flag() {
        skipSeparator();
        if (atEnd() || (peek() != u'0' && peek() != u'1'))
            return std::nullopt;
        const bool on = peek() == u'1';
        ++pos_;
        return on;
    }

    std::optional<QPointF> point() {
        const auto x = number();
        if (!x)
            return std::nullopt;
        const auto y = number();
        if (!y)
            return std::nullopt;
        return QPointF(*x, *y);
    }

private:
    static bool isSpace(QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
    }

    // Returns how many digits were passed. QChar::isDigit() also accepts digits of other scripts,
    // so the second test keeps to ASCII.
    qsizetype digits() {
        const qsizetype start = pos_;
        while (!atEnd() && peek().isDigit() && peek().unicode() < 128)
            ++pos_;
        return pos_ - start;
    }

    QStringView data_;
    qsizetype pos_ = 0;
};

// Finite numbers can still add up past what a double holds.
bool finite(QPointF p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The endpoint arc of SVG's implementation notes, as at most four cubics.
void arcTo(PathSink& sink, QPointF from, double rx, double ry, double degrees, bool large,
           bool sweep, QPointF to) {
    // An arc that ends where it starts draws nothing, so a full ellipse takes at least two arcs.
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // Without both radii there is no ellipse, and the divisions below would be by zero.
    if (rx == 0 || ry == 0) {
        sink.lineTo(to);
        return;
    }
    const double phi = degrees * std::numbers::pi / 180;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes. Seen from the chord's middle, the start
    // is (x1, y1) and the end is (-x1, -y1), which the angles below rely on.
    const double hx = (from.x() - to.x()) / 2;
    const double hy = (from.y() - to.y()) / 2;
    const double x1 = cosPhi * hx + sinPhi * hy;
    const double y1 = -sinPhi * hx + cosPhi * hy;
    // Above 1 the ellipse is too small to reach both ends, and both radii grow by the same factor.
    // From (0,0) to (10,0) with radii of 2, x1 is -5, lambda is 6.25 and the radii become 5.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses pass through both ends, and the sign picks the centre the flags ask for. After
    // the radii have grown, the quotient should be 0 but may round to just below it, which the
    // maximum keeps out of the square root.
    const double coef = (large == sweep ? -1 : 1) * std::sqrt(std::max(0.0, num / den));
    const double cxp = coef * rx * y1 / ry;
    const double cyp = -coef * ry * x1 / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (from.x() + to.x()) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (from.y() + to.y()) / 2;
    const double theta = std::atan2((y1 - cyp) / ry, (x1 - cxp) / rx);
    double delta = std::atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx) - theta;
    // The difference of two angles can point the wrong way round, so a full turn is added or taken
    // off: without sweep, 270 degrees becomes -90.
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    else if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    // This has to come before the piece count, because converting a NaN to int is undefined.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(delta)) {
        sink.lineTo(to); // radii too large for doubles
        return;
    }
    // One cubic for each quarter turn begun: 100 degrees gives two pieces of 50. The small
    // deduction keeps a half turn that rounds slightly high at two pieces instead of three.
    const int pieces =
        std::clamp(int(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)), 1, 4);
    const double step = delta / pieces;
    // The length of a control handle on the unit circle, about 0.5523 for a quarter turn. It takes
    // the sign of the step, so arcs in either direction use the same formula.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    // Takes a point of the unit circle to the ellipse by stretching, turning and moving it.
    const auto place = [&](double ux, double uy) {
        return QPointF(cx + rx * cosPhi * ux - ry * sinPhi * uy,
                       cy + rx * sinPhi * ux + ry * cosPhi * uy);
    };
    std::array<std::array<QPointF, 3>, 4> cubics;
    double a = theta;
    for (int i = 0; i < pieces; ++i) {
        const double b = a + step;
        // The handles follow the tangents at both ends of the piece. The last piece ends exactly
        // at the given point, so rounding leaves no gap before the next command.
        cubics[i] = {place(std::cos(a) - k * std::sin(a), std::sin(a) + k * std::cos(a)),
                     place(std::cos(b) + k * std::sin(b), std::sin(b) - k * std::cos(b)),
                     i + 1 == pieces ? to : place(std::cos(b), std::sin(b))};
        a = b;
    }
    const auto drawn = std::span(cubics).first(pieces);
    // All pieces are checked before the first is drawn, so an overflow gives one straight line and
    // not half an arc.
    if (!std::ranges::all_of(drawn, [](const auto& c) { return std::ranges::all_of(c, finite); })) {
        sink.lineTo(to);
        return;
    }
    for (const auto& [c1, c2, p] : drawn)
        sink.cubicTo(c1, c2, p);
}

// Mirrors a control point through the joint: (3,4) about (5,5) gives (7,6).
QPointF reflect(QPointF control, QPointF about) {
    return 2 * about - control;
}

} // namespace

// Blank data is valid and draws nothing; anything else must begin with a move.
bool parseSvgPath(QStringView data, PathSink& sink) {
    Reader in(data);
    in.skipSpace();
    if (in.atEnd())
        return true;
    if (in.peek() != u'M' && in.peek() != u'm')
        return false;

    QPointF current;
    QPointF start;
    // The second control point of the last cubic or the control of the last
    // quadratic, for the smooth commands that reflect it.
    QPointF lastCubic;
    QPointF lastQuad;
    // The upper-case letter of the command just carried out, which tells S and T whether there is
    // a control point to reflect.
    char previous = 0;
    char command = 0;

    // Each round handles one command with one set of arguments. When a number stands where a
    // letter could, the last command repeats, so "L1 1 2 2" draws two lines.
    while (true) {
        in.skipSeparator();
        if (in.atEnd())
            return true;
        const QChar c = in.peek();
        if (c.isLetter()) {
            // The range test comes before the cast, which could otherwise turn a wide letter into
            // a valid command: the low byte of U+014C is "L".
            if (c.unicode() > 127 || !std::strchr("MmLlHhVvCcSsQqTtAaZz", char(c.unicode())))
                return false;
            command = char(c.unicode());
            in.skip();
            if (command == 'Z' || command == 'z') {
                sink.close();
                // Drawing goes on from the subpath's start: after "M1 1 L5 5 z", "l2 0" ends at
                // (3,1). A number straight after the close is refused, as that command takes no
                // arguments.
                current = start;
                previous = 'Z';
                continue;
            }
        } else if (!in.atNumber() || command == 'Z' || command == 'z') {
            return false;
        }

        const bool relative = std::islower(command);
        // Absolute commands get a base of (0,0), so one sum serves both kinds.
        const QPointF base = relative ? current : QPointF();
        const char upper = char(std::toupper(command));
        switch (upper) {
        case 'M': {
            const auto p = in.point();
            if (!p)
                return false;
            if (!finite(base + *p))
                return false;
            current = start = base + *p;
            sink.moveTo(current);
            // Further pairs are implicit line-tos of the same kind.
            command = relative ? 'l' : 'L';
            break;
        }
        case 'L': {
            const auto p = in.point();
            if (!p)
                return false;
            if (!finite(base + *p))
                return false;
            current = base + *p;
            sink.lineTo(current);
            break;
        }
        case 'H': {
            const auto x = in.number();
            if (!x)
                return false;
            if (!std::isfinite(base.x() + *x))
                return false;
            // Only x changes; the current point keeps its y.
            current.setX(base.x() + *x);
            sink.lineTo(current);
            break;
        }
        case 'V': {
            const auto y = in.number();
            if (!y)
                return false;
            if (!std::isfinite(base.y() + *y))
                return false;
            current.setY(base.y() + *y);
            sink.lineTo(current);
            break;
        }
        case 'C': {
            // Each read depends on the one before, so the arguments are taken in order and a
            // missing one leaves p empty.
            const auto c1 = in.point();
            const auto c2 = c1 ? in.point() : std::nullopt;
            const auto p = c2 ? in.point() : std::nullopt;
            if (!p || !finite(base + *c1) || !finite(base + *c2) || !finite(base + *p))
                return false;
            lastCubic = base + *c2;
            current = base + *p;
            sink.cubicTo(base + *c1, lastCubic, current);
            break;
        }
        case 'S': {
            const auto c2 = in.point();
            const auto p = c2 ? in.point() : std::nullopt;
            if (!p)
                return false;
            // After anything but a cubic there is nothing to reflect, and the current point itself
            // is the first control.
            const QPointF c1 =
                previous == 'C' || previous == 'S' ? reflect(lastCubic, current) : current;
            if (!finite(c1) || !finite(base + *c2) || !finite(base + *p))
                return false;
            lastCubic = base + *c2;
            current = base + *p;
            sink.cubicTo(c1, lastCubic, current);
            break;
        }
        case 'Q': {
            const auto c = in.point();
            const auto p = c ? in.point() : std::nullopt;
            if (!p || !finite(base + *c) || !finite(base + *p))
                return false;
            lastQuad = base + *c;
            current = base + *p;
            sink.quadTo(lastQuad, current);
            break;
        }
        case 'T': {
            const auto p = in.point();
            if (!p)
                return false;
            const QPointF control =
                previous == 'Q' || previous == 'T' ? reflect(lastQuad, current) : current;
            if (!finite(control) || !finite(base + *p))
                return false;
            // The reflected control is stored, so a run of T commands carries the curve on from
            // one to the next.
            lastQuad = control;
            current = base + *p;
            sink.quadTo(lastQuad, current);
            break;
        }
        case 'A': {
            const auto rx = in.number();
            const auto ry = rx ? in.number() : std::nullopt;
            const auto angle = ry ? in.number() : std::nullopt;
            const auto large = angle ? in.flag() : std::nullopt;
            const auto sweep = large ? in.flag() : std::nullopt;
            const auto p = sweep ? in.point() : std::nullopt;
            if (!p)
                return false;
            // Only the end point is relative; the radii and the angle are taken as written.
            const QPointF to = base + *p;
            if (!finite(to))
                return false;
            arcTo(sink, current, *rx, *ry, *angle, *large, *sweep, to);
            current = to;
            break;
        }
        default:
            return false;
        }
        previous = upper;
    }
}

} // namespace zivazivu
