/*
 * Gathers the record by starting a guarded task for each list and then awaiting them one after
 * another into a single snapshot. The tasks share one list of labels, to which a failing one adds
 * its own, so the page can name what is missing. The weight unit is fetched alongside but falls
 * back without leaving a label.
 */
#include "features/medical_history/history_loader.h"

#include "core/clock.h"
#include "core/network/http_failure.h"
#include "core/with_timeout.h"
#include "l10n/t.h"
#include "services/activity_api.h"
#include "services/bmi_api.h"
#include "services/calendar_events_api.h"
#include "services/history_api.h"
#include "services/labs_api.h"
#include "services/mood_api.h"
#include "services/records_api.h"
#include "services/settings_api.h"
#include "services/sleep_api.h"
#include "services/symptoms_api.h"
#include "services/vitals_api.h"

#include <memory>

namespace zivazivu {

namespace {

using Failed = std::shared_ptr<QStringList>;

// A list that fails becomes empty and leaves its label; a 404 straight from
// the HTTP client is simply an empty list. A late answer is dropped.
template <class T>
QCoro::Task<std::vector<T>> safe(QCoro::Task<std::vector<T>> fetch, QString label, Failed failed,
                                 std::chrono::milliseconds limit) {
    try {
        co_return co_await withTimeout(std::move(fetch), limit);
    } catch (const HttpFailure& failure) {
        // Other statuses leave this handler and go on to the labelling below.
        if (failure.status() == 404)
            co_return std::vector<T>{};
    } catch (...) {
    }
    // A label is listed once even if several lists carry it. Labels stand in the order the
    // failures happened, not in the order of the fetches.
    if (!failed->contains(label))
        failed->append(label);
    co_return std::vector<T>{};
}

// Settings that fail leave the weights in kilograms, as at home, and no
// list of the record missing.
QCoro::Task<WeightUnit> weightUnit(std::chrono::milliseconds limit) {
    try {
        // The conversion sits inside the try as well, so an exception from it also ends in
        // kilograms.
        co_return weightUnitFromApi((co_await withTimeout(SettingsApi::me(), limit)).weightUnit);
    } catch (...) {
    }
    co_return WeightUnit::kg;
}

} // namespace

QDateTime HistoryLoader::sameDayMidnight(QDate today, int years) {
    QDate day(today.year() + years, today.month(), today.day());
    // Month and day come from a real date, so only 29 February can be invalid here. From
    // 2024-02-29, five years back gives 2019-02-29, which becomes 1 February plus one month:
    // 2019-03-01.
    if (!day.isValid())
        day = QDate(today.year() + years, today.month(), 1).addMonths(1);
    return QDateTime(day, QTime(0, 0));
}

QCoro::Task<HistorySnapshot> HistoryLoader::load(std::chrono::milliseconds limit) {
    // The clock is read once, so the ranges asked for and the snapshot's load time agree.
    const QDateTime now = Clock::instance().now().toLocalTime();
    const QDateTime from = sameDayMidnight(now.date(), -5);
    const QDateTime until = sameDayMidnight(now.date(), 1);
    const auto t = T();
    // Shared ownership lets each task hold the list for as long as it runs.
    auto failed = std::make_shared<QStringList>();

    // Every fetch starts here, before any is awaited, so they overlap.
    auto symptoms = safe(SymptomsApi::listAll(), t->flSimptome(), failed, limit);
    // Each limit counts from its own task's start, so several hanging lists together cost about
    // one limit, not their sum.
    auto vitals = safe(VitalsApi::list(), t->flVitale(), failed, limit);
    auto weighIns = safe(BmiApi::list(), t->flCantariri(), failed, limit);
    auto diseases = safe(HistoryApi::listDiseases(), t->flAfectiuni(), failed, limit);
    auto medications = safe(HistoryApi::listMedications(), t->flTratamente(), failed, limit);
    auto documents = safe(HistoryApi::listDocuments(), t->flDocumente(), failed, limit);
    auto labs = safe(LabsApi::list(), t->flAnalize(), failed, limit);
    // A record's visits reach back further than five years (an imported
    // record of a whole life): the calendar is read from its first year.
    const QDateTime recordStart(QDate(1900, 1, 1), QTime(0, 0));
    auto events =
        safe(CalendarEventsApi::getEvents(recordStart, until), t->flProgramari(), failed, limit);
    auto conversations =
        safe(ConversationApi::listConversations(), t->flConversatii(), failed, limit);
    // Moods, activity and sleep are asked for over the last five years up to now, unlike the
    // calendar, which runs on to one year ahead.
    auto moods = safe(MoodApi::list(from, now), t->flStari(), failed, limit);
    auto activity = safe(ActivityApi::list(from, now), t->flActivitate(), failed, limit);
    auto sleep = safe(SleepApi::list(from, now), t->flSomn(), failed, limit);
    auto allergies = safe(RecordsApi::listAllergies(), t->flAlergii(), failed, limit);
    auto immunizations = safe(RecordsApi::listImmunizations(), t->flVaccinari(), failed, limit);
    auto memoryFacts = safe(AiChatApi::listMemory(), t->flMemorieChat(), failed, limit);
    auto unit = weightUnit(limit);

    HistorySnapshot snapshot;
    // The order of the awaits does not change how long the load takes, as the tasks are already
    // under way.
    snapshot.symptoms = co_await std::move(symptoms);
    snapshot.vitals = co_await std::move(vitals);
    snapshot.weighIns = co_await std::move(weighIns);
    snapshot.diseases = co_await std::move(diseases);
    snapshot.medications = co_await std::move(medications);
    snapshot.documents = co_await std::move(documents);
    std::vector<LabResult> fetchedLabs = co_await std::move(labs);
    // Linking needs the documents, so it must stay after their await. If they failed, the labs are
    // linked against an empty list.
    snapshot.labs = linkLabsToDocuments(fetchedLabs, snapshot.documents);
    snapshot.events = co_await std::move(events);
    snapshot.conversations = co_await std::move(conversations);
    snapshot.moods = co_await std::move(moods);
    snapshot.activity = co_await std::move(activity);
    snapshot.sleep = co_await std::move(sleep);
    snapshot.allergies = co_await std::move(allergies);
    snapshot.immunizations = co_await std::move(immunizations);
    snapshot.memoryFacts = co_await std::move(memoryFacts);
    snapshot.weightUnit = co_await std::move(unit);
    // Copied only after the last list is awaited; taken earlier, it could lack the label of a list
    // still running.
    snapshot.failed = *failed;
    // This is the moment the load began, not when it ended, and so matches the end of the ranges
    // requested above.
    snapshot.loadedAt = now;
    co_return snapshot;
}

} // namespace zivazivu
