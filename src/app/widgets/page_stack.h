// The page stack (a StackView) that encloses an element: whether the page on
// screen can go back, and going back.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QQmlComponent;
class QQuickItem;

namespace zivazivu {

class PageStack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The nearest StackView above `item`, or null.
    static QObject* enclosing(QQuickItem* item);

    // True when the enclosing stack holds more than one page.
    Q_INVOKABLE static bool canPop(QQuickItem* item);
    // Pops the top page of the enclosing stack when it is not the last.
    Q_INVOKABLE static bool maybePop(QQuickItem* item);
    // Pushes `page` as a HostedPage (with an application bar showing `title`
    // unless `bare`) on the stack enclosing `item`; the returned page reports
    // `closed(result)` when it is closed, and gives the keyboard back to what
    // held it at the push. Null when no stack encloses `item`.
    Q_INVOKABLE static QQuickItem* pushHosted(QQuickItem* item, const QString& title,
                                              QQmlComponent* page, bool bare);
    // What a hosted screen asks before it is left (its `leaveQuestion`), or
    // empty when it can go at once.
    Q_INVOKABLE static QString leaveQuestion(QQuickItem* page);
};

} // namespace zivazivu
