// Typing in a medicine box: name, strength, form, kind, purpose, whose it
// is, linked conditions, an optional schedule and the box's colours, with a
// live box; saving creates it once per tap and closes with it.
#pragma once

#include "features/medications/schedule_draft_model.h"
#include "models/medication_entry.h"
#include "models/patient_profile.h"
#include "services/failure_message.h"
#include "services/history_api.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class MedicationsScreenState;

class MedicationAddSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString strength READ strength WRITE setStrength NOTIFY changed)
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY changed)
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(QVariantList kinds READ kinds CONSTANT)
    Q_PROPERTY(QVariantList people READ people NOTIFY changed)
    Q_PROPERTY(QVariantList conditionIds READ conditionIds NOTIFY changed)
    Q_PROPERTY(zivazivu::ScheduleDraftModel* draft READ draft CONSTANT)
    Q_PROPERTY(QString boxName READ boxName NOTIFY changed)
    Q_PROPERTY(QVariantMap palette READ palette NOTIFY changed)
    Q_PROPERTY(int swatchIndex READ swatchIndex NOTIFY changed)
    // Said under the strength while it is below or at 0; empty otherwise.
    Q_PROPERTY(QString strengthError READ strengthError NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    // A failed save's message: under the name where the server refused it as
    // too long, else at the end of the form.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
public:
    using Create = std::function<QCoro::Task<MedicationEntry>(MedicationInput)>;

    explicit MedicationAddSheetState(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& text);
    QString strength() const { return m_strength; }
    void setStrength(const QString& text);
    QString form() const { return m_form; }
    void setForm(const QString& text);
    QString kind() const { return m_kind; }
    QVariantList kinds() const;
    // Only offered when there is more than one person.
    QVariantList people() const;
    QVariantList conditionIds() const;
    ScheduleDraftModel* draft() { return &m_draft; }
    QString boxName() const;
    QVariantMap palette() const;
    int swatchIndex() const;
    QString strengthError() const;
    bool ready() const;
    bool saving() const { return m_saving; }
    QString error() const { return m_failure.at(u"", {u"name"}); }
    QString nameError() const { return m_failure.at(u"name", {u"name"}); }

    void setCreate(Create create) { m_create = std::move(create); }
    void start(std::optional<qint64> profileId, std::vector<PatientProfile> people);
    // What save() sends.
    MedicationInput input() const;

    // A fresh form for the screen's person and people.
    Q_INVOKABLE void openFor(zivazivu::MedicationsScreenState* screen);
    Q_INVOKABLE void chooseKind(const QString& key);
    Q_INVOKABLE void choosePerson(qint64 id);
    Q_INVOKABLE void setConditions(const QVariantList& ids);
    Q_INVOKABLE void save();
    // The sheet closed: a late answer is dropped.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    void saved();

private:
    QCoro::Task<void> run(MedicationInput input, quint64 opening);

    Create m_create;
    ScheduleDraftModel m_draft;
    QString m_name;
    QString m_strength;
    QString m_form;
    QString m_kind = QStringLiteral("medication");
    std::optional<qint64> m_profileId;
    std::vector<PatientProfile> m_people;
    std::vector<qint64> m_conditionIds;
    bool m_saving = false;
    SaveFailure m_failure;
    quint64 m_opening = 0;
};

} // namespace zivazivu
