/*
 * Passes open requests and change notices on as signals of one shared object; nothing is queued
 * for listeners that connect later.
 */
#include "state/pregnancy_requests.h"

#include <QJSEngine>

namespace zivazivu {

PregnancyRequests& PregnancyRequests::instance() {
    static auto* shared = new PregnancyRequests();
    return *shared;
}

PregnancyRequests* PregnancyRequests::create(QQmlEngine*, QJSEngine*) {
    // Keeps the QML engine from deleting the shared object.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void PregnancyRequests::openPregnancy(const QVariant& entry, bool asCard) {
    Q_EMIT openRequested(entry, asCard);
}

void PregnancyRequests::notifyChanged() {
    Q_EMIT pregnancyChanged();
}

} // namespace zivazivu

#include "moc_pregnancy_requests.cpp"
