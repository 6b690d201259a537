/*
 * Relays sheet requests as signals of one shared object and keeps none: a request made while
 * nobody is connected is lost.
 */
#include "state/person_sheet_requests.h"

#include <QJSEngine>

namespace zivazivu {

PersonSheetRequests& PersonSheetRequests::instance() {
    static auto* shared = new PersonSheetRequests();
    return *shared;
}

PersonSheetRequests* PersonSheetRequests::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would delete the shared object with itself.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void PersonSheetRequests::requestLook(int personId) {
    Q_EMIT lookRequested(personId);
}

void PersonSheetRequests::requestShare(int personId) {
    Q_EMIT shareRequested(personId);
}

} // namespace zivazivu

#include "moc_person_sheet_requests.cpp"
