/*
 * Runs the nutrition screen's loads, deletions and photo picks as coroutines and derives the QML
 * properties from the held bundle. Each load takes a number from m_latest, and only the newest may
 * store its result and emit changed. The getters compute afresh from shown() and the current time
 * on every read. The coroutines hold a QPointer to the object, as it can be destroyed while they
 * wait.
 */
#include "features/nutrition/nutrition_screen_state.h"

#include "core/clock.h"
#include "features/nutrition/nutrition_labels.h"
#include "features/nutrition/nutrition_screen_views.h"
#include "features/nutrition/nutrition_views.h"
#include "features/symptoms/symptom_photo.h"
#include "l10n/t.h"
#include "services/health_api.h"
#include "state/app_notice.h"

#include <QPointer>

namespace zivazivu {

namespace {

QDateTime localNow() {
    return Clock::instance().now().toLocalTime();
}

} // namespace

// The lambda around loadNutritionData picks the overload without arguments. The other constructor
// lets a caller supply its own three operations.
NutritionScreenState::NutritionScreenState(QObject* parent)
    : NutritionScreenState([] { return loadNutritionData(); }, HealthApi::deleteRecord,
                           [] { return pickSymptomPhoto(); }, parent) {}

NutritionScreenState::NutritionScreenState(Loader loader, Remove remove, Pick pick, QObject* parent)
    : QObject(parent)
    , m_loader(std::move(loader))
    , m_remove(std::move(remove))
    , m_pick(std::move(pick)) {}

const NutritionData& NutritionScreenState::shown() const {
    // Static, so the returned reference stays valid; the getters then need no case for missing
    // data.
    static const NutritionData empty;
    return m_data ? *m_data : empty;
}

QVariantMap NutritionScreenState::targets() const {
    return nutritionTargetsView(shown().targets);
}

QVariantMap NutritionScreenState::today() const {
    const DayTotals totals = shown().totalsFor(localNow());
    const QString tag = appLocaleTag();
    return {{QStringLiteral("proteinG"), totals.protein},
            {QStringLiteral("carbsG"), totals.carbs},
            {QStringLiteral("fatG"), totals.fat},
            {QStringLiteral("kcal"), fmtKcal(totals.kcal, tag)},
            {QStringLiteral("eatenKcal"), totals.kcal},
            {QStringLiteral("caption"), T()->nuOfKcal(fmtKcal(double(shown().targets.kcal), tag))}};
}

QVariantMap NutritionScreenState::week() const {
    QVariantList days;
    QVariantList values;
    std::vector<double> energies;
    // Oldest first with today last, the order that both weekAverage and weekBarsView count on.
    for (const QDateTime& day : nutritionWeek(localNow())) {
        const double kcal = shown().totalsFor(day).kcal;
        days.append(day.date());
        values.append(kcal);
        energies.push_back(kcal);
    }
    const std::optional<double> average = weekAverage(energies);
    return {{QStringLiteral("days"), days},
            {QStringLiteral("values"), values},
            {QStringLiteral("target"), double(shown().targets.kcal)},
            {QStringLiteral("subtitle"),
             average ? T()->nuWeekAvg(fmtKcal(*average, appLocaleTag())) : QString()}};
}

QVariantList NutritionScreenState::meals() const {
    const QDateTime now = localNow();
    return mealRowsView(shown().mealsOn(now), now, *T(), appLocaleTag());
}

void NutritionScreenState::load() {
    // Raising the number makes any load still waiting stale. The returned task is dropped and the
    // coroutine runs on by itself.
    run(++m_latest);
}

void NutritionScreenState::deleteMeal(qint64 id) {
    runDelete(id);
}

void NutritionScreenState::pickPhoto() {
    runPick();
}

QCoro::Task<bool> NutritionScreenState::run(quint64 request) {
    QPointer<NutritionScreenState> self(this);
    if (!m_data && !m_loading) {
        m_loading = true;
        Q_EMIT changed();
    }
    std::optional<NutritionData> data;
    // A failure isn't passed on; it shows only as data staying empty.
    try {
        data = co_await m_loader();
    } catch (...) {
    }
    // self must be tested first, because reading m_latest needs a living object. If load 1
    // finishes after load 2 has started, 1 no longer equals 2 and its data is dropped, but the
    // result still tells whether its own read succeeded.
    if (!self || request != m_latest)
        co_return data.has_value();
    const bool loaded = data.has_value();
    // A failed reload leaves the earlier bundle in place. With none yet, the empty bundle is
    // stored, so the screen leaves its loading state with zeros.
    if (data)
        m_data = std::move(data);
    else if (!m_data)
        m_data = NutritionData{};
    m_loading = false;
    Q_EMIT changed();
    co_return loaded;
}

QCoro::Task<void> NutritionScreenState::runDelete(qint64 id) {
    QPointer<NutritionScreenState> self(this);
    try {
        co_await m_remove(id);
    } catch (...) {
        if (self)
            AppNotice::instance().show(T()->msNuSAPututSalva(), AppNotice::Tone::Error);
        co_return;
    }
    // The reload takes a new number, so an older load still under way can't bring the deleted meal
    // back afterwards.
    if (self)
        co_await self->run(++self->m_latest);
}

QCoro::Task<void> NutritionScreenState::runPick() {
    QPointer<NutritionScreenState> self(this);
    std::optional<PickedPayload> photo;
    try {
        photo = co_await m_pick();
    } catch (...) {
    }
    // An empty result and a failed pick end the same way: no signal.
    if (self && photo)
        Q_EMIT self->photoPicked(QVariant::fromValue(*photo));
}

} // namespace zivazivu

#include "moc_nutrition_screen_state.cpp"
