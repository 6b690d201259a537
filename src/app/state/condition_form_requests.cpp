/*
 * Carries requests for the condition form, and the form's reports, between parts of the interface
 * as signals, keeping only the latest request's number.
 */
#include "state/condition_form_requests.h"

#include "models/condition_entry.h"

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

int ConditionFormRequests::requestNew() {
    ++m_request;
    // The number is raised first, so a listener that reads request() here already gets the new
    // one.
    Q_EMIT newRequested();
    return m_request;
}

void ConditionFormRequests::reportSaved(const QVariant& entry) {
    Q_EMIT saved(entry);
}

void ConditionFormRequests::reportClosed() {
    Q_EMIT closed();
}

bool ConditionFormRequests::opensPregnancy(const QVariant& entry) {
    // A value of another type is no pregnancy; converting it would only give a default entry.
    if (!entry.canConvert<ConditionEntry>())
        return false;
    const ConditionEntry condition = entry.value<ConditionEntry>();
    return condition.isPregnancy() && condition.isActive;
}

} // namespace zivazivu

#include "moc_condition_form_requests.cpp"
