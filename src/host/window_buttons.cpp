/*
 * Draws the window's buttons and acts on their clicks. WindowButtonStrip creates one
 * WindowButtonItem for each entry of the layout and places them anew whenever its geometry
 * changes. An item paints itself from its hover and press flags and from an appearance taken from
 * the dark area behind the strip or else from the window, and it turns a press and release inside
 * its bounds into trigger(). Changes from outside, in the dark area, the appearance or the window
 * state, only schedule a repaint, and paint() reads the current values again.
 */
#include "window_buttons.h"

#include "main_window.h"
#include "window_drag_area.h"

#include "features/shell/window_strip_backdrop.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zivazivu::host {
namespace {

struct ButtonColours {
    QColor glyph;
    QColor hover;
};

// As the desktop's own title bar buttons look over the backdrop's tint.
ButtonColours coloursFor(Appearance appearance, WindowButton kind, bool pressed) {
    const bool dark = appearance == Appearance::Dark;
    if (kind == WindowButton::Close)
        return {dark ? QColor(0xE8, 0xE8, 0xEA) : QColor(0x3A, 0x3A, 0x3C),
                pressed ? QColor(0xC4, 0x2B, 0x1C) : QColor(0xE0, 0x4B, 0x3A)};
    // Alpha out of 255: 0x28 is 40, a tint of about 16% under the pointer, and 0x48 is 72, about
    // 28% while pressed.
    const int alpha = pressed ? 0x48 : 0x28;
    return {dark ? QColor(0xE8, 0xE8, 0xEA) : QColor(0x3A, 0x3A, 0x3C),
            dark ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha)};
}

} // namespace

WindowButtonItem::WindowButtonItem(WindowButton kind, QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_kind(kind) {
    setSize(QSizeF(kSize, kSize));
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    connect(&WindowStripBackdrop::instance(), &WindowStripBackdrop::darkAreaChanged, this,
            [this] { update(); });
    // Made inside a shown window, the button gets no scene change of its own:
    // the base class's constructor sends it before this class's override.
    followWindow(window());
}

QColor WindowButtonItem::glyphColour() const {
    return coloursFor(appearance(), m_kind, m_pressed).glyph;
}

Appearance WindowButtonItem::appearance() const {
    // Compared in scene coordinates. A dark area that overlaps only part of the button is enough
    // to give it the light glyph, whatever the window's appearance.
    if (WindowStripBackdrop::instance().darkArea().intersects(mapRectToScene(boundingRect())))
        return Appearance::Dark;
    const auto* w = qobject_cast<const MainWindow*>(window());
    return w ? w->effectiveAppearance() : systemAppearance();
}

void WindowButtonItem::trigger() {
    QQuickWindow* w = window();
    if (!w)
        return;
    switch (m_kind) {
    case WindowButton::Close:
        w->close();
        break;
    case WindowButton::Minimise:
        w->showMinimized();
        break;
    case WindowButton::Maximise:
        toggleMaximised(*w);
        break;
    }
}

void WindowButtonItem::paint(QPainter* painter) {
    const auto* w = qobject_cast<const MainWindow*>(window());
    const ButtonColours colours = coloursFor(appearance(), m_kind, m_pressed);
    const bool shaded = m_hovered || m_pressed;
    painter->setRenderHint(QPainter::Antialiasing);
    if (shaded) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(colours.hover);
        painter->drawEllipse(boundingRect());
    }
    // On the red disc of a hovered or pressed Close the cross turns white in either appearance.
    QPen pen(shaded && m_kind == WindowButton::Close ? QColor(Qt::white) : colours.glyph, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The item is 24 wide and high, so the centre is (12, 12), and with r at 4.5 the glyphs keep
    // within 7.5 to 16.5.
    const QPointF c = boundingRect().center();
    const qreal r = 4.5;
    switch (m_kind) {
    case WindowButton::Close:
        painter->drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        painter->drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        break;
    case WindowButton::Minimise:
        painter->drawLine(c + QPointF(-r, 0), c + QPointF(r, 0));
        break;
    case WindowButton::Maximise:
        if (w && (w->windowStates() & Qt::WindowMaximized)) {
            // Restore: two overlapping squares.
            painter->drawRect(QRectF(c + QPointF(-r, -r + 2), QSizeF(2 * r - 2, 2 * r - 2)));
            // The back square is drawn only where the front one leaves it visible: the front
            // covers (7.5, 9.5) to (14.5, 16.5), and this path runs from (9.5, 9.5) up, across to
            // (16.5, 7.5), down and back in to (14.5, 14.5).
            QPainterPath back;
            back.moveTo(c + QPointF(-r + 2, -r + 2));
            back.lineTo(c + QPointF(-r + 2, -r));
            back.lineTo(c + QPointF(r, -r));
            back.lineTo(c + QPointF(r, r - 2));
            back.lineTo(c + QPointF(r - 2, r - 2));
            painter->drawPath(back);
        } else {
            painter->drawRect(QRectF(c - QPointF(r, r), QSizeF(2 * r, 2 * r)));
        }
        break;
    }
}

void WindowButtonItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange)
        followWindow(data.window);
}

void WindowButtonItem::followWindow(QQuickWindow* window) {
    // The old connections go first, so a button that changes windows does not listen to both. With
    // no window, or one that is not a MainWindow, nothing is connected in their place.
    disconnect(m_appearanceConnection);
    disconnect(m_stateConnection);
    if (auto* w = qobject_cast<MainWindow*>(window)) {
        m_appearanceConnection =
            connect(w, &MainWindow::effectiveAppearanceChanged, this, [this] { update(); });
        m_stateConnection = connect(w, &QWindow::windowStateChanged, this, [this] { update(); });
    }
}

void WindowButtonItem::hoverEnterEvent(QHoverEvent*) {
    m_hovered = true;
    update();
}

void WindowButtonItem::hoverLeaveEvent(QHoverEvent*) {
    m_hovered = false;
    // Leaving drops the press as well, so a release that follows does not count as a click.
    m_pressed = false;
    update();
}

void WindowButtonItem::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    update();
    event->accept();
}

void WindowButtonItem::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = m_pressed && contains(event->position());
    m_pressed = false;
    update();
    event->accept();
    // Comes last, when the item is back at rest, since the action can close the window.
    if (clicked)
        trigger();
}

WindowButtonStrip::WindowButtonStrip(const WindowButtonLayout& layout, QQuickItem& parent)
    : QQuickItem(&parent) {
    setParentItem(&parent);
    setAcceptedMouseButtons(Qt::NoButton);
    for (WindowButton kind : layout.left)
        m_left.append(new WindowButtonItem(kind, this));
    for (WindowButton kind : layout.right)
        m_right.append(new WindowButtonItem(kind, this));
    setHeight(WindowDragArea::kHeight);
    setWidth(parent.width());
    connect(&parent, &QQuickItem::widthChanged, this,
            [this, &parent] { setWidth(parent.width()); });
    layOut();
}

QList<WindowButtonItem*> WindowButtonStrip::buttons() const {
    return m_left + m_right;
}

void WindowButtonStrip::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    layOut();
}

void WindowButtonStrip::layOut() {
    // With a strip 32 high and buttons of 24, y is 4; three buttons on the left stand at x 10, 42
    // and 74.
    const qreal y = (height() - WindowButtonItem::kSize) / 2;
    qreal x = kMargin;
    for (WindowButtonItem* button : std::as_const(m_left)) {
        button->setPosition(QPointF(x, y));
        x += WindowButtonItem::kSize + kSpacing;
    }
    x = width() - kMargin - WindowButtonItem::kSize;
    // The right row is filled from the edge inwards, so the list is walked backwards to keep its
    // reading order: in a strip 800 wide the last button stands at 766 and the one before it at
    // 734.
    for (auto it = m_right.crbegin(); it != m_right.crend(); ++it) {
        (*it)->setPosition(QPointF(x, y));
        x -= WindowButtonItem::kSize + kSpacing;
    }
}

} // namespace zivazivu::host

#include "moc_window_buttons.cpp"
