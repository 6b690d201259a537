#include "state/wellbeing_requests.h"

#include <QJSEngine>

namespace zivazivu {

WellbeingRequests& WellbeingRequests::instance() {
    static auto* shared = new WellbeingRequests();
    return *shared;
}

WellbeingRequests* WellbeingRequests::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void WellbeingRequests::open(const QRectF& origin) {
    Q_EMIT openRequested(origin);
}

void WellbeingRequests::reportSaved() {
    Q_EMIT saved();
}

} // namespace zivazivu

#include "moc_wellbeing_requests.cpp"
