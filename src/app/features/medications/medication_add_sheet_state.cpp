/*
 * Holds the form for adding a medicine and sends it as one new entry. Each edit emits changed(),
 * on which the bound properties are read again, and edits in the schedule draft are forwarded the
 * same way. start() clears the form, save() checks ready() and hands input() to the coroutine
 * run(), which awaits the create function. start(), close() and run() share the counter m_opening,
 * by which an answer meant for an earlier opening is recognised and ignored.
 */
#include "features/medications/medication_add_sheet_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "features/family/person_view.h"
#include "features/medications/med_views.h"
#include "features/medications/medications_screen_state.h"
#include "l10n/t.h"
#include "state/active_profile_state.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcAdd, "zivazivu.medications.add")

std::optional<QString> nonEmpty(const QString& text) {
    // Blank text is sent as no value rather than as an empty string.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// A strength whose amount is 0 or below ("-500 mg", "0 mg"); one without an
// amount ("forte") is the box's own word.
bool strengthImpossible(const QString& text) {
    // Accepts a hyphen or the typographic minus, with spaces after it, and only a number at the
    // very start. "− 0,5 mg" is captured as "− 0,5", becomes "-0.5" below and is refused; "500 mg"
    // passes.
    static const QRegularExpression amount(u"^[-\u2212]?\\s*\\d+([.,]\\d+)?"_s);
    const QString trimmed = text.trimmed();
    const QRegularExpressionMatch found = amount.match(trimmed);
    if (!found.hasMatch())
        return false;
    static const QRegularExpression space(u"\\s"_s);
    QString number = found.captured(0);
    number.remove(space);
    number.replace(u',', u'.');
    number.replace(u'\u2212', u'-');
    return number.toDouble() <= 0;
}

} // namespace

MedicationAddSheetState::MedicationAddSheetState(QObject* parent)
    : QObject(parent)
    , m_create(
          [](MedicationInput input) { return HistoryApi::createMedication(std::move(input)); }) {
    // Without this link, edits to the dose or the colours would not refresh ready, palette and
    // swatchIndex.
    connect(&m_draft, &ScheduleDraftModel::changed, this, &MedicationAddSheetState::changed);
}

void MedicationAddSheetState::setName(const QString& text) {
    // An unchanged text emits nothing, so a field bound both ways does not set off needless
    // updates.
    if (text == m_name)
        return;
    m_name = text;
    Q_EMIT changed();
}

QString MedicationAddSheetState::strengthError() const {
    return strengthImpossible(m_strength) ? T()->seStrengthAboveZero() : QString();
}

// save() asks this too, so while a save is running a second tap does nothing. An empty strength or
// dose does not stand in the way.
bool MedicationAddSheetState::ready() const {
    return !m_saving && !m_name.trimmed().isEmpty() && !strengthImpossible(m_strength) &&
           !m_draft.draft().doseImpossible();
}

void MedicationAddSheetState::setStrength(const QString& text) {
    if (text == m_strength)
        return;
    m_strength = text;
    Q_EMIT changed();
}

void MedicationAddSheetState::setForm(const QString& text) {
    if (text == m_form)
        return;
    m_form = text;
    Q_EMIT changed();
}

QVariantList MedicationAddSheetState::kinds() const {
    const auto t = T();
    const auto kind = [](const QString& key, const QString& label) {
        return QVariantMap{{u"key"_s, key}, {u"label"_s, label}};
    };
    return {kind(u"medication"_s, t->recCatMedication()), kind(u"supplement"_s, t->masSupliment()),
            kind(u"infant_formula"_s, t->masLaptePraf()), kind(u"other"_s, t->cdKindOther())};
}

QVariantList MedicationAddSheetState::people() const {
    QVariantList views;
    if (m_people.size() < 2)
        return views;
    for (const PatientProfile& person : m_people) {
        QVariantMap view = personView(person, ActiveProfileState::instance());
        // With no person set the comparison is false for each of them, and none is marked.
        view.insert(u"chosen"_s, m_profileId == person.id);
        views.append(view);
    }
    return views;
}

QVariantList MedicationAddSheetState::conditionIds() const {
    QVariantList ids;
    for (const qint64 id : m_conditionIds)
        ids.append(id);
    return ids;
}

QString MedicationAddSheetState::boxName() const {
    const QString trimmed = m_name.trimmed();
    return trimmed.isEmpty() ? T()->srpDenumire() : trimmed;
}

// A blank name is replaced by "?" to pick the preview's pair: its code 63 % 8 = 7 selects the last
// one. Colours chosen in the draft take precedence over the name.
QVariantMap MedicationAddSheetState::palette() const {
    const QString trimmed = m_name.trimmed();
    return paletteView(m_draft.draft().palette(trimmed.isEmpty() ? u"?"_s : trimmed));
}

// Must use the same "?" as palette(), or the marked swatch would not be the pair shown on the box.
int MedicationAddSheetState::swatchIndex() const {
    const ScheduleDraft& d = m_draft.draft();
    const QString trimmed = m_name.trimmed();
    return ScheduleDraftModel::swatchOf(d.palette(trimmed.isEmpty() ? u"?"_s : trimmed));
}

void MedicationAddSheetState::start(std::optional<qint64> profileId,
                                    std::vector<PatientProfile> people) {
    // Advanced before the reset, so an answer still under way for the previous form cannot alter
    // this one.
    ++m_opening;
    m_name.clear();
    m_strength.clear();
    m_form.clear();
    m_kind = u"medication"_s;
    m_profileId = profileId;
    m_people = std::move(people);
    m_conditionIds.clear();
    m_saving = false;
    m_failure = {};
    // An empty draft also brings back the default unit "cp" and drops any chosen colours.
    m_draft.setDraft({});
    Q_EMIT changed();
}

void MedicationAddSheetState::openFor(MedicationsScreenState* screen) {
    if (!screen)
        return;
    start(screen->profileId(), screen->profiles());
}

void MedicationAddSheetState::chooseKind(const QString& key) {
    // Only a key offered by kinds() is accepted; another leaves the kind as it was and emits
    // nothing.
    for (const QVariant& kind : kinds())
        if (kind.toMap().value(u"key"_s).toString() == key) {
            m_kind = key;
            Q_EMIT changed();
        }
}

void MedicationAddSheetState::choosePerson(qint64 id) {
    m_profileId = id;
    Q_EMIT changed();
}

void MedicationAddSheetState::setConditions(const QVariantList& ids) {
    m_conditionIds.clear();
    for (const QVariant& id : ids)
        m_conditionIds.push_back(id.toLongLong());
    Q_EMIT changed();
}

// Reads the form without checking it; save() calls ready() first, which guarantees a name and
// rules out an impossible dose.
MedicationInput MedicationAddSheetState::input() const {
    const ScheduleDraft& d = m_draft.draft();
    const QString name = m_name.trimmed();
    // The colours are sent even when the name picked them, so the entry carries its own pair
    // instead of depending on the fallback.
    const MedPalette p = d.palette(name);
    const std::optional<double> dose = d.dose();
    // Read once, so that start and end count from the same day even around midnight.
    const QDate today = Clock::instance().now().toLocalTime().date();
    MedicationInput in;
    in.name = name;
    in.strength = nonEmpty(m_strength);
    in.form = nonEmpty(m_form);
    in.kind = m_kind;
    in.purpose = nonEmpty(d.purposeText);
    in.colorPrimary = MedPalette::toHex(p.primary);
    in.colorSecondary = MedPalette::toHex(p.secondary);
    in.doseValue = dose;
    // A unit without an amount would mean nothing, so it is sent only with a dose.
    if (dose)
        in.doseUnit = d.doseUnit;
    in.frequency = d.frequency;
    // Either a dose or a frequency makes a schedule, which begins today; a medicine with neither
    // is added without a start date.
    if (dose || d.frequency)
        in.startDate = today;
    if (const std::optional<int> days = d.days())
        in.endDate = today.addDays(*days);
    in.profileId = m_profileId;
    in.conditionIds = m_conditionIds;
    return in;
}

void MedicationAddSheetState::save() {
    if (!ready())
        return;
    // Set before the request starts, so ready() is already false when views react to changed().
    // Clearing the failure removes the message of an earlier attempt.
    m_saving = true;
    m_failure = {};
    Q_EMIT changed();
    run(input(), m_opening);
}

// Both arguments are taken by value, because the coroutine outlives the call in save(). opening is
// the value of m_opening at the tap.
QCoro::Task<void> MedicationAddSheetState::run(MedicationInput input, quint64 opening) {
    // The object may be destroyed while the request is awaited, so no member may be touched
    // afterwards until this pointer has been checked.
    QPointer<MedicationAddSheetState> self(this);
    std::exception_ptr failure;
    try {
        co_await m_create(std::move(input));
    } catch (...) {
        // Kept for later, since the message may be stored only after the check below. The log line
        // uses no member and is written even if the sheet is gone.
        failure = std::current_exception();
        qCWarning(lcAdd).noquote() << "a medication could not be added:" << errorText(failure);
    }
    // If the tap came at opening 3 and the sheet was closed since, m_opening is at least 4 and the
    // answer changes nothing here.
    if (!self || opening != m_opening)
        co_return;
    m_saving = false;
    if (failure)
        m_failure = saveFailure(failure, T()->masSalvareaNuAReusitIncearca());
    Q_EMIT changed();
    // Comes last, after the state is settled, because a handler may close or restart the form; no
    // member is used after it.
    if (!failure)
        Q_EMIT saved();
}

// The request itself is not cancelled, so the medicine may still be created; only its answer is
// ignored. The typed fields stay until the next start().
void MedicationAddSheetState::close() {
    ++m_opening;
    m_saving = false;
}

} // namespace zivazivu

#include "moc_medication_add_sheet_state.cpp"
