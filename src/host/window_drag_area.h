// The band along the top of a window without the window manager's title bar:
// dragging it moves the window and a double-click maximises or restores it.
// It lies below the application's content, so that only presses no control
// of the content takes reach it.
#pragma once

#include <QQuickItem>

namespace zivazivu::host {

class WindowDragArea : public QQuickItem {
    Q_OBJECT
public:
    static constexpr qreal kHeight = 32;

    explicit WindowDragArea(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The window manager takes the move only once the pointer moves, so that a
    // second click of a double-click still reaches this band.
    bool m_pressed = false;
};

// Maximises a window that is not, restores one that is.
void toggleMaximised(QWindow& window);

} // namespace zivazivu::host
