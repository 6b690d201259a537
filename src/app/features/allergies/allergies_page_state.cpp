/*
 * Keeps two lists in step: the saved allergies and the remembered facts still waiting for
 * confirmation. A load fetches the allergies first and the facts second, then filters the facts
 * against the allergies. Later edits change the lists as their requests succeed. The optional
 * around the allergies doubles as the loaded flag, so code that may run before the first load has
 * to check it.
 */
#include "features/allergies/allergies_page_state.h"

#include "features/allergies/allergy_facts.h"
#include "features/allergies/allergy_form.h"
#include "features/medical_history/editor_failure.h"
#include "features/medical_history/editor_requests.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "mobile/pending_add.h"
#include "services/records_api.h"
#include "state/app_notice.h"

#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

AllergiesPageState::AllergiesPageState(QObject* parent)
    : QObject(parent) {}

void AllergiesPageState::start() {
    // The waiting request is taken before loading starts, because the end of the load is what
    // opens the sheet.
    m_addWaiting = PendingAdd::instance().take(u"allergies"_s);
    load();
}

void AllergiesPageState::load() {
    fetch();
}

QCoro::Task<void> AllergiesPageState::fetch() {
    // The page can be destroyed while a request is pending, so members are touched after a wait
    // only once this pointer has been checked.
    QPointer<AllergiesPageState> self(this);
    std::vector<AllergyEntry> entries;
    try {
        entries = co_await RecordsApi::listAllergies();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        reportEditorFailure(failure, T()->recLoadError());
        // An empty list marks the load as ended. After a failed reload the earlier list is kept
        // instead.
        if (!m_items)
            m_items.emplace();
        Q_EMIT changed();
        // A failed first load still opens the sheet that was asked for.
        openWaitingAdd();
        co_return;
    }
    std::vector<MemoryFact> facts;
    try {
        facts = co_await AiChatApi::listMemory();
    } catch (...) {
        // Without the assistant's memory the allergies still show.
        facts.clear();
    }
    if (!self)
        co_return;
    // The filter needs the fresh allergies, so it has to run before they are moved into m_items.
    m_pending = unconfirmedFacts(facts, entries);
    m_items = std::move(entries);
    Q_EMIT changed();
    openWaitingAdd();
}

void AllergiesPageState::openWaitingAdd() {
    // The flag is cleared before the signal goes out, so a later reload doesn't open the sheet
    // again.
    if (std::exchange(m_addWaiting, false))
        Q_EMIT addRequested(emptyForm());
}

QVariantMap AllergiesPageState::emptyForm() const {
    return AllergyForm().toSheet();
}

QVariantMap AllergiesPageState::formFor(qint64 id) const {
    if (m_items)
        for (const AllergyEntry& entry : *m_items)
            if (entry.id == id)
                return AllergyForm::fromEntry(entry).toSheet();
    // An id that is no longer listed, or a list not loaded yet, gives an empty form.
    return emptyForm();
}

QVariantMap AllergiesPageState::formForFact(qint64 factId) const {
    const MemoryFact* found = fact(factId);
    return found ? AllergyForm::fromFact(*found).toSheet() : emptyForm();
}

// The pointer leads into m_pending and holds only until that vector changes; copy the fact before
// waiting on a request.
const MemoryFact* AllergiesPageState::fact(qint64 id) const {
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [id](const MemoryFact& f) { return f.id == id; });
    return found == m_pending.end() ? nullptr : &*found;
}

void AllergiesPageState::create(const QVariantMap& sheet, qint64 factId) {
    const std::optional<AllergyForm> form = AllergyForm::fromSheet(sheet);
    // An invalid sheet or a create already under way ends here, before any request is sent.
    if (m_busy || !form)
        return;
    // The fact is copied because m_pending may change before the answer arrives. With no matching
    // fact the allergy is created without a link to one.
    std::optional<MemoryFact> from;
    if (const MemoryFact* found = fact(factId))
        from = *found;
    busyEditorRequest(
        this, &AllergiesPageState::m_busy,
        RecordsApi::createAllergy(form->createInput(from ? std::optional(from->id) : std::nullopt)),
        [this, from](AllergyEntry created) {
            // A create can finish before the first load does, so the list may have to be made
            // first.
            if (!m_items)
                m_items.emplace();
            // The new allergy goes to the top of the list, and the fact it came from stops waiting
            // for confirmation.
            m_items->insert(m_items->begin(), std::move(created));
            if (from)
                eraseById(m_pending, from->id);
            AppNotice::instance().show(from ? T()->recAllergyConfirmed() : T()->recAllergySaved());
        },
        T()->recSaveError());
}

void AllergiesPageState::update(qint64 id, const QVariantMap& sheet) {
    const std::optional<AllergyForm> form = AllergyForm::fromSheet(sheet);
    if (!form)
        return;
    editorRequest(
        this, RecordsApi::updateAllergy(id, form->updateBody()),
        [this, id](AllergyEntry updated) {
            // The server's answer replaces the entry at its place, so the card shows what was
            // actually stored.
            if (m_items)
                replaceById(*m_items, id, updated);
            Q_EMIT changed();
        },
        T()->recSaveError());
}

void AllergiesPageState::remove(qint64 id) {
    editorRequest(
        this, RecordsApi::deleteAllergy(id),
        [this, id] {
            if (m_items)
                eraseById(*m_items, id);
            Q_EMIT changed();
        },
        T()->recDeleteError());
}

void AllergiesPageState::forget(qint64 factId) {
    dropFact(factId);
}

QCoro::Task<void> AllergiesPageState::dropFact(qint64 factId) {
    QPointer<AllergiesPageState> self(this);
    try {
        // The fact leaves the list only after the assistant has dropped it; on failure it stays
        // and can be dismissed again.
        co_await AiChatApi::forgetMemory(factId);
        if (!self)
            co_return;
        eraseById(m_pending, factId);
        Q_EMIT changed();
    } catch (...) {
        // Forgetting never signs out: the assistant's refusal is only a failed delete.
        if (self)
            AppNotice::instance().show(T()->recDeleteError(), AppNotice::Tone::Error);
    }
}

QVariantList AllergiesPageState::items() const {
    QVariantList cards;
    // An unloaded list looks the same as an empty one here; `loaded` tells them apart.
    if (!m_items)
        return cards;
    const LocaleFormat format = LocaleFormat::current();
    for (const AllergyEntry& entry : *m_items)
        cards.append(allergyCard(entry, format));
    return cards;
}

QVariantList AllergiesPageState::pending() const {
    QVariantList cards;
    // The key is text built from the id, so fact 12 gets "fact-12".
    for (const MemoryFact& fact : m_pending)
        cards.append(QVariantMap{
            {u"key"_s, u"fact-%1"_s.arg(fact.id)}, {u"id"_s, fact.id}, {u"text"_s, fact.text}});
    return cards;
}

} // namespace zivazivu

#include "moc_allergies_page_state.cpp"
