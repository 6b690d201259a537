/*
 * Keeps one process-wide object for C++ and QML, so a request from either reaches the same
 * listeners.
 */
#include "mobile/mobile_home_request.h"

#include <QJSEngine>

namespace zivazivu {

MobileHomeRequest& MobileHomeRequest::instance() {
    static auto* request = new MobileHomeRequest();
    return *request;
}

MobileHomeRequest* MobileHomeRequest::create(QQmlEngine*, QJSEngine*) {
    // Otherwise the QML engine would take ownership and could delete an object that instance still
    // returns.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

} // namespace zivazivu

#include "moc_mobile_home_request.cpp"
