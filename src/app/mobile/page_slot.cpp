#include "mobile/page_slot.h"

#include "mobile/item_ancestry.h"

namespace zivazivu {

void PageSlot::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
}

bool PageSlot::isOnScreenPage(const QObject* element) {
    const PageSlot* slot = nearestAncestor<PageSlot>(element);
    return !slot || slot->active();
}

} // namespace zivazivu

#include "moc_page_slot.cpp"
