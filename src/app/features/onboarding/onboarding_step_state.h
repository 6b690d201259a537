// What the saving steps share: one save at a time, a failure logged and
// shown as the step's error, `done` after a save while the step is shown.
#pragma once

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class OnboardingStepState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    using Work = std::function<QCoro::Task<void>()>;
    // Writes fields of the personal profile.
    using SaveProfile = std::function<QCoro::Task<void>(boost::json::object)>;

    bool saving() const { return m_saving; }
    QString error() const { return m_error; }

Q_SIGNALS:
    void changed();
    void done();

protected:
    // failureLog starts the log line of a failed save ("NameStep: salvarea a
    // eșuat: "); the failure follows.
    OnboardingStepState(const char* failureLog, QObject* parent);

    void setError(const QString& error);
    // Runs the work unless a save runs; true once it succeeded and the step
    // is still there. The saving flag stays set then: the flow moves on.
    QCoro::Task<bool> save(Work work);
    // save() of profile fields.
    QCoro::Task<bool> saveFields(SaveProfile saveProfile, boost::json::object fields);
    // `done` once the saving answered true, if the step is still there.
    QCoro::Task<void> reportWhenSaved(QCoro::Task<bool> saving);

private:
    const char* m_failureLog;
    bool m_saving = false;
    QString m_error;
};

} // namespace zivazivu
