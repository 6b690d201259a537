// Where the measurement chart puts its points, grid, bubble and date labels
// on a canvas of a given size; the painter only draws what this places.
#pragma once

#include <QDateTime>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace zivazivu {

struct ChartPoint {
    QDateTime at;
    double value = 0;
};

class ChartScale {
public:
    ChartScale(const std::vector<ChartPoint>& points, std::optional<double> low,
               std::optional<double> high, double width, double height);

    double top() const { return top_; }
    double bottom() const { return bottom_; }
    double y(double value) const;
    double x(const QDateTime& at) const;
    QPointF at(const ChartPoint& point) const { return {x(point.at), y(point.value)}; }
    // The grid's values, bottom to top: B, B + R/2, T.
    std::vector<double> gridValues() const {
        return {bottom_, bottom_ + (top_ - bottom_) / 2, top_};
    }
    double plotLeft() const { return 40; }
    double plotRight() const { return width_ - 12; }

private:
    double top_ = 1;
    double bottom_ = 0;
    double width_;
    double height_;
    qint64 firstMs_ = 0;
    double spanMs_ = 1;
};

// The points that carry a date label: each of one or two, else the first,
// the middle (count ÷ 2 rounded down) and the last.
std::vector<int> dateLabelIndices(int count);

// The left edge of a text `width` wide centred on `centre`, held inside the
// plot; where the plot is narrower than the text it starts at the plot's
// left edge.
double clampedLeft(double centre, double width, double plotLeft, double plotRight);

// The value bubble above the last point, `text` being its text's size.
QRectF bubbleRect(QPointF last, QSizeF text, double plotLeft, double plotRight);

} // namespace zivazivu
