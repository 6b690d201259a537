/*
 * Holds the form for adding a person and sends the request that creates them. The choosers and
 * reset() change the fields and emit changed(), on which the bound properties, ready among them,
 * are read again. save() copies the fields into a coroutine that awaits ProfilesApi::create, then
 * either stores the person and emits saved(), or stores an error text and lets the user try again.
 */
#include "features/family/add_profile_sheet_state.h"

#include "core/clock.h"
#include "features/family/log.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/profiles_api.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

QDate birthPickerStart(QDate today) {
    // From 29 February 2024 this would be 29 February 2022, which is invalid, so the result is 1
    // March 2022.
    const QDate same(today.year() - 2, today.month(), today.day());
    return same.isValid() ? same : QDate(today.year() - 2, 3, 1);
}

QVariantList relationChoices() {
    const auto t = T();
    const auto choice = [](const char* key, const QString& label) {
        return QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                           {QStringLiteral("label"), label}};
    };
    return {choice("partner", t->fpRelationPartner()), choice("child", t->fpRelationChild()),
            choice("parent", t->fpRelationParent()), choice("other", t->fpRelationOther())};
}

bool isRelationChoice(const QString& key) {
    // Checks against the list itself, so a relation added there is accepted here too.
    const QVariantList choices = relationChoices();
    return std::any_of(choices.begin(), choices.end(), [&key](const QVariant& choice) {
        return choice.toMap().value(QStringLiteral("key")).toString() == key;
    });
}

AddProfileSheetState::AddProfileSheetState(QObject* parent)
    : QObject(parent) {}

QString AddProfileSheetState::birthDateText() const {
    if (!m_birthDate.isValid())
        return T()->obBirthDatePick();
    return LocaleFormat::current().skeleton(m_birthDate, QStringLiteral("yMMMMd"));
}

QDateTime AddProfileSheetState::pickerStart() const {
    const QDate day = m_birthDate.isValid()
                          ? m_birthDate
                          : birthPickerStart(Clock::instance().now().toLocalTime().date());
    return day.startOfDay();
}

bool AddProfileSheetState::ready() const {
    return !m_name.trimmed().isEmpty() && m_birthDate.isValid() && !m_gender.isEmpty();
}

void AddProfileSheetState::chooseRelation(const QString& key) {
    if (key == m_relation || !isRelationChoice(key))
        return;
    m_relation = key;
    Q_EMIT changed();
}

void AddProfileSheetState::chooseGender(const QString& key) {
    if (key == m_gender)
        return;
    m_gender = key;
    Q_EMIT changed();
}

void AddProfileSheetState::chooseBirthDate(int year, int month, int day) {
    const QDate date(year, month, day);
    // An impossible date such as 30 February leaves the earlier choice in place.
    if (!date.isValid())
        return;
    m_birthDate = date;
    Q_EMIT changed();
}

void AddProfileSheetState::reset() {
    m_name.clear();
    // Must match the member's initial value in the header, or a reopened form would differ from a
    // new one.
    m_relation = QStringLiteral("child");
    m_birthDate = {};
    m_gender.clear();
    m_saving = false;
    m_error.clear();
    m_created.reset();
    Q_EMIT changed();
}

void AddProfileSheetState::save() {
    if (m_saving || !ready())
        return;
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    // Everything is passed as a parameter, because parameters are copied into the coroutine's
    // frame while captures would die with the temporary lambda at the first suspension.
    [](QPointer<AddProfileSheetState> self, QString name, QString relation, QDate birthDate,
       QString gender) -> QCoro::Task<void> {
        try {
            PatientProfile person = co_await ProfilesApi::create(name, relation, birthDate, gender);
            // The sheet may have been destroyed during the request; the QPointer is null then.
            if (!self)
                co_return;
            // Stored before the signal, so a handler of saved() can read created(). m_saving stays
            // true, which blocks a second creation until reset().
            self->m_created = std::move(person);
            Q_EMIT self->saved();
        } catch (const std::exception& error) {
            qCWarning(lcFamily).noquote() << "Adding a person failed:" << error.what();
            if (!self)
                co_return;
            self->m_saving = false;
            self->m_error = saveFailure(std::current_exception(), T()->hdSyncFailed()).text;
            Q_EMIT self->changed();
        }
    }(this, m_name.trimmed(), m_relation, m_birthDate, m_gender);
}

} // namespace zivazivu

#include "moc_add_profile_sheet_state.cpp"
