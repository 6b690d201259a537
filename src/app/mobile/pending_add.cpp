/*
 * Keeps at most one key with its arguments in a single process-wide object: set stores it, offer
 * marks it and signals, and take or leavePage clears it.
 */
#include "mobile/pending_add.h"

#include <QJSEngine>

namespace zivazivu {

PendingAdd& PendingAdd::instance() {
    static auto* pending = new PendingAdd();
    return *pending;
}

PendingAdd* PendingAdd::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void PendingAdd::set(const QString& key, const QVariant& arguments) {
    m_key = key;
    m_arguments = arguments;
    m_offered = false;
}

bool PendingAdd::take(const QString& key) {
    if (m_key != key)
        return false;
    reset();
    return true;
}

void PendingAdd::leavePage() {
    // A key set after the last offer is still unmarked, so it survives the page change it was set
    // for.
    if (m_offered)
        reset();
}

void PendingAdd::offer() {
    if (!m_key)
        return;
    m_offered = true;
    Q_EMIT offered();
}

void PendingAdd::reset() {
    m_key.reset();
    m_arguments.clear();
    m_offered = false;
}

} // namespace zivazivu

#include "moc_pending_add.cpp"
