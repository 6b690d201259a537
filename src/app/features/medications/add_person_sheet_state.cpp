/*
 * Holds the form for adding a person and sends it through a replaceable create function. save()
 * starts the coroutine run with the current opening number, while close() and reset() raise that
 * number, so an answer belonging to an earlier opening changes nothing. A success stores the
 * created person, a failure leaves an error text.
 */
#include "features/medications/add_person_sheet_state.h"

#include "core/error_text.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/profiles_api.h"

#include <QLoggingCategory>
#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcPerson, "zivazivu.medications.person")
} // namespace

AddPersonSheetState::AddPersonSheetState(QObject* parent)
    : QObject(parent)
    , m_create([](QString name, QString relation) {
        return ProfilesApi::create(std::move(name), std::move(relation));
    }) {}

void AddPersonSheetState::setName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT changed();
}

QVariantList AddPersonSheetState::relations() const {
    QVariantList out;
    for (const auto& [key, label] : ProfilesApi::relations())
        out.append(QVariantMap{{u"key"_s, key}, {u"label"_s, label}});
    return out;
}

void AddPersonSheetState::chooseRelation(const QString& key) {
    // A key outside the known relations is ignored, and choosing the current one again emits
    // nothing.
    for (const auto& [known, label] : ProfilesApi::relations())
        if (known == key && key != m_relation) {
            m_relation = key;
            Q_EMIT changed();
        }
}

void AddPersonSheetState::save() {
    if (!ready())
        return;
    // Set before run starts, because ready() then turns false and a second tap stops at the check
    // above. run may also finish at once, and its clearing of the flag must come last.
    m_saving = true;
    m_error.clear();
    Q_EMIT changed();
    run(m_name.trimmed(), m_relation, m_opening);
}

QCoro::Task<void> AddPersonSheetState::run(QString name, QString relation, quint64 opening) {
    // The object can be destroyed while the request is awaited, so no member may be touched
    // afterwards until this pointer has been checked.
    QPointer<AddPersonSheetState> self(this);
    std::optional<PatientProfile> person;
    std::exception_ptr failure;
    try {
        person = co_await m_create(std::move(name), std::move(relation));
    } catch (...) {
        failure = std::current_exception();
        qCWarning(lcPerson).noquote() << "adding a person failed:" << errorText(failure);
    }
    // Saved in opening 3 and closed, the form is at 4, so the answer carrying 3 is dropped. The
    // request itself is not cancelled.
    if (!self || opening != m_opening)
        co_return;
    m_saving = false;
    if (!person) {
        m_error = saveFailure(failure, T()->masNuAmPututAdaugaPersoana()).text;
        Q_EMIT changed();
        co_return;
    }
    // Stored before the signals, so that their handlers can already read created().
    m_created = std::move(person);
    Q_EMIT changed();
    Q_EMIT saved();
}

void AddPersonSheetState::close() {
    ++m_opening;
    // run leaves the flag alone when it drops a late answer, so it has to be cleared here.
    m_saving = false;
}

void AddPersonSheetState::reset() {
    ++m_opening;
    m_name.clear();
    m_relation = u"child"_s;
    m_saving = false;
    m_error.clear();
    m_created.reset();
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_add_person_sheet_state.cpp"
