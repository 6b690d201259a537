/*
 * Keeps the profiles and the medications and today's intakes of one shown person, and derives the
 * screen's lists, counts and texts from them on each read. run() fills this state, reading the
 * profiles first when none are held. toggleDose() and runToggle() change one dose at a time, while
 * selectProfile() and adopt() switch person through show(), which clears the old data and loads
 * anew. An answer is applied only if m_profileId still names the person it was requested for.
 */
#include "features/medications/medications_screen_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "core/network/http_failure.h"
#include "features/family/person_view.h"
#include "features/medications/add_person_sheet_state.h"
#include "features/medications/med_views.h"
#include "features/medications/medication_lists.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/history_api.h"
#include "services/profiles_api.h"
#include "services/settled.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/streak_state.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace zivazivu {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcMeds, "zivazivu.medications")

QString loadFailure(std::exception_ptr failure) {
    // The pointer has to be rethrown for its type to be seen. Only an HTTP 401 gets its own text;
    // anything else passes through the handlers to the general one.
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        if (http.status() == 401)
            return T()->dsAutentificareNecesara();
    } catch (...) {
    }
    return T()->msNuAmPututIncarcaMedicamentele();
}

std::optional<qint64> firstShown(const std::vector<PatientProfile>& people) {
    // The whole list is searched for an active person before a primary one is considered: with a
    // primary A listed before an active B, B is shown.
    for (const auto flag : {&PatientProfile::isActive, &PatientProfile::isPrimary}) {
        const auto found = std::find_if(people.begin(), people.end(),
                                        [flag](const PatientProfile& p) { return p.*flag; });
        if (found != people.end())
            return found->id;
    }
    return std::nullopt;
}

std::vector<MedicationEntry> scheduledOf(const std::vector<MedicationEntry>& current,
                                         bool withSchedule) {
    std::vector<MedicationEntry> out;
    std::copy_if(current.begin(), current.end(), std::back_inserter(out),
                 [&](const MedicationEntry& m) { return m.hasSchedule() == withSchedule; });
    return out;
}

} // namespace

// Sets the default follow-up to a dose, which runToggle() calls only when an intake was added, not
// when one was removed.
MedicationsScreenState::MedicationsScreenState(QObject* parent)
    : QObject(parent)
    , m_afterDose(
          [](const QString& name) { StreakState::instance().afterNote(StreakNote::dose, name); }) {}

QVariantList MedicationsScreenState::people() const {
    const auto t = T();
    QVariantList views;
    for (const PatientProfile& person : m_people) {
        QVariantMap view = personView(person, ActiveProfileState::instance());
        view.insert(u"label"_s,
                    person.isPrimary ? t->meNumeEu(person.displayName) : person.displayName);
        view.insert(u"shown"_s, m_profileId == person.id);
        views.append(view);
    }
    return views;
}

QVariantList MedicationsScreenState::current() const {
    // Before the first answer there is no list, and the views are built from an empty one.
    return medicationViews(
        currentMedications(m_medications.value_or(std::vector<MedicationEntry>{})), m_intakes);
}

QVariantList MedicationsScreenState::ended() const {
    return medicationViews(endedMedications(m_medications.value_or(std::vector<MedicationEntry>{})),
                           m_intakes);
}

QVariantList MedicationsScreenState::scheduled() const {
    // The shown person, who may not be the active one, owns what the list
    // holds without an owner.
    const DoseOwners owners{QList<PatientProfile>(m_people.begin(), m_people.end()), m_profileId};
    return programViews(
        scheduledOf(currentMedications(m_medications.value_or(std::vector<MedicationEntry>{})),
                    true),
        m_intakes, owners);
}

QVariantList MedicationsScreenState::unscheduled() const {
    return medicationViews(
        scheduledOf(currentMedications(m_medications.value_or(std::vector<MedicationEntry>{})),
                    false),
        m_intakes);
}

namespace {

// Medications taken as needed pass scheduledOf() if they have a schedule, but countDoses() leaves
// them out. The screen can thus list a scheduled medication and still report no dose for the day.
DoseCount dayCount(const std::optional<std::vector<MedicationEntry>>& medications,
                   const std::vector<MedicationIntakeEntry>& intakes) {
    return countDoses(
        scheduledOf(currentMedications(medications.value_or(std::vector<MedicationEntry>{})), true),
        intakes);
}

} // namespace

QString MedicationsScreenState::dayTitle() const {
    return capitalized(
        LocaleFormat::current().skeleton(Clock::instance().now().toLocalTime(), u"MMMMEEEEd"_s));
}

QString MedicationsScreenState::dayState() const {
    // Comes before the count, since failed intakes leave m_intakes without the doses really taken.
    // With 3 due, 2 taken gives the count and 3 taken the closing text.
    if (m_intakesFailed)
        return T()->msNuAmPututIncarcaDozeleDeAzi();
    const DoseCount c = dayCount(m_medications, m_intakes);
    if (c.total == 0)
        return T()->mpNicioDozaProgramata();
    if (c.taken < c.total)
        return T()->mpDozeLuate(c.total, c.taken);
    return T()->mpToateDozeleLuateBravo();
}

QString MedicationsScreenState::summaryState() const {
    if (m_intakesFailed)
        return T()->msNuAmPututIncarcaDozeleDeAzi();
    const DoseCount c = dayCount(m_medications, m_intakes);
    if (c.total == 0)
        return T()->mpNicioDozaProgramata();
    // Unlike dayState(), this keeps showing the numbers once every dose is taken.
    return T()->mpDozeLuate(c.total, c.taken);
}

double MedicationsScreenState::progress() const {
    const DoseCount c = dayCount(m_medications, m_intakes);
    // A day without doses gives 0 instead of dividing by zero; 2 of 4 gives 0.5, the cast keeping
    // the division from being a whole-number one.
    return c.total == 0 ? 0.0 : double(c.taken) / c.total;
}

bool MedicationsScreenState::allTaken() const {
    const DoseCount c = dayCount(m_medications, m_intakes);
    // The first test is needed because 0 of 0 would otherwise pass as all taken.
    return c.total > 0 && c.taken >= c.total;
}

QString MedicationsScreenState::emptyMessage() const {
    const auto shown =
        std::find_if(m_people.begin(), m_people.end(),
                     [this](const PatientProfile& p) { return p.id == m_profileId; });
    // The general text also serves while no shown person is found, as before the profiles have
    // arrived.
    if (shown == m_people.end() || shown->isPrimary)
        return T()->msNicioCutieIncaScaneazaCutiile();
    return T()->msNicioCutiePentruP1Inca(shown->displayName);
}

void MedicationsScreenState::setTab(int tab) {
    // Tabs run from 0 to 2; other values are ignored, and so is the current tab, which saves a
    // needless signal.
    if (tab == m_tab || tab < 0 || tab > 2)
        return;
    m_tab = tab;
    Q_EMIT changed();
}

// Returns a copy, which stays valid when a later load replaces the list.
std::optional<MedicationEntry> MedicationsScreenState::medication(qint64 id) const {
    if (!m_medications)
        return std::nullopt;
    const auto found = std::find_if(m_medications->begin(), m_medications->end(),
                                    [id](const MedicationEntry& m) { return m.id == id; });
    if (found == m_medications->end())
        return std::nullopt;
    return *found;
}

void MedicationsScreenState::load() {
    run(m_profileId);
}

void MedicationsScreenState::requestAddMenu() {
    // Before the first load has ended the request is only remembered. Being a flag, it opens one
    // menu however often it was asked for.
    if (m_firstLoadEnded)
        Q_EMIT addMenuRequested();
    else
        m_menuAfterLoad = true;
}

QCoro::Task<void> MedicationsScreenState::run(std::optional<qint64> person) {
    QPointer<MedicationsScreenState> self(this);
    m_error.clear();
    // A counter rather than a flag, because loads can overlap: the first to finish must not make
    // the others look finished.
    ++m_pending;
    Q_EMIT changed();
    std::exception_ptr failure;
    std::optional<std::vector<MedicationEntry>> medications;
    Outcome<std::vector<MedicationIntakeEntry>> intakes;
    try {
        if (m_people.empty()) {
            std::vector<PatientProfile> people = co_await ProfilesApi::list();
            if (!self)
                co_return;
            // Another load may have read them meanwhile; the first answer stays.
            if (m_people.empty()) {
                m_people = std::move(people);
                // A person chosen while the profiles were being read is kept.
                if (!m_profileId)
                    m_profileId = firstShown(m_people);
            }
            // The load continues for whoever is shown now, and the check after the requests
            // compares against this same person.
            person = m_profileId;
        }
        // Both requests start before either is awaited. The list's failure is raised by take()
        // only once both have ended, while failed intakes stay in their outcome and do not discard
        // the list.
        auto listed = settle(HistoryApi::listMedications(person));
        auto today = settle(HistoryApi::getTodayIntakes(person));
        Outcome<std::vector<MedicationEntry>> listOutcome = co_await std::move(listed);
        intakes = co_await std::move(today);
        medications = take(listOutcome);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    --m_pending;
    // Set after a failed load too, so that the add menu does not wait for a success.
    m_firstLoadEnded = true;
    // Another person chosen meanwhile has a load of their own.
    const bool current = person == m_profileId;
    // If reading the profiles fails before anyone was chosen, both ids are empty and therefore
    // equal, so the error still shows.
    if (current && failure) {
        qCWarning(lcMeds).noquote() << "the medications could not be loaded:" << errorText(failure);
        // The lists are left alone: a failed reload keeps the medications already on screen.
        m_error = loadFailure(failure);
    } else if (current) {
        // A list read from the platform does not name its person; it is the
        // one it was asked for.
        for (MedicationEntry& m : *medications)
            if (!m.profileId)
                m.profileId = person;
        m_medications = std::move(medications);
        // Read as "nothing taken", failed intakes would let a taken dose be
        // marked a second time: the doses wait instead.
        m_intakesFailed = bool(intakes.failure);
        if (intakes.failure)
            qCWarning(lcMeds).noquote()
                << "today's intakes could not be loaded:" << errorText(intakes.failure);
        m_intakes = intakes.value.value_or(std::vector<MedicationIntakeEntry>{});
    }
    Q_EMIT changed();
    // The flag is reset before the signal goes out, so later loads do not open the menu again.
    if (std::exchange(m_menuAfterLoad, false))
        Q_EMIT addMenuRequested();
}

void MedicationsScreenState::toggleDose(qint64 medicationId, int doseNumber) {
    if (!dosesOpen())
        return;
    const std::optional<MedicationEntry> found = medication(medicationId);
    if (!found)
        return;
    // Set before the coroutine starts, because runToggle() clears it when it ends.
    m_busy = true;
    Q_EMIT changed();
    runToggle(*found, doseNumber);
}

// Marks or unmarks depending on whether an intake with this medication and dose number is held:
// dose 2 with an intake is undone, without one it is recorded. The medication comes by value, so
// its id and name outlast a reload during the wait.
QCoro::Task<void> MedicationsScreenState::runToggle(MedicationEntry medication, int doseNumber) {
    QPointer<MedicationsScreenState> self(this);
    const std::optional<qint64> person = m_profileId;
    const auto existing = std::find_if(m_intakes.begin(), m_intakes.end(), [&](const auto& i) {
        return i.medicationId == medication.id && i.doseNumber == doseNumber;
    });
    // Only the id is kept, since a load finishing during the wait replaces m_intakes and would
    // leave the iterator dangling.
    const std::optional<qint64> intakeId =
        existing == m_intakes.end() ? std::nullopt : std::optional(existing->id);
    bool failed = false;
    std::optional<MedicationIntakeEntry> added;
    try {
        if (intakeId)
            co_await HistoryApi::unmarkMedicationTaken(*intakeId);
        else
            added = co_await HistoryApi::markMedicationTaken(medication.id, doseNumber);
    } catch (...) {
        qCWarning(lcMeds).noquote()
            << "a dose could not be saved:" << errorText(std::current_exception());
        failed = true;
    }
    if (!self)
        co_return;
    m_busy = false;
    // The intakes are changed only after the answer, so a failure has nothing to roll back and
    // needs just the notice.
    if (failed) {
        Q_EMIT changed();
        AppNotice::instance().show(T()->msNuAmPututSalvaDoza(), AppNotice::Tone::Error);
        co_return;
    }
    // The answer belongs to the person it was sent for.
    if (person == m_profileId) {
        // The held intakes are adjusted in place, so the counts follow without another load.
        if (added)
            m_intakes.push_back(*added);
        else
            std::erase_if(m_intakes, [&](const auto& i) { return i.id == *intakeId; });
    }
    Q_EMIT changed();
    // Runs even if another person is shown by now, because the dose was recorded all the same.
    if (added && m_afterDose)
        m_afterDose(medication.name);
}

void MedicationsScreenState::selectProfile(qint64 id) {
    if (m_profileId == id)
        return;
    show(id);
}

void MedicationsScreenState::show(qint64 person) {
    m_profileId = person;
    // The old person's data goes before the signal, so that it never appears under the new
    // person's name. An answer still on its way for the old person then fails the check in run().
    m_medications.reset();
    m_intakes.clear();
    m_intakesFailed = false;
    Q_EMIT changed();
    run(person);
}

void MedicationsScreenState::adopt(AddPersonSheetState* sheet) {
    if (!sheet || !sheet->created())
        return;
    // Added before show() so that people() and emptyMessage() already find the new person when the
    // change is announced.
    m_people.push_back(*sheet->created());
    show(sheet->created()->id);
}

} // namespace zivazivu

#include "moc_medications_screen_state.cpp"
