/*
 * Pauses the running animations below a slot while it is invisible and resumes just those when it
 * shows again. Visibility drives this through itemChange; the active flag is separate, announced
 * by its signal and read by isOnScreenPage. m_paused joins the two halves: hiding fills it,
 * showing empties it.
 */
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

namespace {

// A group's parts and the animations of a behaviour or a transition belong
// to their owner, which refuses to have them paused from outside.
bool ownedByAnother(const QObject* animation) {
    const QObject* owner = animation->parent();
    return owner && (owner->inherits("QQuickAbstractAnimation") ||
                     owner->inherits("QQuickBehavior") || owner->inherits("QQuickTransition"));
}

} // namespace

void PageSlot::pauseAnimations(bool pause) {
    if (!pause) {
        for (const QPointer<QObject>& animation : std::as_const(m_paused)) {
            // An animation may have been destroyed while the page was hidden; its QPointer is then
            // null.
            if (animation)
                animation->setProperty("paused", false);
        }
        m_paused.clear();
        return;
    }
    for (QObject* object : findChildren<QObject*>()) {
        if (!object->inherits("QQuickAbstractAnimation") || ownedByAnother(object))
            continue;
        // One already paused by the page itself is not recorded, so showing the slot leaves it
        // paused.
        if (object->property("running").toBool() && !object->property("paused").toBool()) {
            object->setProperty("paused", true);
            m_paused.append(object);
        }
    }
}

bool PageSlot::isOnScreenPage(const QObject* element) {
    const PageSlot* slot = nearestAncestor<PageSlot>(element);
    // An element outside every slot counts as on screen.
    return !slot || slot->active();
}

} // namespace zivazivu

#include "moc_page_slot.cpp"
