// Asks for the wellbeing overlay from places that cannot show it: the quick
// add and the wellbeing card ask, the family gate above the shell opens it.
#pragma once

#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class WellbeingRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static WellbeingRequests& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static WellbeingRequests* create(QQmlEngine*, QJSEngine*);

    // The overlay grows from `origin` (window coordinates); an empty
    // rectangle makes it grow from the centre.
    Q_INVOKABLE void open(const QRectF& origin = {});
    // The overlay stored a note.
    Q_INVOKABLE void reportSaved();

Q_SIGNALS:
    void openRequested(const QRectF& origin);
    void saved();

private:
    WellbeingRequests() = default;
};

} // namespace zivazivu
