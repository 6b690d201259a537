/*
 * Loads medications with today's intakes and keeps the summary the home panel reads. load() calls
 * the owner's reader if one is set, otherwise run(), which awaits listWithTodayIntakes() and
 * passes the result to setMedications() or setFailed(). m_latest numbers the model's own reads, so
 * only the newest answer is applied.
 */
#include "features/medications/medications_home_model.h"

#include "core/error_text.h"
#include "features/medications/med_views.h"
#include "l10n/t.h"
#include "services/history_api.h"
#include "services/settled.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

namespace {
Q_LOGGING_CATEGORY(lcHome, "zivazivu.medications.home")
} // namespace

MedicationsHomeModel::MedicationsHomeModel(QObject* parent)
    : QObject(parent) {}

QVariantList MedicationsHomeModel::cells() const {
    QVariantList views;
    if (!m_data)
        return views;
    for (const MedicationEntry& m : m_data->items)
        views.append(medicationView(m, int(m.todayIntakes.size())));
    return views;
}

QString MedicationsHomeModel::doseLine() const {
    // With no dose due the line stays empty even if the intakes failed.
    if (!m_data || m_data->total == 0)
        return {};
    if (m_intakesFailed)
        return T()->msNuAmPututIncarcaDozeleDeAzi();
    if (m_data->taken < m_data->total)
        return T()->mhcDozeLuateAziN(m_data->total, m_data->taken);
    return T()->mhcToateDozeleDeAziSunt();
}

void MedicationsHomeModel::setMedications(const std::optional<MedicationsToday>& today) {
    m_reading = false;
    m_failed = false;
    m_intakesFailed = today && today->intakesFailed;
    // Without a value the summary is dropped and loaded() turns false again.
    if (today)
        m_data = MedicationsHomeData::from(today->medications, 4);
    else
        m_data.reset();
    Q_EMIT changed();
}

void MedicationsHomeModel::setFailed() {
    m_reading = false;
    m_data.reset();
    m_failed = true;
    m_intakesFailed = false;
    Q_EMIT changed();
}

void MedicationsHomeModel::load() {
    m_reading = true;
    Q_EMIT changed();
    // A reader must answer through setMedications() or setFailed(): nothing else clears m_reading.
    if (m_read)
        m_read();
    else
        run(++m_latest);
}

QCoro::Task<MedicationsToday> MedicationsHomeModel::listWithTodayIntakes() {
    // Both requests start before either is awaited, so they run side by side. Each outcome keeps
    // its own failure, which lets the intakes fail without losing the list.
    auto listed = settle(HistoryApi::listMedications());
    auto today = settle(HistoryApi::getTodayIntakes());
    Outcome<std::vector<MedicationEntry>> medications = co_await std::move(listed);
    Outcome<std::vector<MedicationIntakeEntry>> intakes = co_await std::move(today);
    MedicationsToday result{take(medications)};
    if (intakes.failure) {
        qCWarning(lcHome).noquote()
            << "today's intakes could not be loaded:" << errorText(intakes.failure);
        result.intakesFailed = true;
        co_return result;
    }
    for (MedicationEntry& m : result.medications) {
        // Cleared first so that intakes an entry already carries are not counted twice.
        m.todayIntakes.clear();
        for (const MedicationIntakeEntry& intake : *intakes.value)
            if (intake.medicationId == m.id)
                m.todayIntakes.push_back(intake.id);
    }
    co_return result;
}

QCoro::Task<void> MedicationsHomeModel::run(quint64 request) {
    QPointer<MedicationsHomeModel> self(this);
    std::optional<MedicationsToday> today;
    try {
        today = co_await listWithTodayIntakes();
    } catch (...) {
        qCWarning(lcHome).noquote()
            << "the home medications could not be loaded:" << errorText(std::current_exception());
    }
    // The model may be gone after the wait, so self is tested before m_latest is read.
    if (!self || request != m_latest)
        co_return;
    if (today)
        setMedications(today);
    else
        setFailed();
}

} // namespace zivazivu

#include "moc_medications_home_model.cpp"
