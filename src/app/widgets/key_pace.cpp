/*
 * Times key presses through an event filter that sits on the application only while watching is
 * on. A key press moves the latest time into the previous one, so strayKey() measures the gap
 * before the press being handled. A pointer press leaves the times alone and clears the key flag.
 */
#include "widgets/key_pace.h"

#include "core/clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace zivazivu {

KeyPace::KeyPace(QObject* parent)
    : QObject(parent) {}

KeyPace::~KeyPace() {
    setWatching(false);
}

void KeyPace::setWatching(bool watching) {
    if (watching == m_watching)
        return;
    m_watching = watching;
    QCoreApplication* app = QCoreApplication::instance();
    if (watching) {
        m_byKey = false;
        // With an interval of 400 ms, a first key 150 ms after this moment is stray, one after 600
        // ms is not.
        m_latest = Clock::instance().now();
        m_previous = m_latest;
        if (app)
            app->installEventFilter(this);
    } else if (app) {
        app->removeEventFilter(this);
    }
    Q_EMIT watchingChanged();
}

bool KeyPace::strayKey() const {
    if (!m_watching || !m_byKey)
        return false;
    const int interval = QGuiApplication::styleHints()->keyboardInputInterval();
    return m_previous.msecsTo(m_latest) < interval;
}

bool KeyPace::eventFilter(QObject* watched, QEvent* event) {
    // Each input reaches its window before its items: the window's copy is
    // the one counted.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        m_byKey = true;
        m_previous = m_latest;
        m_latest = Clock::instance().now();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        m_byKey = false;
        break;
    default:
        break;
    }
    return false;
}

} // namespace zivazivu

#include "moc_key_pace.cpp"
