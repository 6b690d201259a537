// Tells when an item may have moved in its window: it or one of its
// ancestors moved or changed size (a scroll moves a list's content, a resize
// of the window its root), or it went to another parent. What stands beside
// the item, a popup opened from it, places itself again, or goes when the
// item is no longer in view.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

namespace zivazivu {

class PlaceWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
public:
    explicit PlaceWatch(QObject* parent = nullptr);
    ~PlaceWatch() override;

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);

    // Whether some of the item lies inside its window and inside every
    // ancestor that clips it.
    Q_INVOKABLE bool inView() const;

Q_SIGNALS:
    void itemChanged();
    void moved();

private:
    void watch();
    void forget();

    QPointer<QQuickItem> m_item;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace zivazivu
