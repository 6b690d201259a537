/*
 * Draws the two vitals charts and converts their points to and from the maps that QML carries.
 * Each paint turns the maps back into points, builds one value scale for the whole chart and uses
 * it for both the grid and the marks, so they agree. Labels along the bottom are drawn before the
 * check for data, so an empty chart keeps its time axis.
 */
#include "features/vitals/vitals_chart_painter.h"

#include "features/vitals/vitals_chart_geometry.h"
#include "l10n/locale_format.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantMap>

#include <algorithm>
#include <map>

namespace zivazivu {

namespace {

// Replaces the colour's alpha and does not multiply it, so an already translucent colour takes
// exactly the given opacity.
QColor faded(QColor color, double opacity) {
    color.setAlphaF(float(opacity));
    return color;
}

QFont chartFont(const QString& family, int pixels, QFont::Weight weight = QFont::Normal) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// The same number serves as minimum and maximum of decimals, so 62 with one digit keeps its
// trailing zero and the labels of a chart stay alike.
QString fixed(double value, int digits) {
    return LocaleFormat::current().number(value, digits, digits);
}

} // namespace

QVariantList pointViews(const std::vector<BandPoint>& points) {
    QVariantList views;
    for (const BandPoint& point : points)
        views.append(QVariantMap{{QStringLiteral("time"), point.time},
                                 {QStringLiteral("low"), point.low},
                                 {QStringLiteral("avg"), point.avg},
                                 {QStringLiteral("high"), point.high}});
    return views;
}

// Times are turned to local time because columns are chosen by calendar date. A key absent from a
// map reads as an invalid time or as 0, without an error. The keys must match those written by
// pointViews.
std::vector<BandPoint> pointsOf(const QVariantList& views) {
    std::vector<BandPoint> points;
    for (const QVariant& view : views) {
        const QVariantMap map = view.toMap();
        points.push_back({map.value(QStringLiteral("time")).toDateTime().toLocalTime(),
                          map.value(QStringLiteral("low")).toDouble(),
                          map.value(QStringLiteral("avg")).toDouble(),
                          map.value(QStringLiteral("high")).toDouble()});
    }
    return points;
}

VitalsChartPainter::VitalsChartPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // The properties share this one signal, also `days` of the subclass, so a changed value of any
    // of them schedules a repaint. update() only marks the item, and several changes before the
    // next frame are painted once.
    connect(this, &VitalsChartPainter::changed, this, [this] { update(); });
}

void VitalsChartPainter::drawGrid(QPainter& painter, const ValueScale& scale) const {
    const double h = plotHeight();
    painter.setFont(chartFont(fontFamily_, 9));
    for (const GridLine& line : gridLines(scale)) {
        // The fraction counts from the bottom while y grows downwards. The result equals
        // scale.y(line.value, h), so the lines fit the plotted values.
        const double y = h - line.fraction * h;
        painter.setPen(QPen(faded(gridColor_, 0.22), 0.6));
        // The line stops 22 short of the right edge, where dotX also ends, and leaves that strip
        // to the number centred on it.
        painter.drawLine(QPointF(0, y), QPointF(width() - 22, y));
        painter.setPen(gridColor_);
        // AlignAbsolute keeps the number at the right edge even when the layout runs right to
        // left.
        painter.drawText(QRectF(0, y - 8, width(), 16),
                         Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter,
                         fixed(line.value, digits_));
    }
}

void VitalsChartPainter::drawLabel(QPainter& painter, const QString& text, double centreX,
                                   bool bold) const {
    const QFont font = chartFont(fontFamily_, 9, bold ? QFont::Bold : QFont::Normal);
    painter.setFont(font);
    painter.setPen(gridColor_);
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    // Centres the text on centreX but keeps it inside the item, so the first and last labels shift
    // inwards. The inner max keeps the upper bound from falling below 0 when the text is wider
    // than the item, which std::clamp does not allow.
    const double left =
        std::clamp(centreX - textWidth / 2, 0.0, std::max(0.0, width() - textWidth));
    painter.drawText(QRectF(left, plotHeight() + 5, textWidth + 1, 12),
                     Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop, text);
}

// Paints in layers: axis labels, grid, lines, then range bars and dots, and last the ring and
// value of the latest point. Later layers cover earlier ones, so the order matters.
void DotsChartPainter::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QDateTime dayStart = from_.toLocalTime().date().startOfDay();
    for (int hours = 0; hours <= 24; hours += 6)
        drawLabel(*painter, QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0')),
                  dotX(dayStart.addSecs(hours * 3600), from_, width()), false);
    const std::vector<BandPoint> points = pointsOf(points_);
    // valueScale needs at least one point, and the strokes below are then non-empty as well.
    if (points.empty())
        return;
    const ValueScale scale = valueScale(points, minSpan_);
    drawGrid(*painter, scale);
    const double h = plotHeight();
    // Gives the position of any value of a point, so the low, average and high of one point share
    // the same x.
    const auto at = [&](const BandPoint& point, double value) {
        return QPointF(dotX(point.time, from_, width()), scale.y(value, h));
    };
    const std::vector<std::vector<BandPoint>> strokes = dotStrokes(points);
    QPen line(color_, 1.8);
    line.setJoinStyle(Qt::RoundJoin);
    painter->setPen(line);
    painter->setBrush(Qt::NoBrush);
    // Lines join the averages within a stroke and leave longer gaps open. A stroke of one point
    // draws no line and shows just its dot.
    for (const std::vector<BandPoint>& stroke : strokes) {
        QPainterPath path(at(stroke.front(), stroke.front().avg));
        for (std::size_t i = 1; i < stroke.size(); ++i)
            path.lineTo(at(stroke[i], stroke[i].avg));
        painter->drawPath(path);
    }
    for (const std::vector<BandPoint>& stroke : strokes) {
        for (const BandPoint& point : stroke) {
            // Only a real range gets a bar; a single reading, with low equal to high, is a plain
            // dot.
            if (point.high - point.low > 0.01) {
                QPen bar(faded(color_, 0.35), 5);
                bar.setCapStyle(Qt::RoundCap);
                painter->setPen(bar);
                painter->drawLine(at(point, point.low), at(point, point.high));
            }
            painter->setPen(Qt::NoPen);
            painter->setBrush(color_);
            painter->drawEllipse(at(point, point.avg), 4, 4);
        }
    }
    // dotStrokes sorted the points, so the end of the last stroke is the newest one whatever order
    // they came in.
    const BandPoint& latest = strokes.back().back();
    const QPointF centre = at(latest, latest.avg);
    // Without clearing the brush, the ring would be filled and cover the dot beneath it.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(gridColor_, 1.5));
    painter->drawEllipse(centre, 5.5, 5.5);
    const QFont font = chartFont(fontFamily_, 10, QFont::DemiBold);
    const QString text = fixed(latest.avg, digits_);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text);
    const double left =
        std::clamp(centre.x() - textWidth / 2, 0.0, std::max(0.0, width() - textWidth));
    // The value sits above the dot unless that would leave the item: a centre at y 30 puts it at
    // 12, while one at y 12 would give −6 and so moves it below, to 21.
    const double top = centre.y() - 18 >= 0 ? centre.y() - 18 : centre.y() + 9;
    painter->setFont(font);
    painter->drawText(QRectF(left, top, textWidth + 1, metrics.height()),
                      Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop, text);
}

// Groups the points by calendar day, then draws per day a rounded column from the lowest low to
// the highest high with a dot at the mean. Days without points keep their label and their empty
// place.
void DayColumnsChartPainter::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    // At least one day, since the slot width divides by this count.
    const int days = std::max(days_, 1);
    const double gap = days < 11 ? 8 : 3;
    // Takes 24 off for the grid numbers and shares the rest. With 7 days in a width of 212, (212 −
    // 24 − 48) / 7 = 20, so the centres lie at 10, 38 … 178.
    const double slot = (width() - 24 - (days - 1) * gap) / days;
    const QDate first = from_.toLocalTime().date();
    const LocaleFormat format = LocaleFormat::current();
    for (const int i : labelledColumns(days)) {
        const QDate day = first.addDays(i);
        // Up to a week shows short weekday names without their full stop; longer periods have
        // narrower slots and show the day of the month.
        const QString text = days > 7 ? QString::number(day.day())
                                      : format.date(day, QStringLiteral("E")).remove(u'.');
        drawLabel(*painter, text, i * (slot + gap) + slot / 2, i == days - 1);
    }
    const std::vector<BandPoint> points = pointsOf(points_);
    std::map<int, std::vector<BandPoint>> columns;
    for (const BandPoint& point : points) {
        if (const std::optional<int> column = columnOf(point.time, from_, days))
            columns[*column].push_back(point);
    }
    // Also covers an empty point list, so valueScale below has a point to read. Points outside the
    // days get no column but still count in the scale.
    if (columns.empty())
        return;
    const ValueScale scale = valueScale(points, minSpan_);
    drawGrid(*painter, scale);
    const double h = plotHeight();
    const double b = std::min(slot, 14.0);
    const double r = b / 2;
    // The dot stays within the column: a slot of 20 gives b 14, r 7 and a dot of 3.5, while a slot
    // of 6.3 gives r 3.15 and a dot of 1.65.
    const double dot = std::min(r - 1.5, 3.5);
    for (const auto& [i, inColumn] : columns) {
        double lo = inColumn.front().low;
        double hi = inColumn.front().high;
        double sum = 0;
        for (const BandPoint& point : inColumn) {
            lo = std::min(lo, point.low);
            hi = std::max(hi, point.high);
            sum += point.avg;
        }
        // A plain mean of the points' averages, each weighing the same however wide its range.
        const double mean = sum / double(inColumn.size());
        const double x = i * (slot + gap) + slot / 2;
        const double bottom = scale.y(lo, h);
        // A column is at least as tall as it is wide, so a day with a single value shows as a
        // circle. With bottom 50, b 14 and a computed top of 48, the top moves up to 36.
        const double top = std::min(scale.y(hi, h), bottom - b);
        painter->setPen(Qt::NoPen);
        // The last day of the period stands out by a stronger colour, as its label does by bold
        // type.
        painter->setBrush(faded(color_, i == days - 1 ? 0.95 : 0.5));
        painter->drawRoundedRect(QRectF(x - r, top, 2 * r, bottom - top), r, r);
        painter->setBrush(gridColor_);
        painter->drawEllipse(QPointF(x, scale.y(mean, h)), dot, dot);
    }
}

} // namespace zivazivu

#include "moc_vitals_chart_painter.cpp"
