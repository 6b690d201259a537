// The small line chart of a series: a smooth step curve over a fading area,
// drawn in up to `progress` of its length.
#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// The line through `values` in a width × height box, keeping `stroke` from
// the top and bottom edges; empty with fewer than two values.
QPainterPath sparklinePath(const QList<double>& values, double width, double height, double stroke);

class SparklinePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values MEMBER values_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(double strokeWidth MEMBER strokeWidth_ NOTIFY changed)
    Q_PROPERTY(double progress MEMBER progress_ NOTIFY changed)

public:
    explicit SparklinePainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QList<double> values_;
    QColor color_{Qt::black};
    double strokeWidth_ = 2.2;
    double progress_ = 1;
};

} // namespace zivazivu
