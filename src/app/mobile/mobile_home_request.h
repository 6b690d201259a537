// Asked for by a screen that wants the home page while no shell is around.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class MobileHomeRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static MobileHomeRequest& instance();
    static MobileHomeRequest* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE void request() { Q_EMIT requested(); }

Q_SIGNALS:
    void requested();

private:
    MobileHomeRequest() = default;
};

} // namespace zivazivu
