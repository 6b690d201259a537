// The line chart of an insight tile: the series left to right within a
// 5-point margin, a green reference band behind it, the last point marked
// in the tone colour.
#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <vector>

namespace zivazivu {

struct SunweaveLineGeometry {
    std::vector<QPointF> points;
    std::optional<QRectF> band;
    std::vector<double> dashedYs; // the upper reference first
};

// Only an upper reference puts the lower one at 0; an empty series draws nothing.
SunweaveLineGeometry sunweaveLineGeometry(const std::vector<double>& series,
                                          std::optional<double> low, std::optional<double> high,
                                          double width, double height);

class SunweaveLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList series MEMBER m_series NOTIFY changed)
    // A reference given as anything but a number counts as none.
    Q_PROPERTY(QVariant low MEMBER m_low NOTIFY changed)
    Q_PROPERTY(QVariant high MEMBER m_high NOTIFY changed)
    Q_PROPERTY(QColor tone MEMBER m_tone NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY changed)

public:
    explicit SunweaveLine(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QVariantList m_series;
    QVariant m_low;
    QVariant m_high;
    QColor m_tone{0xD9, 0x77, 0x06};
    QColor m_lineColor{0x9A, 0x9A, 0xA0};
};

} // namespace zivazivu
