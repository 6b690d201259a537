// In-shell navigation: the shell places a DesktopNavigation around its pages;
// any element below it switches the shell's page through the attached
// `DesktopNavigation.navigateToRoute(route)` without knowing the shell.
// Outside every shell the route is pushed by name on the root navigator.
#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class DesktopNavigation;

class DesktopNavigationAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit DesktopNavigationAttached(QObject* owner);

    // Whether a shell is above the element now.
    Q_INVOKABLE bool available() const;
    Q_INVOKABLE void navigateToRoute(const QString& route) const;
    // The vertical scroll offset of the page the element belongs to.
    Q_INVOKABLE void reportScroll(double offset) const;

private:
    QObject* m_owner;
};

class DesktopNavigation : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(zivazivu::DesktopNavigationAttached)
public:
    using QQuickItem::QQuickItem;

    // The nearest provider above `from` (an item, or an object inside one).
    static DesktopNavigation* maybeOf(const QObject* from);
    static void navigateToRoute(const QObject* from, const QString& route);

    static DesktopNavigationAttached* qmlAttachedProperties(QObject* owner);

Q_SIGNALS:
    // The provider's callback: the shell turns the route into its page.
    void navigationRequested(const QString& route);
    void scrollReported(double offset);
};

} // namespace zivazivu
