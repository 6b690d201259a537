/*
 * Takes the six texts through parsing and checking, then sends one entry in a coroutine. The
 * create and streak calls are injected functions; the public default constructor binds them to the
 * API and the streak state.
 */
#include "features/vitals/manual_vitals_sheet_state.h"

#include "core/clock.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/vitals_api.h"
#include "state/streak_state.h"

#include <QPointer>

namespace zivazivu {

ManualVitalsSheetState::ManualVitalsSheetState(QObject* parent)
    : ManualVitalsSheetState([](VitalsEntry entry) { return VitalsApi::create(std::move(entry)); },
                             [](QString label) {
                                 StreakState::instance().afterNote(StreakNote::vitals,
                                                                   std::move(label));
                             },
                             parent) {}

ManualVitalsSheetState::ManualVitalsSheetState(Create create, Noted noted, QObject* parent)
    : QObject(parent)
    , m_create(std::move(create))
    , m_noted(std::move(noted)) {}

void ManualVitalsSheetState::save(const QString& systolic, const QString& diastolic,
                                  const QString& pulse, const QString& spo2,
                                  const QString& temperature, const QString& glucose) {
    // Ignores a second press while a save is under way.
    if (m_saving)
        return;
    // The order must match the fields of TypedVitals, since all six have the same type and a swap
    // would compile.
    const TypedVitals values{parseTyped(systolic), parseTyped(diastolic),   parseTyped(pulse),
                             parseTyped(spo2),     parseTyped(temperature), parseTyped(glucose)};
    if (const std::optional<QString> message = vitalsCheckMessage(values, *T())) {
        m_error = *message;
        Q_EMIT changed();
        return;
    }
    send(values);
}

QCoro::Task<void> ManualVitalsSheetState::send(TypedVitals values) {
    QPointer<ManualVitalsSheetState> self(this);
    // Set before the first wait, so save() sees it at once.
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        // typedEntry runs inside the try, so its range_error is reported like a failed request.
        co_await m_create(typedEntry(values, Clock::instance().now().toLocalTime()));
    } catch (...) {
        failure = std::current_exception();
    }
    // Checked once for both outcomes, before any member is touched.
    if (!self)
        co_return;
    if (failure) {
        m_saving = false;
        m_error = saveFailure(failure, T()->cdSaveError()).text;
        Q_EMIT changed();
        co_return;
    }
    // On success m_saving stays true, so the same reading cannot be sent again. The streak is told
    // before saved() is emitted.
    m_noted(vitalsStreakLabel(values, *T()));
    Q_EMIT saved();
}

} // namespace zivazivu

#include "moc_manual_vitals_sheet_state.cpp"
