#include "mobile/page_slot.h"

#include "mobile/item_ancestry.h"

namespace zivazivu {

void PageSlot::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
}

void PageSlot::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged)
        pauseAnimations(!value.boolValue);
}

// Only whole animations can be paused, not the parts of a group.
void PageSlot::pauseAnimations(bool pause) {
    if (!pause) {
        for (const QPointer<QObject>& animation : std::as_const(m_paused)) {
            if (animation)
                animation->setProperty("paused", false);
        }
        m_paused.clear();
        return;
    }
    for (QObject* object : findChildren<QObject*>()) {
        if (!object->inherits("QQuickAbstractAnimation") ||
            (object->parent() && object->parent()->inherits("QQuickAbstractAnimation")))
            continue;
        if (object->property("running").toBool() && !object->property("paused").toBool()) {
            object->setProperty("paused", true);
            m_paused.append(object);
        }
    }
}

bool PageSlot::isOnScreenPage(const QObject* element) {
    const PageSlot* slot = nearestAncestor<PageSlot>(element);
    return !slot || slot->active();
}

} // namespace zivazivu

#include "moc_page_slot.cpp"
