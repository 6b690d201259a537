// The sheet of a hand-typed set of vital signs: checks, saves one reading,
// tells the logging streak and reports saved; a failed save keeps the sheet
// open with its message and the typed values.
#pragma once

#include "features/vitals/manual_vitals_rules.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

namespace zivazivu {

class ManualVitalsSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The blood-oxygen field's label, the same in every language.
    Q_PROPERTY(QString oxygenLabel READ oxygenLabel CONSTANT)

public:
    using Create = std::function<QCoro::Task<VitalsEntry>(VitalsEntry)>;
    using Noted = std::function<void(QString label)>;

    explicit ManualVitalsSheetState(QObject* parent = nullptr);
    ManualVitalsSheetState(Create create, Noted noted, QObject* parent = nullptr);

    bool saving() const { return m_saving; }
    QString error() const { return m_error; }
    static QString oxygenLabel() { return QStringLiteral("SpO₂"); }

    // The six fields' texts, in the sheet's order.
    Q_INVOKABLE void save(const QString& systolic, const QString& diastolic, const QString& pulse,
                          const QString& spo2, const QString& temperature, const QString& glucose);

Q_SIGNALS:
    void changed();
    void saved();

private:
    QCoro::Task<void> send(TypedVitals values);

    Create m_create;
    Noted m_noted;
    bool m_saving = false;
    QString m_error;
};

} // namespace zivazivu
