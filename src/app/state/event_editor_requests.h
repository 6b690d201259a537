// Asks for the calendar's event editor from places that cannot show it: the
// shell's quick add and the home page ask, the host above the shell opens
// the editor and reports what it saved.
#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class EventEditorRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static EventEditorRequests& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static EventEditorRequests* create(QQmlEngine*, QJSEngine*);

    // The editor of a new event, without a preset day, linked to the
    // conditions given. Gives the request's number, which `request` holds
    // until the next one: the editor is modal, so what it saves is the
    // latest request's.
    Q_INVOKABLE int requestNew(const QVariantList& conditionIds = {});
    int request() const { return m_request; }
    // The editor stored the event (a CalendarScheduledEvent); it closed.
    Q_INVOKABLE void reportSaved(const QVariant& event);
    Q_INVOKABLE void reportClosed();

Q_SIGNALS:
    void newRequested(const QVariantList& conditionIds);
    void saved(const QVariant& event);
    void closed();

private:
    EventEditorRequests() = default;

    int m_request = 0;
};

} // namespace zivazivu
