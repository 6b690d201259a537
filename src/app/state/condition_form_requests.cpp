#include "state/condition_form_requests.h"

#include <QJSEngine>

namespace zivazivu {

ConditionFormRequests& ConditionFormRequests::instance() {
    static auto* shared = new ConditionFormRequests();
    return *shared;
}

ConditionFormRequests* ConditionFormRequests::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void ConditionFormRequests::requestNew() {
    Q_EMIT newRequested();
}

} // namespace zivazivu

#include "moc_condition_form_requests.cpp"
