/*
 * Opens and closes one gate for looping decorations from two conditions: a shown window and recent
 * input. An application-wide event filter notes input and window changes, while a scheduled check
 * decides when rest begins. Both lead to update(), the one place that works out the state and
 * signals a change.
 */
#include "widgets/loop_gate.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace zivazivu {
namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

bool changesShowing(QEvent::Type type) {
    return type == QEvent::Show || type == QEvent::Hide || type == QEvent::Expose ||
           type == QEvent::WindowStateChange;
}

bool anyWindowShown() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // A minimised window still counts as visible, so its state is tested too.
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWindow* window) {
        return window->isVisible() && window->visibility() != QWindow::Minimized;
    });
}

} // namespace

LoopGate::LoopGate(std::chrono::milliseconds restAfter)
    : m_restAfter(restAfter) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        // The process-wide gate outlives the application; its timer must not.
        connect(app, &QObject::destroyed, this, [this] { m_restCheck.reset(); });
    }
    armRest();
    // The gate starts out as open, so this closes it when no window is shown yet.
    update();
}

LoopGate::~LoopGate() = default;

LoopGate& LoopGate::instance() {
    static LoopGate gate;
    return gate;
}

bool LoopGate::eventFilter(QObject* watched, QEvent* event) {
    // Each input reaches its window first, then its items: the window's copy
    // is enough.
    if (!watched->isWindowType())
        return false;
    if (isInput(event->type())) {
        // While awake, input only sets this flag for the pending check to read; at rest no check
        // is pending, so a new one is armed.
        m_inputSinceCheck = true;
        if (m_resting) {
            m_resting = false;
            armRest();
            update();
        }
    } else if (changesShowing(event->type())) {
        // Qt sends these once the window holds its new state.
        update();
    }
    return false;
}

void LoopGate::armRest() {
    m_inputSinceCheck = false;
    m_restCheck = Clock::instance().callAfter(m_restAfter, [this] { onRestDue(); });
}

void LoopGate::onRestDue() {
    // With 15 s, input at 1 s makes the check at 15 s arm another, and rest begins at 30 s.
    if (m_inputSinceCheck) {
        armRest();
        return;
    }
    m_restCheck.reset();
    m_resting = true;
    update();
}

void LoopGate::update() {
    const bool open = !m_resting && anyWindowShown();
    if (open == m_open)
        return;
    m_open = open;
    Q_EMIT openChanged();
}

} // namespace zivazivu

#include "moc_loop_gate.cpp"
