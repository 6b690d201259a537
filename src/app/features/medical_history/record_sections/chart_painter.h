// The measurement chart: the normal band, a three-line grid, the line and
// its dots, the latest value in a bubble and dates along the bottom.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class ChartPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Oldest first, each a map of at (date-time) and value (number).
    Q_PROPERTY(QVariantList points MEMBER points_ NOTIFY changed)
    Q_PROPERTY(QString unit MEMBER unit_ NOTIFY changed)
    // Band bounds; undefined for none.
    Q_PROPERTY(QVariant low MEMBER low_ NOTIFY changed)
    Q_PROPERTY(QVariant high MEMBER high_ NOTIFY changed)
    Q_PROPERTY(bool dark MEMBER dark_ NOTIFY changed)
    Q_PROPERTY(QColor surfaceColor MEMBER surface_ NOTIFY changed)
    Q_PROPERTY(QColor textColor MEMBER text_ NOTIFY changed)
    Q_PROPERTY(QColor tertiaryColor MEMBER tertiary_ NOTIFY changed)
    Q_PROPERTY(QColor hairlineColor MEMBER hairline_ NOTIFY changed)
    Q_PROPERTY(QColor inverseColor MEMBER inverse_ NOTIFY changed)
    Q_PROPERTY(QColor inverseTextColor MEMBER onInverse_ NOTIFY changed)

public:
    explicit ChartPainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QVariantList points_;
    QString unit_;
    QVariant low_;
    QVariant high_;
    bool dark_ = false;
    QColor surface_{Qt::white};
    QColor text_{Qt::black};
    QColor tertiary_{Qt::gray};
    QColor hairline_{Qt::lightGray};
    QColor inverse_{Qt::black};
    QColor onInverse_{Qt::white};
};

} // namespace zivazivu
