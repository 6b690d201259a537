/*
 * Relays requests for a new event and the editor's reports as signals, and numbers the requests.
 */
#include "state/event_editor_requests.h"

#include <QJSEngine>

namespace zivazivu {

EventEditorRequests& EventEditorRequests::instance() {
    static auto* shared = new EventEditorRequests();
    return *shared;
}

EventEditorRequests* EventEditorRequests::create(QQmlEngine*, QJSEngine*) {
    // The object is shared by the whole process, so no engine may own it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

int EventEditorRequests::requestNew(const QVariantList& conditionIds) {
    ++m_request;
    Q_EMIT newRequested(conditionIds);
    // Directly connected listeners have already run when the caller gets the number.
    return m_request;
}

void EventEditorRequests::reportSaved(const QVariant& event) {
    Q_EMIT saved(event);
}

void EventEditorRequests::reportClosed() {
    Q_EMIT closed();
}

} // namespace zivazivu

#include "moc_event_editor_requests.cpp"
