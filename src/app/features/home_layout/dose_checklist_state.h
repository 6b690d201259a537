// Today's doses of one treatment, ticked off one at a time on the app
// server. The working list is a copy of the server's map; an entry changes
// only once the server confirmed it.
#pragma once

#include "features/home_layout/whole_id.h"
#include "models/medication_intake_entry.h"

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class DoseChecklistState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page for a treatment")
    // {title, subtitle, taken, saving} in the server's order.
    Q_PROPERTY(QVariantList doses READ doses NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
public:
    struct Services {
        std::function<QCoro::Task<MedicationIntakeEntry>(qint64 medicationId, qint64 doseNumber)>
            mark;
        std::function<QCoro::Task<void>(qint64 intakeId)> unmark;
        // After a dose was recorded, with its name: the logging streak.
        std::function<void(const QString& name)> afterDose;
    };

    // Missing services are HistoryApi's intake calls and the streak's note.
    explicit DoseChecklistState(boost::json::object treatment, Services services = {},
                                QObject* parent = nullptr);

    QVariantList doses() const;
    QString progressText() const;
    double progress() const;
    bool saving() const { return m_saving.has_value(); }
    const std::vector<boost::json::object>& entries() const { return m_doses; }

    // A new map from the server replaces the list unless a save is running.
    void setTreatment(boost::json::object treatment);

    Q_INVOKABLE void toggle(int index);

Q_SIGNALS:
    void changed();
    // After every confirmed save: the page reloads its layout.
    void saved();

private:
    QCoro::Task<void> run(int index, boost::json::object entry);
    int takenCount() const;

    boost::json::object m_treatment;
    std::vector<boost::json::object> m_doses;
    Services m_services;
    std::optional<int> m_saving;
};

} // namespace zivazivu
