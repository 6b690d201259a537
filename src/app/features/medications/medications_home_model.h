// The home page's medications: the active person's list, loaded by the page
// that owns this, and what the panel shows of it.
#pragma once

#include "features/medications/medications_home_data.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class MedicationsHomeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(QString doseLine READ doseLine NOTIFY changed)
public:
    explicit MedicationsHomeModel(QObject* parent = nullptr);

    bool loaded() const { return m_data.has_value(); }
    QVariantList cells() const;
    // Empty when no current medication has a schedule.
    QString doseLine() const;

    // None while the list is still loading.
    void setMedications(const std::optional<std::vector<MedicationEntry>>& medications);

    // The active person's list with today's intakes; a failed list shows as
    // no medication.
    Q_INVOKABLE void load();

    // The active person's list, each medication with its intakes of today:
    // a list read from the platform carries none of its own. Throws when the
    // list fails; a failed intakes read leaves the list's own.
    static QCoro::Task<std::vector<MedicationEntry>> listWithTodayIntakes();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> run(quint64 request);

    std::optional<MedicationsHomeData> m_data;
    quint64 m_latest = 0;
};

} // namespace zivazivu
