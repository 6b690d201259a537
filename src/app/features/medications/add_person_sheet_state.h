// Adding a person from the medications screen: a name and a relation
// ("child" until another is chosen), created on the app server once per
// tap; the sheet closes with the created person.
#pragma once

#include "models/patient_profile.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class AddPersonSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString relation READ relation NOTIFY changed)
    Q_PROPERTY(QVariantList relations READ relations CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    using Create = std::function<QCoro::Task<PatientProfile>(QString name, QString relation)>;

    explicit AddPersonSheetState(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString relation() const { return m_relation; }
    QVariantList relations() const;
    bool ready() const { return !m_saving && !m_name.trimmed().isEmpty(); }
    bool saving() const { return m_saving; }
    QString error() const { return m_error; }
    const std::optional<PatientProfile>& created() const { return m_created; }
    void setCreate(Create create) { m_create = std::move(create); }

    Q_INVOKABLE void chooseRelation(const QString& key);
    Q_INVOKABLE void save();
    // The sheet closed: a late answer is dropped.
    Q_INVOKABLE void close();
    // A fresh form for the next opening.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
    void saved();

private:
    QCoro::Task<void> run(QString name, QString relation, quint64 opening);

    Create m_create;
    QString m_name;
    QString m_relation = QStringLiteral("child");
    bool m_saving = false;
    QString m_error;
    std::optional<PatientProfile> m_created;
    quint64 m_opening = 0;
};

} // namespace zivazivu
