#include "features/shell/window_strip_backdrop.h"

#include <QJSEngine>

namespace zivazivu {

WindowStripBackdrop& WindowStripBackdrop::instance() {
    static auto* backdrop = new WindowStripBackdrop();
    return *backdrop;
}

WindowStripBackdrop* WindowStripBackdrop::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WindowStripBackdrop::setDark(const QRectF& dark) {
    if (dark == m_dark)
        return;
    m_dark = dark;
    Q_EMIT darkChanged();
}

} // namespace zivazivu

#include "moc_window_strip_backdrop.cpp"
