// The bar chart of an insight tile: bars 4 points apart standing on the
// bottom edge, the highlighted ones in the tone colour.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

// Nothing when no value is above 0; a value of 0 or below is a 3-point stub.
std::vector<QRectF> sunweaveBarsGeometry(const std::vector<double>& series, double width,
                                         double height);

class SunweaveBars : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList series MEMBER m_series NOTIFY changed)
    // Positions from 0; one beyond the series changes nothing.
    Q_PROPERTY(QVariantList highlight MEMBER m_highlight NOTIFY changed)
    Q_PROPERTY(QColor tone MEMBER m_tone NOTIFY changed)
    Q_PROPERTY(QColor barColor MEMBER m_barColor NOTIFY changed)

public:
    explicit SunweaveBars(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QVariantList m_series;
    QVariantList m_highlight;
    QColor m_tone{0xD9, 0x77, 0x06};
    QColor m_barColor{0xE5, 0xE5, 0xEA};
};

} // namespace zivazivu
