// The place of one kept-alive page of the shell; `active` while its page is
// the one on screen. Requests meant for the page on arrival ask it. While
// the slot is off stage the page's running animations are paused.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class PageSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    using QQuickItem::QQuickItem;

    bool active() const { return m_active; }
    void setActive(bool active);

    // An element outside every slot counts as on screen.
    static bool isOnScreenPage(const QObject* element);

Q_SIGNALS:
    void activeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void pauseAnimations(bool pause);

    bool m_active = false;
    QList<QPointer<QObject>> m_paused;
};

} // namespace zivazivu
