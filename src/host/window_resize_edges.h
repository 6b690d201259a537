// The edges and corners of a window without the window manager's frame: a
// press there hands the resize to the window manager, and the pointer shows
// which way the window will grow. Only a thin band along the border takes
// events; everything inside it reaches the content.
#pragma once

#include <QQuickItem>

namespace zivazivu::host {

class WindowResizeEdges : public QQuickItem {
    Q_OBJECT
public:
    static constexpr qreal kBand = 5;
    // Corners answer along this length of each side.
    static constexpr qreal kCorner = 14;

    explicit WindowResizeEdges(QQuickItem* parent = nullptr);

    bool contains(const QPointF& point) const override;
    // The edges a point lies on; none inside the band, or on a maximised or
    // full-screen window, which does not resize.
    Qt::Edges edgesAt(const QPointF& point) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
};

} // namespace zivazivu::host
