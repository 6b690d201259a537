// The two small charts of the vitals dashboard: dots over the hours of one
// day, and one rounded column per day. Both repaint from their points.
#pragma once

#include "features/vitals/vitals_chart_geometry.h"

#include <QColor>
#include <QDateTime>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Each point a map of "time", "low", "avg" and "high".
QVariantList pointViews(const std::vector<BandPoint>& points);
std::vector<BandPoint> pointsOf(const QVariantList& views);

class VitalsChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList points MEMBER points_ NOTIFY changed)
    Q_PROPERTY(QDateTime from MEMBER from_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(QColor gridColor MEMBER gridColor_ NOTIFY changed)
    Q_PROPERTY(double minSpan MEMBER minSpan_ NOTIFY changed)
    Q_PROPERTY(int digits MEMBER digits_ NOTIFY changed)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily_ NOTIFY changed)

public:
    explicit VitalsChartPainter(QQuickItem* parent = nullptr);

signals:
    void changed();

protected:
    double plotHeight() const { return height() - 16; }
    void drawGrid(QPainter& painter, const ValueScale& scale) const;
    void drawLabel(QPainter& painter, const QString& text, double centreX, bool bold) const;

    QVariantList points_;
    QDateTime from_;
    QColor color_{0xE5, 0x48, 0x4D};
    QColor gridColor_{0x9A, 0x9A, 0xA0};
    double minSpan_ = 10;
    int digits_ = 0;
    QString fontFamily_ = QStringLiteral("Inter");
};

class DotsChartPainter : public zivazivu::VitalsChartPainter {
    Q_OBJECT
    QML_ELEMENT

public:
    using VitalsChartPainter::VitalsChartPainter;
    void paint(QPainter* painter) override;
};

class DayColumnsChartPainter : public zivazivu::VitalsChartPainter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int days MEMBER days_ NOTIFY changed)

public:
    using VitalsChartPainter::VitalsChartPainter;
    void paint(QPainter* painter) override;

private:
    int days_ = 7;
};

} // namespace zivazivu
