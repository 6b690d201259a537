// The window's close, minimise and maximise buttons, drawn by the host in the
// strip along the top of a window without the window manager's title bar, on
// the sides and in the order the desktop gives (window_button_layout.h).
#pragma once

#include "appearance.h"
#include "window_button_layout.h"

#include <QQuickPaintedItem>

namespace zivazivu::host {

class WindowButtonItem : public QQuickPaintedItem {
    Q_OBJECT
public:
    static constexpr qreal kSize = 24;

    explicit WindowButtonItem(WindowButton kind, QQuickItem* parent = nullptr);

    WindowButton kind() const { return m_kind; }
    // What a click does: closes, minimises, or maximises and restores.
    void trigger();

    // Light over the page's dark backdrop (WindowStripBackdrop), else the
    // window's appearance.
    QColor glyphColour() const;

    void paint(QPainter* painter) override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Appearance appearance() const;
    // Repaints on the window's changes of appearance and state.
    void followWindow(QQuickWindow* window);

    WindowButton m_kind;
    bool m_hovered = false;
    bool m_pressed = false;
    QMetaObject::Connection m_appearanceConnection;
    QMetaObject::Connection m_stateConnection;
};

// Spans the width of its parent and keeps each side's buttons in a row at
// that side's edge, mirrored in neither direction: the desktop's sides are
// meant.
class WindowButtonStrip : public QQuickItem {
    Q_OBJECT
public:
    static constexpr qreal kMargin = 10;
    static constexpr qreal kSpacing = 8;

    WindowButtonStrip(const WindowButtonLayout& layout, QQuickItem& parent);

    QList<WindowButtonItem*> buttons() const;
    // How far from the left and the right edge the buttons reach; 0 for a
    // side without any.
    qreal leftExtent() const { return extentOf(m_left.size()); }
    qreal rightExtent() const { return extentOf(m_right.size()); }

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    static qreal extentOf(qsizetype count) {
        return count == 0 ? 0 : kMargin + count * WindowButtonItem::kSize + (count - 1) * kSpacing;
    }
    void layOut();

    QList<WindowButtonItem*> m_left;
    QList<WindowButtonItem*> m_right;
};

} // namespace zivazivu::host
