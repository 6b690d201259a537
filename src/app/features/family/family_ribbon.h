// One of the family backdrop's two colour ribbons, blurred, with its white
// highlight along the upper left. It is painted once for the backdrop's size
// and look, `margin` beyond the backdrop on every side; the backdrop moves
// it by its parallax offset, so a pointer move paints nothing anew. The
// picture is painted on a pool thread as soon as its size and look are
// known, while the rest of the screen is made, and kept in the cache folder
// for the next start (KeptRibbons). It is painted at half the item's size
// and given to the frame as a texture that the frame scales: blurred, it
// loses nothing, and a frame neither clears nor copies a picture the size
// of the window.
#pragma once

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include <atomic>
#include <memory>
#include <optional>

namespace zivazivu {

class FamilyRibbon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // 0 the front ribbon, which follows the offset; 1 the back one, which
    // moves against it.
    Q_PROPERTY(int ribbon MEMBER m_ribbon NOTIFY looksChanged)
    // Spread left to right, each at `alpha`.
    Q_PROPERTY(QList<QColor> colors MEMBER m_colors NOTIFY looksChanged)
    Q_PROPERTY(double alpha MEMBER m_alpha NOTIFY looksChanged)
    // The highlight's white, by its alpha.
    Q_PROPERTY(double shine MEMBER m_shine NOTIFY looksChanged)
    Q_PROPERTY(double margin MEMBER m_margin NOTIFY looksChanged)

public:
    explicit FamilyRibbon(QQuickItem* parent = nullptr);

    // The ribbon's middle line on a canvas of `canvas`, at the offset 0.
    static QPainterPath path(int ribbon, QSizeF canvas);
    static double strokeWidth(int ribbon, double canvasWidth);
    // How far the ribbon stands from its place for the backdrop's offset.
    Q_INVOKABLE static QPointF shift(int ribbon, double offsetX, double offsetY);

Q_SIGNALS:
    void looksChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    struct Looks {
        int ribbon;
        QList<QColor> colors;
        double alpha;
        double shine;
        double margin;
        QSizeF size;

        bool operator==(const Looks&) const = default;
    };

    Looks looks() const;
    static QImage picture(const Looks& looks);
    // The bytes that tell one look and size from another.
    static QByteArray describe(const Looks& looks);
    // Read back from an earlier start, else painted.
    static QImage keptOrPainted(const Looks& looks);
    // Starts the picture of the item's look, unless it has one.
    void prepare();
    void paintOnPool(Looks looks);

    QFuture<QImage> m_picture;
    std::optional<Looks> m_pictured;
    // Counts the pictures asked for; shared with the pool's threads.
    std::shared_ptr<std::atomic<int>> m_turn = std::make_shared<std::atomic<int>>(0);
    int m_pictureTurn = 0;
    // Touched by updatePaintNode() alone, on the thread that renders.
    int m_shownTurn = 0;
    bool m_keepNext = true;
    int m_ribbon = 0;
    QList<QColor> m_colors;
    double m_alpha = 1;
    double m_shine = 0;
    double m_margin = 0;
};

} // namespace zivazivu
