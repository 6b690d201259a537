// Asks for the calendar's event editor from places that cannot show it: the
// shell's quick add asks, the host above the shell opens the editor.
#pragma once

#include <QObject>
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

    // The editor of a new event, without a preset day.
    Q_INVOKABLE void requestNew();

Q_SIGNALS:
    void newRequested();

private:
    EventEditorRequests() = default;
};

} // namespace zivazivu
