/*
 * Keeps today's doses as JSON rows and lets the user tick or untick one at a time. toggle checks
 * the row and marks it as saving, then run calls the service on its own copy and writes that copy
 * back only on success. While m_saving is set, further toggles and new treatments are turned away,
 * which keeps the row's index valid across the wait. Views renew on changed; saved follows only a
 * change that went through.
 */
#include "features/home_layout/dose_checklist_state.h"

#include "core/clock.h"
#include "features/home_layout/home_v2.h"
#include "l10n/t.h"
#include "services/history_api.h"
#include "state/app_notice.h"
#include "state/streak_state.h"

#include <QPointer>

namespace zivazivu {

namespace {

// A missing, null or non-boolean value counts as not taken.
bool isTaken(const boost::json::object& dose) {
    const boost::json::value* taken = dose.if_contains("taken");
    return taken && taken->is_bool() && taken->as_bool();
}

qint64 countOr(const boost::json::object& map, const char* key, qint64 fallback) {
    return homev2::whole(map.if_contains(key)).value_or(fallback);
}

QString text(const boost::json::object& map, const char* key) {
    const boost::json::value* v = map.if_contains(key);
    return v && v->is_string() ? QString::fromUtf8(v->as_string().data(), v->as_string().size())
                               : QString();
}

std::vector<boost::json::object> dosesOf(const boost::json::object& treatment) {
    return homev2::list(treatment.if_contains("doses"));
}

} // namespace

// m_doses is read from the member, since the parameter has been moved from, so m_treatment has to
// be declared before it.
DoseChecklistState::DoseChecklistState(boost::json::object treatment, Services services,
                                       QObject* parent)
    : QObject(parent)
    , m_treatment(std::move(treatment))
    , m_doses(dosesOf(m_treatment))
    , m_services(std::move(services)) {
    // Each service is filled in on its own, so a caller can replace one and keep the defaults for
    // the others.
    if (!m_services.mark)
        m_services.mark = [](qint64 medication, qint64 dose) {
            return HistoryApi::markMedicationTaken(medication, dose);
        };
    if (!m_services.unmark)
        m_services.unmark = [](qint64 intake) { return HistoryApi::unmarkMedicationTaken(intake); };
    if (!m_services.afterDose)
        m_services.afterDose = [](const QString& name) {
            StreakState::instance().afterNote(StreakNote::dose, name);
        };
}

int DoseChecklistState::takenCount() const {
    int taken = 0;
    for (const boost::json::object& dose : m_doses)
        taken += isTaken(dose) ? 1 : 0;
    return taken;
}

QVariantList DoseChecklistState::doses() const {
    QVariantList rows;
    for (std::size_t i = 0; i < m_doses.size(); ++i) {
        const boost::json::object& dose = m_doses[i];
        const QString strength = text(dose, "strength");
        const QString name = text(dose, "name");
        const bool taken = isTaken(dose);
        const qint64 perDay = countOr(dose, "doses_per_day", 1);
        const std::optional<QDateTime> at = homev2::serverTime(dose.if_contains("taken_at"));
        QString subtitle;
        // The time wins when the dose is taken and its time can be read. Otherwise a single daily
        // dose gets the plain text, and the first of two a day is named by the numbers 1 and 2. A
        // missing doses_per_day counts as 1.
        if (taken && at)
            subtitle = T()->h2TakenAt(homev2::clock(*at));
        else if (perDay < 2)
            subtitle = T()->mr1Doza();
        else
            subtitle = T()->h2DoseOfN(QString::number(countOr(dose, "dose_number", 1)),
                                      QString::number(perDay));
        // An empty m_saving equals no index, so outside a save no row is shown as saving.
        rows.append(QVariantMap{
            {QStringLiteral("title"), strength.isEmpty() ? name : name + u' ' + strength},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("taken"), taken},
            {QStringLiteral("saving"), m_saving == int(i)}});
    }
    return rows;
}

// Today's figures are counted from m_doses and move with each toggle, while the week's come from
// m_treatment and move only with setTreatment.
QString DoseChecklistState::progressText() const {
    const QString week = QStringLiteral("%1/%2")
                             .arg(countOr(m_treatment, "week_taken", 0))
                             .arg(countOr(m_treatment, "week_total", 0));
    return T()->h2DosesProgress(QString::number(takenCount()), QString::number(m_doses.size()),
                                week);
}

double DoseChecklistState::progress() const {
    // An empty list gives 0 instead of a division by zero.
    return m_doses.empty() ? 0.0 : double(takenCount()) / double(m_doses.size());
}

void DoseChecklistState::setTreatment(boost::json::object treatment) {
    // New data is dropped, not queued, during a save: run will write to m_doses by index, and a
    // shorter or reordered list would put the result in the wrong place or out of range.
    if (m_saving)
        return;
    m_treatment = std::move(treatment);
    m_doses = dosesOf(m_treatment);
    Q_EMIT changed();
}

void DoseChecklistState::toggle(int index) {
    if (m_saving || index < 0 || std::size_t(index) >= m_doses.size())
        return;
    const boost::json::object& entry = m_doses[std::size_t(index)];
    // This check and the next let run dereference the ids without testing them again: marking
    // needs the medication's id, unmarking the intake's.
    if (!wholeId(entry.if_contains("medication_id")))
        return;
    if (isTaken(entry) && !wholeId(entry.if_contains("intake_id")))
        return;
    // Set before run starts, so the row shows as saving and a second tap is refused.
    m_saving = index;
    Q_EMIT changed();
    run(index, entry);
}

// The entry is a copy: it has to outlast the caller's reference, and changes to it stay out of
// m_doses until the service has agreed.
QCoro::Task<void> DoseChecklistState::run(int index, boost::json::object entry) {
    QPointer<DoseChecklistState> self(this);
    bool ok = false;
    try {
        if (isTaken(entry)) {
            co_await m_services.unmark(*wholeId(entry.if_contains("intake_id")));
            entry["taken"] = false;
            // The intake no longer exists, so its id and time go too; marking the dose again
            // brings new ones.
            entry.erase("intake_id");
            entry.erase("taken_at");
        } else {
            const MedicationIntakeEntry intake = co_await m_services.mark(
                *wholeId(entry.if_contains("medication_id")), countOr(entry, "dose_number", 1));
            // An intake without a positive id could not be unmarked later, so it is handled as a
            // failure by the catch below.
            if (intake.id <= 0)
                throw std::runtime_error("the intake came back without an id");
            entry["taken"] = true;
            entry["intake_id"] = intake.id;
            // The time is this device's clock in UTC, written as ISO text so that doses() can read
            // it back like the server's own.
            entry["taken_at"] =
                Clock::instance().now().toUTC().toString(Qt::ISODateWithMs).toStdString();
        }
        ok = true;
    } catch (...) {
        ok = false;
    }
    // The state may have been deleted while the service worked; from here on members are used.
    if (!self)
        co_return;
    // Cleared before changed is emitted, or the views would read the row as still saving.
    m_saving.reset();
    if (ok) {
        // The copy has been flipped by now, so this is true when the dose was just marked and
        // false when it was unmarked. It and the name are read before the entry is moved away.
        const bool recorded = isTaken(entry);
        const QString name = text(entry, "name");
        m_doses[std::size_t(index)] = std::move(entry);
        Q_EMIT changed();
        // Only a newly marked dose is reported here; taking a mark back is not.
        if (recorded)
            m_services.afterDose(name);
        Q_EMIT saved();
        co_return;
    }
    // m_doses was never touched, so the row goes back to how it stood before the tap.
    AppNotice::instance().show(T()->msNuAmPututSalvaDoza(), AppNotice::Tone::Error);
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_dose_checklist_state.cpp"
