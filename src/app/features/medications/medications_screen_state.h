// The medications screen: one person of the account at a time (chosen here,
// apart from the active profile), their boxes, today's doses and the ended
// treatments. Each load is for the person shown when it started; one that
// ends after another person was chosen is dropped.
#pragma once

#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"
#include "models/patient_profile.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class AddPersonSheetState;

class MedicationsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList people READ people NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QVariantList current READ current NOTIFY changed)
    Q_PROPERTY(QVariantList ended READ ended NOTIFY changed)
    Q_PROPERTY(QVariantList scheduled READ scheduled NOTIFY changed)
    Q_PROPERTY(QVariantList unscheduled READ unscheduled NOTIFY changed)
    Q_PROPERTY(QString dayTitle READ dayTitle NOTIFY changed)
    Q_PROPERTY(QString dayState READ dayState NOTIFY changed)
    Q_PROPERTY(QString summaryState READ summaryState NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool allTaken READ allTaken NOTIFY changed)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY changed)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // Doses are marked one at a time, and only on a list read without error.
    Q_PROPERTY(bool dosesOpen READ dosesOpen NOTIFY changed)
    // Today's intakes could not be read: the lists show, the doses wait for a
    // reload, and the day's state says why.
    Q_PROPERTY(bool intakesFailed READ intakesFailed NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The dose chip that had the keyboard's focus when it was activated; the
    // chips are made anew with each change and it takes the focus back.
    Q_PROPERTY(QString focusedDose MEMBER m_focusedDose NOTIFY focusedDoseChanged)
public:
    using AfterDose = std::function<void(const QString& medicationName)>;

    explicit MedicationsScreenState(QObject* parent = nullptr);

    QVariantList people() const;
    bool loaded() const { return m_medications.has_value(); }
    QVariantList current() const;
    QVariantList ended() const;
    QVariantList scheduled() const;
    QVariantList unscheduled() const;
    QString dayTitle() const;
    QString dayState() const;
    QString summaryState() const;
    double progress() const;
    bool allTaken() const;
    QString emptyMessage() const;
    int tab() const { return m_tab; }
    void setTab(int tab);
    QString error() const { return m_error; }
    bool busy() const { return m_busy; }
    bool dosesOpen() const { return !m_busy && m_error.isEmpty() && loaded() && !m_intakesFailed; }
    bool intakesFailed() const { return m_intakesFailed; }
    bool loading() const { return m_pending > 0; }

    std::optional<qint64> profileId() const { return m_profileId; }
    const std::vector<MedicationIntakeEntry>& intakes() const { return m_intakes; }
    const std::vector<PatientProfile>& profiles() const { return m_people; }
    // The shown medication with the id, none when it is not listed.
    std::optional<MedicationEntry> medication(qint64 id) const;
    // Told of each dose marked; the streak by default.
    void setAfterDose(AfterDose afterDose) { m_afterDose = std::move(afterDose); }

    Q_INVOKABLE void load();
    // Another screen asked for the add menu: it opens once the first load
    // has ended, at once when it already has.
    Q_INVOKABLE void requestAddMenu();
    Q_INVOKABLE void toggleDose(qint64 medicationId, int doseNumber);
    Q_INVOKABLE void selectProfile(qint64 id);
    // The person the add-person sheet created becomes the one shown.
    Q_INVOKABLE void adopt(zivazivu::AddPersonSheetState* sheet);

Q_SIGNALS:
    void changed();
    void addMenuRequested();
    void focusedDoseChanged();

private:
    QCoro::Task<void> run(std::optional<qint64> person);
    QCoro::Task<void> runToggle(MedicationEntry medication, int doseNumber);
    void show(qint64 person);

    std::vector<PatientProfile> m_people;
    std::optional<qint64> m_profileId;
    std::optional<std::vector<MedicationEntry>> m_medications;
    std::vector<MedicationIntakeEntry> m_intakes;
    bool m_intakesFailed = false;
    int m_tab = 0;
    QString m_error;
    bool m_busy = false;
    int m_pending = 0;
    bool m_firstLoadEnded = false;
    bool m_menuAfterLoad = false;
    AfterDose m_afterDose;
    QString m_focusedDose;
};

} // namespace zivazivu
