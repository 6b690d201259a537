// One row's piece of the timeline's rail: a ring with the line coming in
// from the row above and going on to the row below.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class TimelineRailPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool first MEMBER first_ NOTIFY changed)
    Q_PROPERTY(bool last MEMBER last_ NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY changed)
    Q_PROPERTY(QColor dotColor MEMBER dotColor_ NOTIFY changed)

public:
    explicit TimelineRailPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    bool first_ = false;
    bool last_ = false;
    QColor lineColor_{Qt::lightGray};
    QColor dotColor_{Qt::blue};
};

} // namespace zivazivu
