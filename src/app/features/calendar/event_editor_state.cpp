/*
 * Keeps the fields of an event form from their starting values to the stored result. A begin call
 * resets the fields, fills them, starts loading care suggestions and then takes a snapshot,
 * against which later changes are measured. Setters and picked suggestions write the fields and
 * emit changed, on which the bound properties are read again. Saving settles the care contact
 * first and sends the event after it. Loading, saving and deleting are started with the current
 * session number and compare it after waiting, to notice that another form has begun.
 */
#include "features/calendar/event_editor_state.h"

#include "core/clock.h"
#include "features/calendar/calendar_load.h"
#include "features/calendar/category_colors.h"
#include "features/calendar/event_form_rules.h"
#include "l10n/current_locale.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/calendar_events_api.h"
#include "services/failure_message.h"
#include "services/family_care_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/calendar_sync_service.h"
#include "state/conditions_state.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace zivazivu {

namespace {

Q_LOGGING_CATEGORY(lcEditor, "zivazivu.calendar.editor")

const QStringList kCurrencies{QStringLiteral("RON"), QStringLiteral("EUR"), QStringLiteral("USD")};

// Without an active profile there is no id, and a new care contact is then created without
// assigning it to a person.
std::optional<qint64> activePersonId() {
    const auto& person = ActiveProfileState::instance().active();
    return person ? std::optional<qint64>(person->id) : std::nullopt;
}

// The form works with local dates and times of day, so the clock's reading is converted before it
// is split into them.
QDateTime now() {
    return Clock::instance().now().toLocalTime();
}

// Notes made up of spaces alone are sent as no value rather than as blank text.
std::optional<QString> trimmedOrNone(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

EventEditorState::EventEditorState(QObject* parent)
    : QObject(parent) {
    // The shell keeps its editor through a change of language.
    connect(&CurrentLocale::instance(), &CurrentLocale::changed, this, &EventEditorState::changed);
    reset();
    // The snapshot has to follow the reset. An untouched Draft has no valid date, so without this
    // line modified() would be true from the start.
    m_begun = draft();
}

void EventEditorState::reset() {
    // A load, save or delete of the previous form still holds the old number, so its session check
    // fails when it resumes.
    ++m_session;
    m_event.reset();
    m_deletable = false;
    m_title.clear();
    m_notes.clear();
    m_practitioner.clear();
    m_specialty.clear();
    m_organization.clear();
    m_address.clear();
    m_price.clear();
    m_currency = QStringLiteral("RON");
    m_paymentStatus.reset();
    m_careContactId.reset();
    m_category = EventCategory::appointment;
    const QDateTime at = now();
    m_selectedDate = at.date();
    // Seconds are dropped, here and wherever a time enters the form: 14:37:52 becomes 14:37.
    // Otherwise an end chosen in the same minute, 14:37:00, would count as before the start.
    m_startTime = QTime(at.time().hour(), at.time().minute());
    m_endTime.reset();
    m_confirmed = false;
    m_reminderMinutes.reset();
    // A request of the previous form may still be running. Its session check returns before it
    // would clear the flag, so the flag is cleared here, or the new form could not be saved.
    m_saving = false;
    m_conditionIds.clear();
    m_suggestions.clear();
    // Until the new list arrives, unsavedCare() gives nothing, so no name is offered for saving
    // against an empty list.
    m_suggestionsLoaded = false;
    m_saveCare = true;
}

// The values fill Draft by position, and neighbours of the same type would swap without a compile
// error. A new field has to be added at the same place in both, or modified() does not notice it.
// The suggestions and the saving flag stay out, since they are not the user's input.
EventEditorState::Draft EventEditorState::draft() const {
    return {m_title,           m_notes,        m_practitioner, m_specialty,     m_organization,
            m_address,         m_price,        m_currency,     m_paymentStatus, m_careContactId,
            m_category,        m_selectedDate, m_startTime,    m_endTime,       m_confirmed,
            m_reminderMinutes, m_conditionIds, m_saveCare};
}

// Has to come last in a begin call: whatever is set after the snapshot counts as the user's
// change.
void EventEditorState::begun() {
    m_begun = draft();
    Q_EMIT changed();
}

void EventEditorState::beginNew(const QDateTime& initial) {
    reset();
    // An invalid value, which is also the default argument, keeps the current day and minute from
    // reset().
    if (initial.isValid()) {
        const QDateTime local = initial.toLocalTime();
        m_selectedDate = local.date();
        m_startTime = QTime(local.time().hour(), local.time().minute());
    }
    // A QCoro task starts at once and runs on although its handle is dropped, so the form is
    // usable before the suggestions are there. They are not part of the draft, and their arrival
    // does not make the form modified.
    loadSuggestions(m_session);
    begun();
}

void EventEditorState::beginNewLinked(const QVariantList& conditionIds) {
    beginNew();
    setConditions(conditionIds);
    // beginNew() took its snapshot before the conditions were set. Taking it again keeps the
    // preset links from counting as a change.
    begun();
}

void EventEditorState::beginEdit(const QVariant& value, bool deletable) {
    reset();
    const auto event = value.value<CalendarScheduledEvent>();
    // Holding an event is what makes editing() true and lets runSave() send an update instead of
    // creating a new one.
    m_event = event;
    m_deletable = deletable;
    m_title = event.title;
    m_notes = event.notes.value_or(QString());
    const AppointmentDetails& d = event.details;
    m_practitioner = d.practitioner.value_or(QString());
    m_specialty = d.specialty.value_or(QString());
    m_organization = d.organization.value_or(QString());
    m_address = d.address.value_or(QString());
    m_price = d.price ? priceFieldText(*d.price) : QString();
    // Upper case lets a stored "eur" match the offered EUR instead of joining the list as a
    // currency of its own.
    m_currency = d.currency ? d.currency->toUpper() : QStringLiteral("RON");
    m_paymentStatus = d.paymentStatus;
    m_careContactId = d.careContactId;
    m_category = event.category;
    const QDateTime start = event.startTime.toLocalTime();
    m_selectedDate = start.date();
    m_startTime = QTime(start.time().hour(), start.time().minute());
    if (event.endTime) {
        const QTime end = event.endTime->toLocalTime().time();
        m_endTime = QTime(end.hour(), end.minute());
    }
    m_confirmed = event.isConfirmed;
    m_reminderMinutes = event.reminderMinutes;
    loadSuggestions(m_session);
    begun();
}

// The caller's permission is not enough: an event that came from the platform cannot be deleted
// here. confirmDelete() asks this again, which also ensures that m_event is set when runDelete()
// reads its id.
bool EventEditorState::canDelete() const {
    return m_deletable && m_event && !m_event->fromPlatform;
}

void EventEditorState::setPractitioner(const QString& text) {
    // A bound input may write the unchanged text back. Returning here keeps the link to a contact
    // that was just picked, which the lines below would clear.
    if (text == m_practitioner)
        return;
    m_practitioner = text;
    // A changed name no longer names the contact that was picked.
    m_careContactId.reset();
    Q_EMIT changed();
}

QVariantList EventEditorState::currencies() const {
    QStringList values = kCurrencies;
    // With "GBP" as the event's currency the labels are lei, €, USD and GBP; a value without a
    // label of its own shows its code.
    if (!values.contains(m_currency))
        values << m_currency;
    QVariantList list;
    for (const QString& value : values) {
        const QString label = value == u"RON"   ? QStringLiteral("lei")
                              : value == u"EUR" ? QStringLiteral("€")
                                                : value;
        list.push_back(
            QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("label"), label}});
    }
    return list;
}

// The status has no value only until the first call for a form that began without one. With a
// price, collectDetails() turns a missing status into "unpaid" as well.
void EventEditorState::setPaid(bool paid) {
    m_paymentStatus = paid ? QStringLiteral("paid") : QStringLiteral("unpaid");
    Q_EMIT changed();
}

// Applies the test that linkOrSaveCare() applies before it creates a contact, so the offer and the
// save agree. hasDetails() is asked first because unsavedCare() does not turn away categories
// without details.
bool EventEditorState::showSaveCare() const {
    return hasDetails() && unsavedCare(m_category,
                                       {m_practitioner, m_specialty, m_organization, m_address,
                                        m_price, m_currency, m_paymentStatus, m_careContactId},
                                       m_suggestions, m_suggestionsLoaded)
                               .has_value();
}

// The value is the enum's number, and chooseCategory() turns it back by searching the same list of
// creatable categories.
QVariantList EventEditorState::categories() const {
    QVariantList chips;
    for (EventCategory category : EventCategories::creatable()) {
        chips.push_back(
            QVariantMap{{QStringLiteral("value"), static_cast<int>(category)},
                        {QStringLiteral("label"), EventCategories::displayName(category)},
                        {QStringLiteral("glyph"), categoryGlyph(category)},
                        {QStringLiteral("color"), categoryChipColor(category)},
                        {QStringLiteral("iconColor"), categoryIconColor(category)},
                        {QStringLiteral("selected"), category == m_category}});
    }
    return chips;
}

bool EventEditorState::hasDetails() const {
    // The qualified name reaches the free function; unqualified it would find this member, which
    // takes no argument, and would not compile.
    return zivazivu::hasDetails(m_category);
}

// The skeleton has no year. yearText() supplies it, and only when it differs from the current one.
QString EventEditorState::dateText() const {
    return capitalized(
        LocaleFormat::current().skeleton(m_selectedDate, QStringLiteral("MMMMEEEEd")));
}

QString EventEditorState::yearText() const {
    return m_selectedDate.year() == now().date().year() ? QString()
                                                        : QString::number(m_selectedDate.year());
}

QString EventEditorState::endText() const {
    return m_endTime ? m_endTime->toString(QStringLiteral("HH:mm")) : QStringLiteral("—");
}

// An end equal to the start is accepted: from a start of 10:00, an end of 10:00 passes and 09:59
// does not. A non-empty text here makes save() return.
QString EventEditorState::endError() const {
    return m_endTime && *m_endTime < m_startTime ? T()->seEndsBeforeStart() : QString();
}

// collectDetails() drops the price of a category without details, so unreadable text left in the
// field must not block the save there.
QString EventEditorState::priceError() const {
    return hasDetails() ? priceProblem(m_price, *T()) : QString();
}

// The current time is a mere starting point for the picker. It is not stored, and hasEnd() stays
// false until setEnd() is called.
QTime EventEditorState::endTime() const {
    return m_endTime.value_or(QTime(now().time().hour(), now().time().minute()));
}

QString EventEditorState::firstDay() const {
    // An older event moves the first day back to its own.
    return std::min(now().date().addDays(-365), m_selectedDate).toString(Qt::ISODate);
}

// Two years ahead, or the event's own day if that is later. Together with firstDay() this keeps
// the selected day within the picker's bounds.
QString EventEditorState::lastDay() const {
    return std::max(now().date().addDays(730), m_selectedDate).toString(Qt::ISODate);
}

QString EventEditorState::reminderText() const {
    return reminderOptionText(m_reminderMinutes, *T());
}

// The index is the position in reminderOptions(), which chooseReminder() looks up again. A stored
// value outside the options, such as 45 minutes, selects no row and is kept until another choice
// is made.
QVariantList EventEditorState::reminderChoices() const {
    const auto t = T();
    QVariantList choices;
    int index = 0;
    for (const std::optional<qint64>& option : reminderOptions()) {
        choices.push_back(QVariantMap{{QStringLiteral("index"), index++},
                                      {QStringLiteral("label"), reminderOptionText(option, *t)},
                                      {QStringLiteral("selected"), option == m_reminderMinutes}});
    }
    return choices;
}

QVariantList EventEditorState::conditionIds() const {
    QVariantList ids;
    for (qint64 id : m_conditionIds)
        ids.push_back(id);
    return ids;
}

// The index of a row counts the matches, not m_suggestions. chooseDoctor() and choosePlace()
// repeat the same match on the same field to turn it back into a suggestion, so the matching here
// and there has to change together.
QVariantList EventEditorState::suggestionRows(bool place) const {
    const auto t = T();
    const std::vector<CareSuggestion> matched =
        matchCareSuggestions(m_suggestions, place ? m_organization : m_practitioner, place);
    QVariantList rows;
    int index = 0;
    for (const CareSuggestion& s : matched) {
        QStringList parts;
        // A suggestion without a contact id is marked as coming from appointments. A saved contact
        // shows its kind when it has no specialty to describe it, and a family doctor shows it in
        // either case.
        if (!s.contactId)
            parts << t->aemDinProgramari();
        else if (!s.specialty || s.kind == u"family_doctor")
            parts << s.kindLabel.value_or(QString());
        if (place) {
            parts << s.address.value_or(QString());
        } else {
            parts << s.specialty.value_or(QString()) << s.organization.value_or(QString());
        }
        // Empty parts go before the join, or a missing specialty would leave a separator in front
        // of the organization.
        parts.removeAll(QString());
        rows.push_back(QVariantMap{{QStringLiteral("index"), index++},
                                   {QStringLiteral("name"), s.name},
                                   {QStringLiteral("line"), parts.join(QStringLiteral(" · "))},
                                   {QStringLiteral("saved"), s.contactId.has_value()},
                                   {QStringLiteral("starred"), s.forPerson}});
    }
    return rows;
}

QVariantList EventEditorState::doctorSuggestions() const {
    return suggestionRows(false);
}

QVariantList EventEditorState::placeSuggestions() const {
    return suggestionRows(true);
}

// A number outside the creatable categories changes nothing. Details already typed stay in their
// fields when the category changes, and collectDetails() decides at the save which of them count.
void EventEditorState::chooseCategory(int category) {
    for (EventCategory c : EventCategories::creatable()) {
        if (static_cast<int>(c) == category) {
            m_category = c;
            Q_EMIT changed();
        }
    }
}

void EventEditorState::setDate(int year, int month, int day) {
    const QDate date(year, month, day);
    // An impossible day, such as 30 February, leaves the previous date in place.
    if (!date.isValid())
        return;
    m_selectedDate = date;
    Q_EMIT changed();
}

// The end does not move along with the start. If it is now the earlier one, endError() says so and
// holds back the save.
void EventEditorState::setStart(int hour, int minute) {
    if (!QTime::isValid(hour, minute, 0))
        return;
    m_startTime = QTime(hour, minute);
    Q_EMIT changed();
}

void EventEditorState::setEnd(int hour, int minute) {
    if (!QTime::isValid(hour, minute, 0))
        return;
    m_endTime = QTime(hour, minute);
    Q_EMIT changed();
}

void EventEditorState::clearEnd() {
    m_endTime.reset();
    Q_EMIT changed();
}

void EventEditorState::chooseReminder(int index) {
    if (index < 0 || index >= int(reminderOptions().size()))
        return;
    // Index 0 is the choice of no reminder and stores no value; index 3 stores 60.
    m_reminderMinutes = reminderOptions()[std::size_t(index)];
    Q_EMIT changed();
}

void EventEditorState::chooseDoctor(int index) {
    const auto matched = matchCareSuggestions(m_suggestions, m_practitioner, false);
    // The matches may have become fewer since the rows were drawn, so an index beyond them is
    // ignored.
    if (index >= 0 && index < int(matched.size()))
        pickSuggestion(matched[std::size_t(index)]);
}

void EventEditorState::choosePlace(int index) {
    const auto matched = matchCareSuggestions(m_suggestions, m_organization, true);
    if (index >= 0 && index < int(matched.size()))
        pickSuggestion(matched[std::size_t(index)]);
}

void EventEditorState::pickSuggestion(const CareSuggestion& s) {
    // A value the suggestion lacks, or has only as blanks, leaves the field as the user filled it.
    const auto fill = [](QString& field, const std::optional<QString>& value) {
        if (value && !value->trimmed().isEmpty())
            field = *value;
    };
    if (!s.isPlace) {
        // Written directly, because setPractitioner() would emit changed while the other fields
        // still hold their old values.
        m_practitioner = s.name;
        fill(m_specialty, s.specialty);
        fill(m_organization, s.organization);
        fill(m_address, s.address);
        m_careContactId = s.contactId;
    } else {
        m_organization = s.name;
        fill(m_address, s.address);
        // A place supplies the linked contact only while no doctor is named. With a doctor typed
        // in, the place and its address are filled and the link stays as it was.
        if (s.contactId && m_practitioner.trimmed().isEmpty())
            m_careContactId = s.contactId;
    }
    // Comes before changed, so that a field can give up its focus before the new values are
    // announced.
    Q_EMIT suggestionPicked();
    Q_EMIT changed();
}

void EventEditorState::setSuggestions(std::vector<CareSuggestion> suggestions) {
    m_suggestions = std::move(suggestions);
    // An empty list counts as loaded too, so the first doctor or place can still be offered for
    // saving.
    m_suggestionsLoaded = true;
    Q_EMIT changed();
}

void EventEditorState::setConditions(const QVariantList& ids) {
    std::vector<qint64> next;
    // The first occurrence of an id keeps its place: 4, 9, 4 becomes 4, 9.
    for (const QVariant& id : ids)
        if (std::find(next.begin(), next.end(), id.toLongLong()) == next.end())
            next.push_back(id.toLongLong());
    std::vector<qint64> added;
    // Compared with the old links, so this has to happen before m_conditionIds takes the new list.
    // With 4 linked and 4, 9 given, only 9 is added.
    std::copy_if(next.begin(), next.end(), std::back_inserter(added), [this](qint64 id) {
        return std::find(m_conditionIds.begin(), m_conditionIds.end(), id) == m_conditionIds.end();
    });
    m_conditionIds = std::move(next);
    Q_EMIT changed();
    // A contact is filled in only for a newly linked condition and while both names are blank, so
    // a name already typed is not replaced and removing a link fills nothing.
    if (added.empty() || !hasDetails() || !m_practitioner.trimmed().isEmpty() ||
        !m_organization.trimmed().isEmpty())
        return;
    const std::vector<ConditionEntry> active = ConditionsState::instance().active();
    for (qint64 id : added) {
        const auto condition = std::find_if(active.begin(), active.end(),
                                            [id](const ConditionEntry& c) { return c.id == id; });
        // The check for a value matters: two empty optionals compare equal, so a condition without
        // a contact would match the first suggestion that has no contact id.
        if (condition == active.end() || !condition->careContactId)
            continue;
        const auto match = std::find_if(m_suggestions.begin(), m_suggestions.end(),
                                        [&condition](const CareSuggestion& s) {
                                            return s.contactId == condition->careContactId;
                                        });
        if (match != m_suggestions.end()) {
            // The first added condition whose contact is among the suggestions decides, and later
            // ones are not looked at.
            pickSuggestion(*match);
            return;
        }
    }
}

QCoro::Task<void> EventEditorState::loadSuggestions(quint64 session) {
    QPointer<EventEditorState> self(this);
    try {
        std::vector<CareSuggestion> suggestions = co_await loadCareSuggestions(activePersonId());
        // The pointer is tested before m_session, since the editor may have been destroyed during
        // the wait.
        if (self && session == m_session)
            setSuggestions(std::move(suggestions));
    } catch (...) {
        // The form works without suggestions, so a failure is only logged. m_suggestionsLoaded
        // stays false, and no name is then offered for saving.
        qCInfo(lcEditor).noquote()
            << "no care suggestions:" << failureSummary(std::current_exception());
    }
}

QDateTime EventEditorState::startAt() const {
    return QDateTime(m_selectedDate, m_startTime, Qt::LocalTime);
}

void EventEditorState::save() {
    // confirmDelete() sets and checks the same flag, so a save and a deletion of one form do not
    // overlap.
    if (m_saving)
        return;
    const auto t = T();
    if (m_title.trimmed().isEmpty()) {
        AppNotice::instance().show(t->aemTitlulEsteObligatoriu());
        return;
    }
    // Returns without a notice, because both texts are already shown through their properties.
    if (!endError().isEmpty() || !priceError().isEmpty())
        return;
    // Has to be set before runSave(), which runs at once up to its first real wait and clears the
    // flag itself when it ends.
    m_saving = true;
    Q_EMIT changed();
    runSave(m_session);
}

// The outcome is left in m_careContactId, so runSave() has to await this before it collects the
// details.
QCoro::Task<void> EventEditorState::linkOrSaveCare() {
    if (!hasDetails() || m_careContactId)
        co_return;
    const QString doctor = isAnalysis() ? QString() : m_practitioner.trimmed();
    const QString place = m_organization.trimmed();
    // A named doctor is looked up alone, and the place counts only without one. For an analysis
    // the doctor's field is treated as blank, so the place decides.
    const std::optional<CareSuggestion> saved =
        !doctor.isEmpty()  ? savedNamed(m_suggestions, doctor, false)
        : !place.isEmpty() ? savedNamed(m_suggestions, place, true)
                           : std::nullopt;
    // Linking a contact that already exists does not depend on m_saveCare; that switch governs
    // only the creation of a new one.
    if (saved) {
        m_careContactId = saved->contactId;
        co_return;
    }
    const std::optional<UnsavedCare> unsaved =
        unsavedCare(m_category,
                    {m_practitioner, m_specialty, m_organization, m_address, m_price, m_currency,
                     m_paymentStatus, m_careContactId},
                    m_suggestions, m_suggestionsLoaded);
    if (!unsaved || !m_saveCare)
        co_return;
    CareContactDraft draft;
    draft.kind = unsaved->isPlace ? QStringLiteral("clinic") : QStringLiteral("specialist");
    draft.name = unsaved->name;
    draft.specialty = unsaved->isPlace ? QString() : m_specialty;
    draft.organization = unsaved->isPlace ? QString() : m_organization;
    draft.address = m_address;
    if (const std::optional<qint64> person = activePersonId())
        draft.assign(*person);
    QPointer<EventEditorState> self(this);
    try {
        const CareContact contact = co_await FamilyCareApi::create(std::move(draft));
        if (self)
            m_careContactId = contact.id;
    } catch (...) {
        // Caught here so that the event is still saved, just without a link to a contact.
        qCWarning(lcEditor).noquote()
            << "the care contact was not saved:" << failureSummary(std::current_exception());
    }
}

QCoro::Task<void> EventEditorState::runSave(quint64 session) {
    QPointer<EventEditorState> self(this);
    const auto t = T();
    try {
        co_await linkOrSaveCare();
        // Nothing of the event has been sent yet. If another form began during the wait, its
        // fields would be read below, so the save ends here.
        if (!self || session != m_session)
            co_return;
        const AppointmentDetails details =
            collectDetails(m_category, {m_practitioner, m_specialty, m_organization, m_address,
                                        m_price, m_currency, m_paymentStatus, m_careContactId});
        const QDateTime start = startAt();
        const std::optional<QDateTime> end =
            m_endTime
                ? std::optional<QDateTime>(QDateTime(m_selectedDate, *m_endTime, Qt::LocalTime))
                : std::nullopt;
        // The fields a new event and a change of one both carry.
        const auto fill = [&](auto& fields) {
            fields.title = m_title.trimmed();
            fields.category = m_category;
            fields.startTime = start;
            // On a change, a cleared value travels as null, so the server forgets it.
            fields.endTime = end;
            fields.notes = trimmedOrNone(m_notes);
            fields.isConfirmed = m_confirmed;
            fields.reminderMinutes = m_reminderMinutes;
            fields.details = details;
        };
        CalendarScheduledEvent stored;
        if (m_event) {
            CalendarEventChanges changes;
            fill(changes);
            stored = co_await CalendarEventsApi::updateEvent(m_event->id, std::move(changes));
        } else {
            NewCalendarEvent event;
            fill(event);
            // The links travel with a new event only; the changes of an existing one do not carry
            // them.
            event.conditionIds = m_conditionIds;
            stored = co_await CalendarEventsApi::createEvent(std::move(event));
        }
        // Comes before the session check: the server has the event by now, so the calendar has to
        // hear of it even if this form is gone.
        CalendarSyncService::instance().notifyLocalChange();
        if (!self || session != m_session)
            co_return;
        m_saving = false;
        Q_EMIT changed();
        // Emitted last, with the saving flag already cleared, so a listener may begin another form
        // or destroy the editor.
        Q_EMIT saved(QVariant::fromValue(stored), static_cast<int>(stored.category));
    } catch (...) {
        if (!self || session != m_session)
            co_return;
        m_saving = false;
        Q_EMIT changed();
        AppNotice::instance().show(t->errGeneric(failureMessage(std::current_exception())));
    }
}

void EventEditorState::confirmDelete() {
    if (!canDelete() || m_saving)
        return;
    m_saving = true;
    Q_EMIT changed();
    runDelete(m_session);
}

QCoro::Task<void> EventEditorState::runDelete(quint64 session) {
    QPointer<EventEditorState> self(this);
    const auto t = T();
    try {
        co_await CalendarEventsApi::deleteEvent(m_event->id);
        // As in runSave(), the deletion is announced even when the form has moved on meanwhile.
        CalendarSyncService::instance().notifyLocalChange();
        if (!self || session != m_session)
            co_return;
        m_saving = false;
        Q_EMIT changed();
        Q_EMIT deleted();
        // Uses no member of the editor, which a listener of deleted() may have destroyed.
        AppNotice::instance().show(t->cpEvenimentSters());
    } catch (...) {
        if (!self || session != m_session)
            co_return;
        m_saving = false;
        Q_EMIT changed();
        AppNotice::instance().show(t->errGeneric(failureMessage(std::current_exception())));
    }
}

} // namespace zivazivu

#include "moc_event_editor_state.cpp"
