// The home side's one-time notice that another account joined a person:
// one seen flag per person and other account in the preferences, written
// before the notice shows so that it never shows twice.
#pragma once

#include "models/patient_profile.h"

#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class ActiveProfileState;
class PreferencesStore;

namespace SharedPersonNotice {

// "family.shared_seen." + person id + "." + the other account's user id.
QString key(const PatientProfile& person);
// Never fails.
void markSeen(const PatientProfile& person, PreferencesStore* store = nullptr);
// The first own shared person not yet seen, marked seen now; or none.
std::optional<PatientProfile> takeNext(const ActiveProfileState& state,
                                       PreferencesStore* store = nullptr);

} // namespace SharedPersonNotice

class SharedPersonNoticeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SharedPersonNoticeState(QObject* parent = nullptr);

    // Shows at most one notice; every failure is ignored.
    Q_INVOKABLE void maybeShow();

Q_SIGNALS:
    // `person` as the family views draw it, with the notice's texts.
    void show(const QVariantMap& person, const QString& title, const QString& body);
};

} // namespace zivazivu
