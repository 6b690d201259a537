/*
 * Counts running writes through Hold objects: making one adds 1, destroying it takes 1 away, and
 * either change emits countChanged.
 */
#include "core/network/pending_writes.h"

namespace zivazivu {

PendingWrites& PendingWrites::instance() {
    // Never deleted, so a Hold that ends late still finds it.
    static auto* writes = new PendingWrites();
    return *writes;
}

bool PendingWrites::writes(const QByteArray& method) {
    return method != "GET" && method != "HEAD" && method != "OPTIONS";
}

void PendingWrites::add(int by) {
    m_count += by;
    Q_EMIT countChanged();
}

PendingWrites::Hold::Hold() {
    instance().add(1);
}

PendingWrites::Hold::~Hold() {
    instance().add(-1);
}

} // namespace zivazivu

#include "moc_pending_writes.cpp"
