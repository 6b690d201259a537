/*
 * Keeps one medication and an editable schedule draft made from it, turns both into maps for
 * display, and sends changes to the history service. start() fills the state; save(),
 * toggleStatus() and remove() each set the busy flag, announce it and hand over to run(), a
 * coroutine that answers through changed() and, on success, done(). m_opening numbers the
 * openings: start() and close() both raise it, so an answer meant for an earlier opening is
 * dropped.
 */
#include "features/medications/medication_detail_sheet_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "features/medications/med_views.h"
#include "features/medications/med_wording.h"
#include "features/medications/medications_screen_state.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/history_api.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcDetail, "zivazivu.medications.detail")

QString sourceText(const std::optional<QString>& source) {
    if (source == u"scan")
        return T()->mdsScanatDinPoza();
    if (source == u"chat")
        return T()->mdsPropusDeAsistent();
    // A missing source ends here too: an empty optional equals neither literal.
    return T()->mdsAdaugatManual();
}

QString periodText(const MedicationEntry& m) {
    // Without a start there is no period text, even if an end date is known.
    if (!m.startDate)
        return {};
    const LocaleFormat format = LocaleFormat::current();
    const QDateTime start = m.startDate->toLocalTime();
    // A treatment stopped before its planned end ended when it was stopped,
    // which the record does not date.
    const bool stoppedEarly =
        m.status == QStringLiteral("stopped") && m.endDate &&
        m.endDate->toLocalTime().date() > Clock::instance().now().toLocalTime().date();
    // Stopped with a planned end of 20 May, on 10 May this gives a text with the start date alone;
    // from 20 May on the comparison fails and the whole interval shows.
    if (stoppedEarly)
        return T()->mdsDataIncheiat(format.skeleton(start, u"yMMMd"_s));
    if (!m.endDate)
        return T()->sinceWhen(format.skeleton(start, u"yMMMd"_s));
    return format.interval(start.date(), m.endDate->toLocalTime().date(), u"yMMMd"_s);
}

// An entry without a profile id is taken to be the primary person's. No match gives an empty name.
QString ownerName(const MedicationEntry& m, const std::vector<PatientProfile>& people) {
    const auto owner = std::find_if(people.begin(), people.end(), [&](const PatientProfile& p) {
        return m.profileId ? p.id == *m.profileId : p.isPrimary;
    });
    return owner == people.end() ? QString() : owner->displayName;
}

} // namespace

MedicationDetailSheetState::MedicationDetailSheetState(QObject* parent)
    : QObject(parent)
    , m_update([](qint64 id, boost::json::object changes) {
        return HistoryApi::updateMedication(id, std::move(changes));
    })
    , m_remove([](qint64 id) { return HistoryApi::deleteMedication(id); }) {
    // The palette, the swatch and the dirty flag are computed from the draft, so its changes must
    // be passed on for bound views to read them again.
    connect(&m_draft, &ScheduleDraftModel::changed, this, &MedicationDetailSheetState::changed);
}

QVariantMap MedicationDetailSheetState::view() const {
    const MedicationEntry& m = m_medication;
    QStringList facts;
    // Blank parts are skipped so that no separator is left hanging: " 500 mg " with an empty form
    // gives "500 mg".
    for (const std::optional<QString>& part : {m.strength, m.form})
        if (part && !part->trimmed().isEmpty())
            facts.append(part->trimmed());
    return {
        {u"name"_s, m.name},
        {u"shortName"_s, shortName(m)},
        {u"strength"_s, m.strength.value_or(QString()).trimmed()},
        {u"footnote"_s, boxFootnote(m)},
        {u"facts"_s, facts.join(u" · "_s)},
        {u"dci"_s, m.dci.value_or(QString()).trimmed()},
        {u"purpose"_s, purposeLabel(m).value_or(QString())},
        {u"source"_s, sourceText(m.source)},
        {u"owner"_s, ownerName(m, m_people)},
        {u"period"_s, periodText(m)},
        {u"active"_s, m.isActive()},
        {u"deleteQuestion"_s, T()->mdsP1DispareDinListaSi(m.name)},
    };
}

// Read from the draft, not the stored entry, so a colour chosen but not yet saved already shows.
QVariantMap MedicationDetailSheetState::palette() const {
    return paletteView(m_draft.draft().palette(m_medication.name));
}

int MedicationDetailSheetState::swatchIndex() const {
    return ScheduleDraftModel::swatchOf(m_draft.draft().paletteOverride);
}

// Replaces the service calls set by the constructor. An empty function would throw when called,
// which run() reports as a failed action.
void MedicationDetailSheetState::setActions(Update update, Remove remove) {
    m_update = std::move(update);
    m_remove = std::move(remove);
}

void MedicationDetailSheetState::start(MedicationEntry medication,
                                       std::vector<PatientProfile> people) {
    // Raised first, so an action still running for the previous medication cannot touch the state
    // set below.
    ++m_opening;
    m_medication = std::move(medication);
    m_people = std::move(people);
    m_busy = false;
    m_error.clear();
    m_draft.setDraft(ScheduleDraft::from(m_medication));
    Q_EMIT changed();
}

void MedicationDetailSheetState::openFor(MedicationsScreenState* screen, qint64 medicationId) {
    if (!screen)
        return;
    // The sheet works on its own copy, so a reload of the screen does not alter it while open. An
    // unknown id leaves the sheet as it was.
    if (std::optional<MedicationEntry> m = screen->medication(medicationId))
        start(std::move(*m), screen->profiles());
}

void MedicationDetailSheetState::save() {
    if (m_busy || m_draft.draft().doseImpossible())
        return;
    m_error.clear();
    // Set before run(), which starts at once and could finish within the call; set afterwards, the
    // flag would then stay on for good.
    m_busy = true;
    Q_EMIT changed();
    run(Action::Save, m_opening);
}

void MedicationDetailSheetState::toggleStatus() {
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    run(Action::Status, m_opening);
}

void MedicationDetailSheetState::remove() {
    if (m_busy)
        return;
    m_busy = true;
    Q_EMIT changed();
    run(Action::Delete, m_opening);
}

void MedicationDetailSheetState::close() {
    // A running request is not cancelled; its answer is merely ignored, so neither an error nor
    // done() follows.
    ++m_opening;
    m_busy = false;
}

QCoro::Task<void> MedicationDetailSheetState::run(Action action, quint64 opening) {
    QPointer<MedicationDetailSheetState> self(this);
    const qint64 id = m_medication.id;
    // Holds the text for the chosen action while its request runs and is cleared only after the
    // request returned. Anything left in it below means the action threw.
    QString failure;
    try {
        switch (action) {
        case Action::Save:
            failure = T()->masSalvareaNuAReusitIncearca();
            co_await m_update(id, m_draft.draft().changes(m_medication));
            break;
        case Action::Status: {
            failure = T()->mdsNuAmPututSchimbaStarea();
            boost::json::object status;
            if (m_medication.isActive()) {
                status["status"] = "stopped";
            } else {
                status["status"] = "active";
                // Reactivating sends the end date as an explicit JSON null rather than leaving it
                // out; ending sends the status alone, with no date.
                status["end_date"] = nullptr;
            }
            co_await m_update(id, std::move(status));
            break;
        }
        case Action::Delete:
            failure = T()->mdsStergereaNuAReusit();
            co_await m_remove(id);
            break;
        }
        failure.clear();
    } catch (...) {
        // The callers drop the returned task, so an exception must end here: nobody would receive
        // it.
        qCWarning(lcDetail).noquote()
            << "a medication could not be changed:" << errorText(std::current_exception());
    }
    // The sheet may have been destroyed during the wait, so self is tested before any member is
    // read.
    if (!self || opening != m_opening)
        co_return;
    m_busy = false;
    // Empty on success, which also removes the error of an earlier attempt.
    m_error = failure;
    Q_EMIT changed();
    if (failure.isEmpty())
        Q_EMIT done();
}

} // namespace zivazivu

#include "moc_medication_detail_sheet_state.cpp"
