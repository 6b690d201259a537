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

BarGeometry barChartGeometry(const std::vector<double>& values, double width, double height,
                             std::optional<double> goal);

class BarChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Each point a map of label (text), value (number) and highlight (flag).
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY changed)
    // A goal of 0 or less draws no goal line.
    Q_PROPERTY(double goal READ goal WRITE setGoal NOTIFY changed)
    Q_PROPERTY(QString goalLabel READ goalLabel WRITE setGoalLabel NOTIFY changed)

public:
    explicit BarChartPainter(QQuickItem* parent = nullptr);

    QVariantList points() const { return points_; }
    void setPoints(const QVariantList& points);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor labelColor() const { return labelColor_; }
    void setLabelColor(const QColor& color);
    double goal() const { return goal_; }
    void setGoal(double goal);
    QString goalLabel() const { return goalLabel_; }
    void setGoalLabel(const QString& label);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void touch();

    QVariantList points_;
    QColor color_{0x25, 0x63, 0xEB};
    QColor labelColor_{0x9A, 0x9A, 0xA0};
    double goal_ = 0;
    QString goalLabel_;
};

} // namespace zivazivu
