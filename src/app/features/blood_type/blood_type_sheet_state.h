// What the blood type sheet holds while a choice is made and saved. With a
// person it stores the code on the app server and swaps the answered person
// into the active-profile state; without one the caller keeps the result.
#pragma once

#include "features/blood_type/blood_type_value.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class BloodTypeSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The person whose blood type is stored; 0 keeps the save local.
    Q_PROPERTY(double personId READ personIdValue WRITE setPersonIdValue NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    Q_PROPERTY(QString group READ group NOTIFY changed)
    Q_PROPERTY(QString sign READ sign NOTIFY changed)
    Q_PROPERTY(bool complete READ complete NOTIFY changed)
    Q_PROPERTY(double fill READ fill NOTIFY changed)
    // What the drop shows: the label, the group, "Rh+" or "?".
    Q_PROPERTY(QString dropLabel READ dropLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool saved READ saved NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // Whether "Remove blood type" is offered: a stored text, even one
    // that does not parse, and nothing saved yet.
    Q_PROPERTY(bool clearOffered READ clearOffered NOTIFY changed)
    // The code saved, or an empty text after clearing; null before a save.
    Q_PROPERTY(QVariant result READ result NOTIFY changed)
public:
    explicit BloodTypeSheetState(QObject* parent = nullptr);

    // Starts over from the stored text, or an empty one.
    Q_INVOKABLE void start(const QString& stored, bool allowClear);
    Q_INVOKABLE void chooseGroup(const QString& group);
    Q_INVOKABLE void chooseSign(const QString& sign);
    Q_INVOKABLE void save(bool clear = false);

    qint64 personId() const { return m_personId; }
    void setPersonId(qint64 id);
    double personIdValue() const { return double(m_personId); }
    void setPersonIdValue(double id) { setPersonId(qint64(id)); }
    QString initial() const { return m_initial; }
    QString group() const { return m_value.group; }
    QString sign() const { return m_value.sign; }
    bool complete() const { return m_value.complete(); }
    double fill() const { return m_saved ? 1.0 : m_value.fill(); }
    QString dropLabel() const;
    bool busy() const { return m_busy; }
    bool saved() const { return m_saved; }
    QString error() const { return m_error; }
    bool clearOffered() const;
    QVariant result() const;

Q_SIGNALS:
    void changed();
    // Each accepted change of the choice, and the save, for the drop's pulse.
    void pulsed();

private:
    void choose(const BloodTypeValue& value);
    QCoro::Task<void> store(std::optional<QString> code, quint64 round);

    qint64 m_personId = 0;
    QString m_initial;
    bool m_allowClear = false;
    BloodTypeValue m_value;
    bool m_busy = false;
    bool m_saved = false;
    std::optional<QString> m_stored;
    QString m_error;
    // A save begun before the sheet started over is not shown.
    quint64 m_round = 0;
};

} // namespace zivazivu
