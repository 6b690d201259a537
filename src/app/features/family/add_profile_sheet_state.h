// Adding a person to the account: name, relation, birth date and sex, and
// the creation request; the chooser takes the created person.
#pragma once

#include "models/patient_profile.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

// Two years before `today`; a 29 February without one gives 1 March.
QDate birthPickerStart(QDate today);
// Relation keys with their labels in the current language, in order.
QVariantList relationChoices();
// Whether `key` is the key of one of relationChoices().
bool isRelationChoice(const QString& key);

class AddProfileSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString relation READ relation NOTIFY changed)
    Q_PROPERTY(QDate birthDate MEMBER m_birthDate NOTIFY changed)
    Q_PROPERTY(QString gender READ gender NOTIFY changed)
    Q_PROPERTY(bool hasBirthDate READ hasBirthDate NOTIFY changed)
    Q_PROPERTY(QString birthDateText READ birthDateText NOTIFY changed)
    Q_PROPERTY(QDateTime pickerStart READ pickerStart NOTIFY changed)
    Q_PROPERTY(QVariantList relations READ relations CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit AddProfileSheetState(QObject* parent = nullptr);

    bool hasBirthDate() const { return m_birthDate.isValid(); }
    const QString& relation() const { return m_relation; }
    const QString& gender() const { return m_gender; }
    QString birthDateText() const;
    // Local midnight of the day the date picker opens on.
    QDateTime pickerStart() const;
    QVariantList relations() const { return relationChoices(); }
    bool ready() const;
    bool saving() const { return m_saving; }
    const QString& error() const { return m_error; }
    const std::optional<PatientProfile>& created() const { return m_created; }

    // An unknown relation keeps the current one.
    Q_INVOKABLE void chooseRelation(const QString& key);
    Q_INVOKABLE void chooseGender(const QString& key);
    Q_INVOKABLE void chooseBirthDate(int year, int month, int day);
    Q_INVOKABLE void save();
    // A fresh form for the next opening.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
    // The person exists on the server; the sheet closes with it.
    void saved();

private:
    QString m_name;
    QString m_relation = QStringLiteral("child");
    QDate m_birthDate;
    QString m_gender;
    bool m_saving = false;
    QString m_error;
    std::optional<PatientProfile> m_created;
};

} // namespace zivazivu
