/*
 * Carries one sheet through choosing and saving. The two choose methods build a new value and pass
 * it to choose(); save() turns the value into a code and hands it to the store() coroutine, which
 * settles m_saved, m_stored and m_error. start() opens a new round by raising m_round, and store()
 * compares that number after its wait, so an answer from an earlier round leaves the newer one
 * untouched.
 */
#include "features/blood_type/blood_type_sheet_state.h"

#include "core/error_text.h"
#include "core/log.h"
#include "l10n/t.h"
#include "services/profiles_api.h"
#include "state/active_profile_state.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

BloodTypeSheetState::BloodTypeSheetState(QObject* parent)
    : QObject(parent) {}

void BloodTypeSheetState::setPersonId(qint64 id) {
    if (m_personId == id)
        return;
    m_personId = id;
    Q_EMIT changed();
}

void BloodTypeSheetState::start(const QString& stored, bool allowClear) {
    ++m_round;
    m_initial = stored;
    m_allowClear = allowClear;
    m_value = BloodTypeValue::parse(stored);
    // Cleared even if a save is still waiting: that request is not cancelled, but its round no
    // longer matches.
    m_busy = false;
    m_saved = false;
    m_stored.reset();
    m_error.clear();
    Q_EMIT changed();
}

void BloodTypeSheetState::chooseGroup(const QString& group) {
    choose(m_value.withGroup(group));
}

void BloodTypeSheetState::chooseSign(const QString& sign) {
    choose(m_value.withRh(sign));
}

void BloodTypeSheetState::choose(const BloodTypeValue& value) {
    // A choice is replaced, never taken back, and frozen once a save begins.
    if (m_busy || m_saved || value == m_value)
        return;
    m_value = value;
    m_error.clear();
    Q_EMIT changed();
    Q_EMIT pulsed();
}

void BloodTypeSheetState::save(bool clear) {
    if (m_busy || m_saved)
        return;
    // An empty code has two meanings here: with `clear` it is the value to store, without it the
    // choice is incomplete and nothing is saved.
    const std::optional<QString> code = clear ? std::nullopt : m_value.code();
    if (!clear && !code)
        return;
    m_busy = true;
    m_error.clear();
    Q_EMIT changed();
    store(code, m_round);
}

// Both arguments are taken by value because the coroutine outlives the call in save(). With person
// 0 nothing is awaited and the save succeeds at once.
QCoro::Task<void> BloodTypeSheetState::store(std::optional<QString> code, quint64 round) {
    QPointer<BloodTypeSheetState> self(this);
    bool stored = true;
    if (m_personId != 0) {
        try {
            PatientProfile person = co_await ProfilesApi::setBloodType(m_personId, code);
            // Done before the round check, so the shared profile is updated even when the sheet
            // has closed or started over.
            ActiveProfileState::instance().replace(std::move(person));
        } catch (...) {
            qCWarning(lcApp).noquote()
                << "BloodTypeSheet.save: " << errorText(std::current_exception());
            stored = false;
        }
    }
    if (!self || round != m_round)
        co_return;
    m_busy = false;
    if (stored) {
        m_saved = true;
        // Clearing stores an empty text rather than nothing, which lets result() tell it from no
        // save.
        m_stored = code.value_or(QString());
    } else {
        m_error = T()->btSaveError();
    }
    Q_EMIT changed();
    if (stored)
        Q_EMIT pulsed();
}

QString BloodTypeSheetState::dropLabel() const {
    if (m_value.complete())
        return bloodTypeLabel(*m_value.code());
    if (!m_value.group.isEmpty())
        return bloodGroupLabel(m_value.group);
    if (!m_value.sign.isEmpty())
        return u"Rh"_s + signGlyph(m_value.sign);
    return u"?"_s;
}

bool BloodTypeSheetState::clearOffered() const {
    return m_allowClear && !m_initial.isEmpty() && !m_saved;
}

QVariant BloodTypeSheetState::result() const {
    return m_stored ? QVariant(*m_stored) : QVariant();
}

} // namespace zivazivu
