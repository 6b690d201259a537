// A rounded box filled with an even linear gradient of any number of colours,
// by default from its top-left to its bottom-right corner. The end points are
// fractions of the box.
#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class GradientFill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY changed)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(double startX MEMBER startX_ NOTIFY changed)
    Q_PROPERTY(double startY MEMBER startY_ NOTIFY changed)
    Q_PROPERTY(double endX MEMBER endX_ NOTIFY changed)
    Q_PROPERTY(double endY MEMBER endY_ NOTIFY changed)

public:
    explicit GradientFill(QQuickItem* parent = nullptr);

    QList<QColor> colors() const { return colors_; }
    void setColors(const QList<QColor>& colors);
    double radius() const { return radius_; }
    void setRadius(double radius);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QList<QColor> colors_;
    double radius_ = 0;
    double startX_ = 0;
    double startY_ = 0;
    double endX_ = 1;
    double endY_ = 1;
};

} // namespace zivazivu
