#include "state/event_editor_requests.h"

#include <QJSEngine>

namespace zivazivu {

EventEditorRequests& EventEditorRequests::instance() {
    static auto* shared = new EventEditorRequests();
    return *shared;
}

EventEditorRequests* EventEditorRequests::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void EventEditorRequests::requestNew() {
    Q_EMIT newRequested();
}

} // namespace zivazivu

#include "moc_event_editor_requests.cpp"
