// Qt 6.4 hands the keyboard focus to the window's content when a popup that
// held it closes, so that the next Tab starts again at the top of the window.
// Placed once in a window, this gives the focus back to the item that held
// it when the popup took it, while that item is still there to take it.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class PopupFocusReturn : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PopupFocusReturn(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void onFocusMoved();

    QPointer<QQuickWindow> m_watched;
    QMetaObject::Connection m_watch;
    // The focused item outside every popup, and whether the focus is in a
    // popup now.
    QPointer<QQuickItem> m_outside;
    bool m_inPopup = false;
};

} // namespace zivazivu
