// Asks for the condition form from places that cannot show it: the shell's
// quick add asks, the host above the shell opens the form and reports what
// it saved and when it closed.
#pragma once

#include <QObject>
#include <QVariant>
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

    // The form of a new condition. Gives the request's number, which
    // `request` holds until the next one: the form is modal, so what it
    // saves is the latest request's.
    Q_INVOKABLE int requestNew();
    int request() const { return m_request; }
    // The form stored the condition (a ConditionEntry), then closed.
    Q_INVOKABLE void reportSaved(const QVariant& entry);
    Q_INVOKABLE void reportClosed();
    // A saved ongoing pregnancy opens in the pregnancy companion rather
    // than in the condition's detail.
    Q_INVOKABLE static bool opensPregnancy(const QVariant& entry);

Q_SIGNALS:
    void newRequested();
    void saved(const QVariant& entry);
    void closed();

private:
    ConditionFormRequests() = default;

    int m_request = 0;
};

} // namespace zivazivu
