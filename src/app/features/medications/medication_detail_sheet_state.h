// One medication's sheet: its box and facts, and changing its schedule,
// purpose and colours, ending or reactivating it, or deleting it. Each
// action runs alone; the sheet closes once one succeeded.
#pragma once

#include "features/medications/schedule_draft_model.h"
#include "models/medication_entry.h"
#include "models/patient_profile.h"

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <vector>

namespace zivazivu {

class MedicationsScreenState;

class MedicationDetailSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)
    Q_PROPERTY(zivazivu::ScheduleDraftModel* draft READ draft CONSTANT)
    Q_PROPERTY(QVariantMap palette READ palette NOTIFY changed)
    Q_PROPERTY(int swatchIndex READ swatchIndex NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    using Update = std::function<QCoro::Task<MedicationEntry>(qint64, boost::json::object)>;
    using Remove = std::function<QCoro::Task<void>(qint64)>;

    explicit MedicationDetailSheetState(QObject* parent = nullptr);

    // Texts of the box, facts and chips.
    QVariantMap view() const;
    ScheduleDraftModel* draft() { return &m_draft; }
    QVariantMap palette() const;
    int swatchIndex() const;
    bool dirty() const { return m_draft.draft().isDirty(m_medication); }
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }

    void setActions(Update update, Remove remove);
    void start(MedicationEntry medication, std::vector<PatientProfile> people);

    Q_INVOKABLE void openFor(zivazivu::MedicationsScreenState* screen, qint64 medicationId);
    Q_INVOKABLE void save();
    // Ends a current medication, reactivates an ended one.
    Q_INVOKABLE void toggleStatus();
    // After the user confirmed.
    Q_INVOKABLE void remove();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    // The medication changed on the server; the screen reloads.
    void done();

private:
    enum class Action { Save, Status, Delete };
    QCoro::Task<void> run(Action action, quint64 opening);

    Update m_update;
    Remove m_remove;
    ScheduleDraftModel m_draft;
    MedicationEntry m_medication;
    std::vector<PatientProfile> m_people;
    bool m_busy = false;
    QString m_error;
    quint64 m_opening = 0;
};

} // namespace zivazivu
