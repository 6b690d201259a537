// The one way the running application changes whose record is shown: the
// person becomes active and the whole navigation is rebuilt from "/home",
// so every screen loads again for the new person.
#pragma once

#include "models/patient_profile.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class ActiveProfileState;

// The navigation happens only while `context` (the calling screen) lives.
// Never fails. A null state means the shared instance.
QCoro::Task<void> switchProfile(QPointer<QObject> context, PatientProfile person,
                                ActiveProfileState* state = nullptr);

// The switch for views: by the id of a person of the account.
class ProfileSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static ProfileSwitch* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE void switchProfile(QObject* context, qint64 personId);

private:
    ProfileSwitch() = default;
};

} // namespace zivazivu
