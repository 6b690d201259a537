// The soft shadow of a rounded box, drawn behind it. The item is the box
// grown by `margin` on every side (anchors.margins: -margin), room for the
// blur and the offset.
#pragma once

#include "widgets/shadow_pictures.h"

#include <QColor>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class BoxShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
    // The blur radius as the design gives it; the normal blur's sigma is
    // blur × 0.57735 + 0.5.
    Q_PROPERTY(double blur MEMBER blur_ NOTIFY changed)
    Q_PROPERTY(double offsetX MEMBER offsetX_ NOTIFY changed)
    Q_PROPERTY(double offsetY MEMBER offsetY_ NOTIFY changed)
    Q_PROPERTY(double margin READ margin NOTIFY changed)
    // The box is opaque: the shadow under it, inset by its radius, is left
    // out, so that a large card's shadow costs only its rim.
    Q_PROPERTY(bool hollow MEMBER hollow_ NOTIFY changed)

public:
    explicit BoxShadow(QQuickItem* parent = nullptr);

    double margin() const;
    ShadowShape shape() const;

signals:
    void changed();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    double sigma() const { return blur_ * 0.57735 + 0.5; }
    bool shows() const;
    ShadowPatches patches() const;
    ShadowLook look(const ShadowPatches& patches) const;
    // Asks for the picture as soon as the look is known, so that the
    // frame finds it painted.
    void prepare();

    QColor color_{Qt::transparent};
    double radius_ = 0;
    double blur_ = 0;
    double offsetX_ = 0;
    double offsetY_ = 0;
    bool hollow_ = false;
};

} // namespace zivazivu
