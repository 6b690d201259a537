/*
 * Holds one dark rectangle in a single object shared by QML and C++, and signals only when a newly
 * set area differs.
 */
#include "features/shell/window_strip_backdrop.h"

#include <QJSEngine>

namespace zivazivu {

WindowStripBackdrop& WindowStripBackdrop::instance() {
    static auto* backdrop = new WindowStripBackdrop();
    return *backdrop;
}

WindowStripBackdrop* WindowStripBackdrop::create(QQmlEngine*, QJSEngine*) {
    // Keeps the engine from deleting an object the host still reads.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WindowStripBackdrop::setDarkArea(const QRectF& area) {
    if (area == m_darkArea)
        return;
    m_darkArea = area;
    Q_EMIT darkAreaChanged();
}

} // namespace zivazivu

#include "moc_window_strip_backdrop.cpp"
