/*
 * Postpones the closing of one window through an event filter. eventFilter() swallows a close
 * while writes are pending and arms a deadline; the write count reaching zero or the deadline,
 * whichever is first, leads to closeNow(), which closes the window again with m_lettingGo set so
 * that the filter lets it through.
 */
#include "pages/window_close_guard.h"

#include "core/clock.h"
#include "core/network/pending_writes.h"

#include <QEvent>
#include <QJSEngine>
#include <QQuickWindow>

namespace zivazivu {

WindowCloseGuard::WindowCloseGuard() {
    connect(&PendingWrites::instance(), &PendingWrites::countChanged, this, [this] {
        if (m_waiting && PendingWrites::instance().count() == 0)
            closeNow();
    });
}

WindowCloseGuard::~WindowCloseGuard() = default;

WindowCloseGuard& WindowCloseGuard::instance() {
    static auto* guard = new WindowCloseGuard();
    return *guard;
}

WindowCloseGuard* WindowCloseGuard::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the singleton and delete it, although instance() still
    // hands it out.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WindowCloseGuard::guard(QQuickWindow& window) {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = &window;
    m_lettingGo = false;
    // closeNow() acts on m_window, so a deadline left from the former window would close the new
    // one.
    m_deadline.reset();
    if (m_waiting) {
        m_waiting = false;
        Q_EMIT waitingChanged();
    }
    window.installEventFilter(this);
}

bool WindowCloseGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close || watched != m_window || m_lettingGo || m_waiting ||
        PendingWrites::instance().count() == 0)
        return QObject::eventFilter(watched, event);
    event->ignore();
    m_waiting = true;
    m_deadline = Clock::instance().callAfter(kLongestWait, [this] { closeNow(); });
    Q_EMIT waitingChanged();
    return true;
}

void WindowCloseGuard::closeNow() {
    m_deadline.reset();
    // Must be set before close(), which sends a Close event straight back through eventFilter().
    m_lettingGo = true;
    if (m_window)
        m_window->close();
}

} // namespace zivazivu

#include "moc_window_close_guard.cpp"
