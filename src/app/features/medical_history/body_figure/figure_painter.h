// Paints one view of the body figure in its box: the outline filled and
// stroked, the regions tinted inside it, the selected one at full strength.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class FigurePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool back MEMBER back_ NOTIFY changed)
    // Region name → tint strength, meant in 0…1.
    Q_PROPERTY(QVariantMap intensities MEMBER intensities_ NOTIFY changed)
    // A region name, or empty for none.
    Q_PROPERTY(QString selected MEMBER selected_ NOTIFY changed)
    Q_PROPERTY(bool dark MEMBER dark_ NOTIFY changed)
    Q_PROPERTY(QColor textColor MEMBER textColor_ NOTIFY changed)
    // What a screen reader hears: the selected region in the interface's
    // language, else what the figure is for.
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)

public:
    explicit FigurePainter(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    QString accessibleName() const;

    // The region name a tap at `point` (item units) passes on: empty outside
    // every region and on the region already selected.
    Q_INVOKABLE QString tapAt(QPointF point) const;
    // The region `step` places after the selected one (or from the start),
    // going round the view's regions: the arrow keys' choice.
    Q_INVOKABLE QString stepFrom(int step) const;

signals:
    void changed();

private:
    bool back_ = false;
    QVariantMap intensities_;
    QString selected_;
    bool dark_ = false;
    QColor textColor_{Qt::black};
};

} // namespace zivazivu
