// The home page's medications: the active person's list, loaded by the page
// that owns this, and what the panel shows of it.
#pragma once

#include "features/medications/medications_home_data.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

namespace zivazivu {

class MedicationsHomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // The list could not be read: no box and no empty state stand for it.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(QString doseLine READ doseLine NOTIFY changed)
    // Today's intakes could not be read: the boxes show, the dose line says so
    // and offers to read again, never "0 of N".
    Q_PROPERTY(bool intakesFailed READ intakesFailed NOTIFY changed)
    // A read of its own is on its way.
    Q_PROPERTY(bool reading READ reading NOTIFY changed)
public:
    explicit MedicationsHomeModel(QObject* parent = nullptr);

    bool loaded() const { return m_data.has_value() || m_failed; }
    bool failed() const { return m_failed; }
    bool intakesFailed() const { return m_intakesFailed; }
    bool reading() const { return m_reading; }
    QVariantList cells() const;
    // Empty when no current medication has a schedule.
    QString doseLine() const;

    // None while the list is still loading.
    void setMedications(const std::optional<MedicationsToday>& today);
    void setFailed();

    // The active person's list with today's intakes: read by the page that
    // owns the list when it gave its reader, so that this read and the
    // page's own are one sequence and an older answer never lands last.
    Q_INVOKABLE void load();
    void setReader(std::function<void()> read) { m_read = std::move(read); }

    // The active person's list, each medication with its intakes of today:
    // a list read from the platform carries none of its own. Throws when the
    // list fails; a failed intakes read is marked, not read as none taken.
    static QCoro::Task<MedicationsToday> listWithTodayIntakes();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> run(quint64 request);

    std::optional<MedicationsHomeData> m_data;
    bool m_failed = false;
    bool m_intakesFailed = false;
    bool m_reading = false;
    quint64 m_latest = 0;
    std::function<void()> m_read;
};

} // namespace zivazivu
