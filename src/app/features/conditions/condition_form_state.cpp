/*
 * Backs the form that creates or edits a condition: it holds the typed values, offers kinds,
 * colours, dates and a doctor, and saves the result. begin() fills everything from an entry or
 * from defaults and starts a new generation; the setters then change m_values and emit `changed`,
 * on which the views are worked out afresh. save() freezes the values into a body and runSave()
 * sends it, ending in `saved` or in a failure kept for display. Answers belonging to an earlier
 * begin() leave the form untouched.
 */
#include "features/conditions/condition_form_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "features/careteam/care_team_visuals.h"
#include "features/conditions/condition_views.h"
#include "features/conditions/condition_visuals.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/family_care_api.h"
#include "state/conditions_state.h"
#include "state/mobile_refresh.h"
#include "state/pregnancy_relevance.h"

#include <QLoggingCategory>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcForm, "zivazivu.conditions.form")

QDate today() {
    // The local calendar day, so that near midnight "today" is the user's day and not the UTC one.
    return Clock::instance().now().toLocalTime().date();
}

std::optional<QDate> dayOf(const std::optional<QDateTime>& time) {
    return time ? std::optional(time->date()) : std::nullopt;
}

} // namespace

ConditionFormState::ConditionFormState(QObject* parent)
    : QObject(parent) {
    // Connected before begin() so that its `changed` already fills the two remembered lists.
    connect(this, &ConditionFormState::changed, this, &ConditionFormState::refreshLists);
    // Starts as a blank new condition, so the getters have valid values before QML calls begin()
    // itself.
    begin({});
}

// Kinds and swatches have signals of their own, emitted only when their content differs. Typing a
// note emits `changed` but leaves both lists equal, so their views are not rebuilt at each
// keystroke.
void ConditionFormState::refreshLists() {
    if (QVariantList now = kinds(); now != m_shownKinds) {
        m_shownKinds = std::move(now);
        Q_EMIT kindsChanged();
    }
    if (QVariantList now = swatches(); now != m_shownSwatches) {
        m_shownSwatches = std::move(now);
        Q_EMIT swatchesChanged();
    }
}

void ConditionFormState::begin(const QVariant& initial) {
    ++m_generation;
    m_initial.reset();
    // Anything that is not a ConditionEntry, an empty QVariant included, means a new condition.
    if (initial.canConvert<ConditionEntry>())
        m_initial = initial.value<ConditionEntry>();
    // Points into m_initial, so it is valid only while that is not reassigned.
    const ConditionEntry* e = m_initial ? &*m_initial : nullptr;
    m_values = ConditionFormValues{
        .name = e ? e->name : QString(),
        .kind = e ? e->kind : u"illness"_s,
        .status = e && e->status ? *e->status : u"active"_s,
        .start = e ? dayOf(e->onsetDate) : std::nullopt,
        .end = e ? dayOf(e->endDate) : std::nullopt,
        .due = e ? dayOf(e->dueDate) : std::nullopt,
        .color = e ? e->color : std::nullopt,
        .note = e ? e->note.value_or(QString()) : QString(),
        .doctorId = e ? e->careContactId : std::nullopt,
        .editing = e != nullptr,
    };
    // Fixed once per opening from the active person and the edited entry; choosing another kind
    // later does not shorten the offer.
    m_kinds = offeredConditionKinds(pregnancyRelevantForActive(), e);
    m_doctor.reset();
    m_saving = false;
    m_failure = {};
    // The entry stores just the doctor's id; the name and icon arrive later through
    // lookUpDoctor(), and the form is usable meanwhile.
    if (m_values.doctorId)
        lookUpDoctor(*m_values.doctorId);
    Q_EMIT changed();
}

QString ConditionFormState::title() const {
    return editing() ? T()->cdEdit() : T()->cdNew();
}

void ConditionFormState::setName(const QString& name) {
    if (name == m_values.name)
        return;
    m_values.name = name;
    Q_EMIT changed();
}

void ConditionFormState::setNote(const QString& note) {
    if (note == m_values.note)
        return;
    m_values.note = note;
    Q_EMIT changed();
}

QString ConditionFormState::errorAt(QStringView field) const {
    return m_failure.at(field, {u"name", u"note"});
}

QVariantList ConditionFormState::kinds() const {
    const auto t = T();
    // An empty name gives no basis for a colour, so "?" takes its place here and in
    // automaticColor(), keeping the two previews in step.
    const QString preview = m_values.name.trimmed().isEmpty() ? u"?"_s : m_values.name.trimmed();
    QVariantList list;
    for (const QString& kind : m_kinds)
        list.append(QVariantMap{
            {u"kind"_s, kind},
            {u"label"_s, conditionKindLabel(*t, kind)},
            {u"icon"_s, conditionKindIcon(kind)},
            {u"color"_s,
             conditionPaletteFor(m_values.color, preview, kind == u"pregnancy"_s).middle()}});
    return list;
}

QVariantList ConditionFormState::statuses() const {
    const auto t = T();
    const std::pair<QString, QString> all[] = {{u"active"_s, t->cdStatusActive()},
                                               {u"chronic"_s, t->cdStatusChronic()},
                                               {u"resolved"_s, t->cdStatusResolved()}};
    QVariantList list;
    for (const auto& [status, label] : all)
        list.append(QVariantMap{{u"status"_s, status}, {u"label"_s, label}});
    return list;
}

std::optional<QDate>* ConditionFormState::field(const QString& name) {
    // The cast is sound because this overload runs on a non-const object; the name lookup is then
    // written just once, in the const version.
    return const_cast<std::optional<QDate>*>(std::as_const(*this).field(name));
}

const std::optional<QDate>* ConditionFormState::field(const QString& name) const {
    if (name == u"start"_s)
        return &m_values.start;
    if (name == u"end"_s)
        return &m_values.end;
    if (name == u"due"_s)
        return &m_values.due;
    // An unknown name gives null. pickerRange(), setDate() and clearDate() test for it, since
    // their names come from outside.
    return nullptr;
}

QString ConditionFormState::labelOf(const QString& name) const {
    const auto t = T();
    if (name == u"due"_s)
        return t->cdDueDate();
    if (name == u"end"_s)
        return t->cdEnd();
    // The start date doubles as the last period of a pregnancy, hence the other label for the same
    // field.
    return pregnancy() ? t->cdLmp() : t->cdStart();
}

QVariantMap ConditionFormState::tile(const QString& name, bool allowFuture) const {
    // Dereferenced without a test, so `name` must be "start", "end" or "due". The callers in this
    // class pass those as literals.
    const std::optional<QDate>& date = *field(name);
    return {{u"field"_s, name},
            {u"label"_s, labelOf(name)},
            {u"value"_s, date ? LocaleFormat::current().skeleton(*date, u"yMMMd"_s) : u"—"_s},
            {u"set"_s, date.has_value()},
            {u"allowFuture"_s, allowFuture}};
}

QVariantList ConditionFormState::dateTiles() const {
    // A pregnancy leads with its due date and leaves the end to pregnancyEndTile(), which offers
    // it only when editing; that matches conditionFormBody(), which ignores the end of a new one.
    if (pregnancy())
        return {tile(u"due"_s, true), tile(u"start"_s, false)};
    return {tile(u"start"_s, false), tile(u"end"_s, true)};
}

QString ConditionFormState::dateError() const {
    return endsBeforeStart(m_values) ? T()->seEndsBeforeStart() : QString();
}

QVariant ConditionFormState::pregnancyEndTile() const {
    if (!pregnancy() || !editing())
        return {};
    return tile(u"end"_s, true);
}

ProfileColor ConditionFormState::automaticColor() const {
    // A throwaway entry with only the name and kind filled in, so the result is what the condition
    // gets when no colour is picked, whatever m_values.color holds.
    ConditionEntry preview;
    preview.name = m_values.name.trimmed().isEmpty() ? u"?"_s : m_values.name.trimmed();
    preview.kind = m_values.kind;
    return conditionColor(preview);
}

QColor ConditionFormState::previewColor() const {
    // With no key chosen, or one that yields no palette entry, the automatic colour is used.
    return profileColorByKey(m_values.color).value_or(automaticColor()).middle();
}

QString ConditionFormState::previewText() const {
    const auto t = T();
    // pregnancyFrom() works on date-times, so each day is passed as its first moment; a missing
    // date stays missing.
    const auto asTime = [](const std::optional<QDate>& d) {
        return d ? std::optional(d->startOfDay()) : std::nullopt;
    };
    const std::optional<PregnancyInfo> p =
        pregnancyFrom(asTime(m_values.due), asTime(m_values.start), today());
    // Without enough dates to work out a pregnancy, the hint asks for them instead.
    if (!p)
        return t->cdPregnancyHint();
    // The due day itself, with 0 days left, still reads as "due in"; the "passed" text starts at
    // -1.
    return t->cdWeek(int(p->week)) + u" · "_s + t->cdTrimester(int(p->trimester)) + u" · "_s +
           (p->daysLeft < 0 ? t->cdDuePassed() : t->cdDueIn(int(p->daysLeft)));
}

QVariantList ConditionFormState::swatches() const {
    // The automatic choice comes first under an empty key, which chooseColor() turns back into "no
    // colour stored". It is recomputed from the name and kind, so this swatch can change while the
    // user types.
    QVariantList list{QVariantMap{{u"key"_s, QString()},
                                  {u"colors"_s, gradientColors(automaticColor().colors)},
                                  {u"label"_s, T()->cdColorAuto()}}};
    for (const ProfileColor& entry : profilePalette())
        if (entry.key != u"brand"_s)
            list.append(QVariantMap{{u"key"_s, entry.key},
                                    {u"colors"_s, gradientColors(entry.colors)},
                                    {u"label"_s, QString()}});
    return list;
}

QString ConditionFormState::doctorTitle() const {
    if (m_doctor)
        return m_doctor->name;
    // The ellipsis marks a doctor who is linked but whose contact has not been read, which also
    // remains so if the lookup fails.
    return m_values.doctorId ? u"…"_s : T()->cdMainDoctorPick();
}

QString ConditionFormState::doctorSubtitle() const {
    if (!m_doctor)
        return {};
    const QString subtitle = m_doctor->subtitle();
    return subtitle.isEmpty() ? m_doctor->kindLabel() : subtitle;
}

QString ConditionFormState::doctorIcon() const {
    return m_doctor ? careKindIcon(m_doctor->kind) : QString();
}

QColor ConditionFormState::doctorColor() const {
    return m_doctor ? careKindColor(m_doctor->kind) : QColor();
}

void ConditionFormState::chooseKind(const QString& kind) {
    // Dates and status are kept, so switching to another kind and back loses nothing;
    // conditionFormBody() decides at saving which of them count.
    m_values.kind = kind;
    Q_EMIT changed();
}

void ConditionFormState::chooseStatus(const QString& status) {
    m_values.status = status;
    Q_EMIT changed();
}

void ConditionFormState::chooseColor(const QString& key) {
    m_values.color = key.isEmpty() ? std::nullopt : std::optional(key);
    Q_EMIT changed();
}

QVariantMap ConditionFormState::pickerRange(const QString& name) const {
    const std::optional<QDate>* date = field(name);
    if (!date)
        return {};
    // Only the start is held to the nearer limit of 366 days ahead; an end or due date may lie up
    // to 1,095 days ahead.
    const DatePickerRange range = datePickerRange(*date, name != u"start"_s, today());
    return {{u"first"_s, range.first.toString(Qt::ISODate)},
            {u"last"_s, range.last.toString(Qt::ISODate)},
            {u"initial"_s, range.initial.toString(Qt::ISODate)},
            {u"title"_s, labelOf(name)}};
}

void ConditionFormState::setDate(const QString& name, int year, int month, int day) {
    std::optional<QDate>* date = field(name);
    // QDate rejects impossible days, so 30 February is invalid and leaves the former date in
    // place.
    const QDate picked(year, month, day);
    if (!date || !picked.isValid())
        return;
    *date = picked;
    Q_EMIT changed();
}

void ConditionFormState::clearDate(const QString& name) {
    if (std::optional<QDate>* date = field(name)) {
        date->reset();
        Q_EMIT changed();
    }
}

void ConditionFormState::setDoctor(const QVariant& contact) {
    if (!contact.canConvert<CareContact>())
        return;
    m_doctor = contact.value<CareContact>();
    // The id changes along with the contact, so a lookup still running for the previous doctor
    // finds a different id and drops its answer.
    m_values.doctorId = m_doctor->id;
    Q_EMIT changed();
}

void ConditionFormState::clearDoctor() {
    m_doctor.reset();
    m_values.doctorId.reset();
    Q_EMIT changed();
}

QCoro::Task<void> ConditionFormState::lookUpDoctor(qint64 id) {
    QPointer<ConditionFormState> self(this);
    const int generation = m_generation;
    try {
        const std::vector<CareContact> team = co_await FamilyCareApi::careTeam();
        // Guards against both a form begun anew and a doctor picked or cleared during the request.
        // Without the id test, a slow answer would bring back the former doctor's name beside the
        // new id.
        if (!shows(self, generation) || m_values.doctorId != id)
            co_return;
        for (const CareContact& contact : team)
            if (contact.id == id) {
                m_doctor = contact;
                Q_EMIT changed();
                break;
            }
    } catch (...) {
        qCInfo(lcForm).noquote() << "the care team could not be read:"
                                 << errorText(std::current_exception());
    }
}

void ConditionFormState::save() {
    if (!canSave())
        return;
    // Set and announced before the request starts, and the old failure is cleared so it does not
    // linger during a new attempt.
    m_saving = true;
    m_failure = {};
    Q_EMIT changed();
    // The body is built now and handed over by value, so edits made while the request runs do not
    // reach it.
    runSave(conditionFormBody(m_values, today()));
}

QCoro::Task<void> ConditionFormState::runSave(ConditionChanges body) {
    QPointer<ConditionFormState> self(this);
    const int generation = m_generation;
    // A copy, because begin() may replace m_initial, or the form may be destroyed, before the
    // answer comes.
    const std::optional<ConditionEntry> initial = m_initial;
    std::optional<ConditionEntry> stored;
    // Kept outside the catch block so that it can be shown after the checks below.
    std::exception_ptr failure;
    try {
        // Not a conditional expression: g++ 12 runs both awaits of one.
        if (initial)
            stored = co_await ConditionsApi::update(initial->id, body);
        else
            stored = co_await ConditionsApi::create(conditionInputFrom(body));
    } catch (...) {
        failure = std::current_exception();
        qCWarning(lcForm).noquote() << "the condition could not be saved:" << errorText(failure);
    }
    // Comes before the shows() test on purpose: the server has stored the condition, so the shared
    // lists must be refreshed even if the form is closed or shows something else.
    if (stored) {
        ConditionsState::instance().invalidate();
        MobileRefresh::instance().bump();
    }
    if (!shows(self, generation))
        co_return;
    if (!stored) {
        // Only a failure frees the form for another try, with the typed values intact. After a
        // success m_saving stays set until the next begin().
        m_saving = false;
        m_failure = saveFailure(failure, T()->cdSaveError());
        Q_EMIT changed();
        co_return;
    }
    Q_EMIT saved(QVariant::fromValue(*stored));
}

} // namespace zivazivu

#include "moc_condition_form_state.cpp"
