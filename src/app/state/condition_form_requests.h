// Asks for the condition form from places that cannot show it: the shell's
// quick add asks, the host above the shell opens the form.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class ConditionFormRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ConditionFormRequests& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static ConditionFormRequests* create(QQmlEngine*, QJSEngine*);

    // The form of a new condition.
    Q_INVOKABLE void requestNew();

Q_SIGNALS:
    void newRequested();

private:
    ConditionFormRequests() = default;
};

} // namespace zivazivu
