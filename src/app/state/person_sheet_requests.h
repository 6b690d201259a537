// Asks for a person's sheets from places that cannot show them: the shell's
// person menu asks, the family gate above the shell opens the sheet.
#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class PersonSheetRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static PersonSheetRequests& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static PersonSheetRequests* create(QQmlEngine*, QJSEngine*);

    // The look sheet (photo, colour, birth date, sex) of the person.
    Q_INVOKABLE void requestLook(int personId);
    // The share sheet of the person: its code and QR code, or its sharing.
    Q_INVOKABLE void requestShare(int personId);

Q_SIGNALS:
    void lookRequested(int personId);
    void shareRequested(int personId);

private:
    PersonSheetRequests() = default;
};

} // namespace zivazivu
