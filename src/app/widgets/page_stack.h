// The page stack (a StackView) that encloses an element: whether the page on
// screen can go back, and going back.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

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
};

} // namespace zivazivu
