/*
 * Keeps the vaccination list in an optional vector, where no value means that no list exists yet.
 * Loading fills it, and each successful create, update or delete then changes it in place without
 * another load, sorting again wherever a date may have moved. The sheet's maps pass through
 * ImmunizationForm on the way in and out, and the cards and the next due dose are worked out from
 * the list at every read.
 */
#include "pages/medical_history/immunizations_page_state.h"

#include "core/clock.h"
#include "features/medical_history/editor_failure.h"
#include "features/medical_history/editor_requests.h"
#include "features/medical_history/record_dates.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "pages/medical_history/immunization_form.h"
#include "services/records_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

using namespace Qt::StringLiterals;

ImmunizationsPageState::ImmunizationsPageState(QObject* parent)
    : QObject(parent) {}

void ImmunizationsPageState::start() {
    // The pending add is taken before the load starts, because the end of fetch is where the flag
    // is read.
    m_addWaiting = PendingAdd::instance().take(u"immunizations"_s);
    load();
}

void ImmunizationsPageState::load() {
    fetch();
}

QCoro::Task<void> ImmunizationsPageState::fetch() {
    // The page may be destroyed while the request runs, so self is checked after the wait, on both
    // paths, before a member is touched.
    QPointer<ImmunizationsPageState> self(this);
    try {
        std::vector<ImmunizationEntry> entries = co_await RecordsApi::listImmunizations();
        if (!self)
            co_return;
        sortNewestFirst(entries);
        m_items = std::move(entries);
    } catch (...) {
        if (!self)
            co_return;
        reportEditorFailure(std::current_exception(), T()->recLoadError());
        // A failed first load leaves an empty list, which turns loaded() true and ends the waiting
        // state. A failed reload keeps the list already shown.
        if (!m_items)
            m_items.emplace();
    }
    Q_EMIT changed();
    // The flag is cleared as it is read, so later loads don't open the sheet again. It follows
    // changed(), when loaded() is already true, and also comes after a failed load.
    if (std::exchange(m_addWaiting, false))
        Q_EMIT addRequested();
}

QVariantMap ImmunizationsPageState::emptyForm() const {
    ImmunizationForm form;
    form.date = Clock::instance().now().toLocalTime().date();
    return form.toSheet();
}

// An id not in the list, or a list not loaded yet, gives the blank form dated today.
QVariantMap ImmunizationsPageState::formFor(qint64 id) const {
    if (m_items)
        for (const ImmunizationEntry& entry : *m_items)
            if (entry.id == id)
                return ImmunizationForm::fromEntry(entry).toSheet();
    return emptyForm();
}

void ImmunizationsPageState::create(const QVariantMap& sheet) {
    const std::optional<ImmunizationForm> form = ImmunizationForm::fromSheet(sheet);
    if (m_busy || !form)
        return;
    busyEditorRequest(
        this, &ImmunizationsPageState::m_busy, RecordsApi::createImmunization(form->createInput()),
        [this](ImmunizationEntry created) {
            // The create can finish before a list exists, so one is started for the new entry.
            if (!m_items)
                m_items.emplace();
            m_items->push_back(std::move(created));
            sortNewestFirst(*m_items);
            AppNotice::instance().show(T()->recImmunizationSaved());
        },
        T()->recSaveError());
}

void ImmunizationsPageState::update(qint64 id, const QVariantMap& sheet) {
    const std::optional<ImmunizationForm> form = ImmunizationForm::fromSheet(sheet);
    if (!form)
        return;
    editorRequest(
        this, RecordsApi::updateImmunization(id, form->updateBody()),
        [this, id](ImmunizationEntry updated) {
            if (m_items) {
                replaceById(*m_items, id, updated);
                // The edit may have changed the date, and with it the entry's place.
                sortNewestFirst(*m_items);
            }
            Q_EMIT changed();
        },
        T()->recSaveError());
}

void ImmunizationsPageState::remove(qint64 id) {
    editorRequest(
        this, RecordsApi::deleteImmunization(id),
        [this, id] {
            if (m_items)
                eraseById(*m_items, id);
            Q_EMIT changed();
        },
        T()->recDeleteError());
}

QVariantList ImmunizationsPageState::items() const {
    QVariantList cards;
    if (!m_items)
        return cards;
    // Read once, so that all cards of one call share the same format.
    const LocaleFormat format = LocaleFormat::current();
    for (const ImmunizationEntry& entry : *m_items)
        cards.append(immunizationCard(entry, format));
    return cards;
}

QVariant ImmunizationsPageState::nextDue() const {
    const ImmunizationEntry* due = m_items ? nextDueDose(*m_items) : nullptr;
    if (!due)
        return {};
    return QVariantMap{{u"name"_s, due->name},
                       {u"date"_s, LocaleFormat::current().skeleton(due->nextDoseDate->date(),
                                                                    RecordDates::daySkeleton())}};
}

} // namespace zivazivu

#include "moc_immunizations_page_state.cpp"
