#include "mobile/pending_add_receiver.h"

#include "mobile/page_slot.h"
#include "mobile/pending_add.h"

namespace zivazivu {

PendingAddReceiver::PendingAddReceiver(QObject* parent)
    : QObject(parent) {
    connect(&PendingAdd::instance(), &PendingAdd::offered, this, &PendingAddReceiver::tryTake);
}

void PendingAddReceiver::componentComplete() {
    tryTake();
}

void PendingAddReceiver::tryTake() {
    // A page built in the background is not on screen: the request waits
    // until the shell shows it.
    if (m_key.isEmpty() || !PageSlot::isOnScreenPage(this))
        return;
    const QVariant arguments = PendingAdd::instance().arguments();
    if (PendingAdd::instance().take(m_key))
        Q_EMIT received(arguments);
}

} // namespace zivazivu

#include "moc_pending_add_receiver.cpp"
