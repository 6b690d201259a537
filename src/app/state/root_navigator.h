// The root navigator's route changes, asked for by the entry screens and the
// session guard; the application root carries them out on its page stack.
// A session the servers refused (SessionRefusal) is signed out from here,
// and the session guard then returns the user to the login route.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class RootNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static RootNavigator& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static RootNavigator* create(QQmlEngine*, QJSEngine*);

    // The route on top is replaced by `route`.
    Q_INVOKABLE void replace(const QString& route);
    // `route` is pushed and every route below it removed.
    Q_INVOKABLE void resetTo(const QString& route);
    Q_INVOKABLE void push(const QString& route);
    // Back to the route below the top one ("/home" when there is none).
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void replaceRequested(const QString& route);
    void resetRequested(const QString& route);
    void pushRequested(const QString& route);
    void popRequested();

private:
    RootNavigator();
};

} // namespace zivazivu
