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

int WellbeingRequests::open(const QRectF& origin) {
    return open(origin, {});
}

int WellbeingRequests::open(const QRectF& origin, std::vector<MoodEntry> today) {
    m_today = std::move(today);
    ++m_request;
    Q_EMIT openRequested(origin);
    return m_request;
}

void WellbeingRequests::reportSaved(const MoodEntry& entry) {
    Q_EMIT saved(entry);
}

} // namespace zivazivu

#include "moc_wellbeing_requests.cpp"
