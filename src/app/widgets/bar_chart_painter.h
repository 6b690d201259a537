// The small bar chart of the health screens, 96 px high, with an optional
// dashed goal line.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

struct BarGeometry {
    std::vector<QRectF> bars;
    double radius = 0;
    double gap = 0;
    std::vector<int> labelled; // indexes of the bars that carry their label
    std::optional<double> goalY;
};

// `labelBand` is the height kept under the bars for their labels.
BarGeometry barChartGeometry(const std::vector<double>& values, double width, double height,
                             std::optional<double> goal, double labelBand = 14);

class BarChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Each point a map of label (text), value (number) and highlight (flag).
    Q_PROPERTY(QVariantList points MEMBER points_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(QColor labelColor MEMBER labelColor_ NOTIFY changed)
    // A goal of 0 or less draws no goal line.
    Q_PROPERTY(double goal MEMBER goal_ NOTIFY changed)
    Q_PROPERTY(QString goalLabel MEMBER goalLabel_ NOTIFY changed)

public:
    explicit BarChartPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QVariantList points_;
    QColor color_{0x25, 0x63, 0xEB};
    QColor labelColor_{0x9A, 0x9A, 0xA0};
    double goal_ = 0;
    QString goalLabel_;
};

} // namespace zivazivu
