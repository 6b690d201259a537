/*
 * Runs the meal photo page as two coroutines. runRead() passes the photo to the analyzer and turns
 * the answer or exception into a stage; runSave() passes the record built from that analysis to
 * the saver and reports through saved() or an error notice. Both hold a QPointer to the page and
 * touch no member after a wait until it proves the page still exists. Tests or callers can supply
 * their own analyzer and saver.
 */
#include "features/nutrition/meal_photo_page_state.h"

#include "core/clock.h"
#include "features/nutrition/meal_record.h"
#include "features/nutrition/nutrition_views.h"
#include "features/symptoms/symptom_photo_images.h"
#include "l10n/t.h"
#include "services/failure_message.h"
#include "services/media_api.h"
#include "state/app_notice.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {
constexpr double kPortionStep = 0.25;
constexpr double kPortionMin = 0.25;
constexpr double kPortionMax = 2.0;
} // namespace

QCoro::Task<MealAnalysis> analyzeMealPhoto(PickedPayload photo) {
    // The upload has to finish first: the analysis is asked for by the media id it returns.
    const UploadedMedia media = co_await MediaApi::uploadBytes(
        std::move(photo.bytes), photo.name, photo.mimeType, QStringLiteral("meal"));
    co_return co_await NutritionApi::analyze(media.id);
}

MealPhotoPageState::MealPhotoPageState(QObject* parent)
    : MealPhotoPageState(
          analyzeMealPhoto,
          [](NewHealthRecord record) -> QCoro::Task<void> {
              co_await HealthApi::createRecord(std::move(record));
          },
          parent) {}

// m_targets is declared before m_targetsView, so the default targets exist by the time their view
// is built from them.
MealPhotoPageState::MealPhotoPageState(Analyzer analyzer, Saver saver, QObject* parent)
    : QObject(parent)
    , m_analyzer(std::move(analyzer))
    , m_saver(std::move(saver))
    , m_targetsView(nutritionTargetsView(m_targets)) {}

// The page owns its key in PendingPhotoImages: it is given back here and whenever setPhoto()
// replaces the photo.
MealPhotoPageState::~MealPhotoPageState() {
    if (!m_photoKey.isEmpty())
        PendingPhotoImages::drop(m_photoKey);
}

void MealPhotoPageState::setPhoto(const QVariant& photo) {
    if (!m_photoKey.isEmpty())
        PendingPhotoImages::drop(m_photoKey);
    m_photo = photo.value<PickedPayload>();
    m_photoKey = m_photo.bytes.isEmpty() ? QString() : PendingPhotoImages::put(m_photo.bytes);
    Q_EMIT inputsChanged();
}

void MealPhotoPageState::setTargets(const QVariantMap& targets) {
    m_targets = targetsFromView(targets);
    // The view is rebuilt from the parsed targets, so the property reads back the normalised form,
    // not the map that was passed in.
    m_targetsView = nutritionTargetsView(m_targets);
    Q_EMIT inputsChanged();
    // result() depends on the targets too and is notified by changed(), not by inputsChanged().
    Q_EMIT changed();
}

QString MealPhotoPageState::photoSource() const {
    // An empty or unreadable photo shows the page's image icon.
    return m_photoKey.isEmpty() ? QString() : PendingPhotoImages::source(m_photoKey);
}

QVariantMap MealPhotoPageState::result() const {
    if (!m_analysis)
        return {};
    return mealResultView(*m_analysis, m_portion, m_targets, m_eatenToday, *T(), appLocaleTag());
}

void MealPhotoPageState::setStage(Stage stage) {
    m_stage = stage;
    Q_EMIT changed();
}

void MealPhotoPageState::read() {
    // The new number makes any reading still running stale; runRead() drops its outcome.
    runRead(++m_attempt);
}

void MealPhotoPageState::setPortion(double portion) {
    // Rounds to the nearest quarter, then clamps: 1.1 becomes 4.4 steps, so 4 and 1.0; 0.1 rounds
    // to 0 and is raised to 0.25.
    const double snapped =
        std::clamp(std::round(portion / kPortionStep) * kPortionStep, kPortionMin, kPortionMax);
    if (snapped == m_portion)
        return;
    m_portion = snapped;
    Q_EMIT changed();
}

void MealPhotoPageState::save() {
    // The stage counts as well as the analysis: while a new reading runs the old analysis is still
    // held, and a photo that is not food has one too.
    if (!m_analysis || m_saving || m_stage != Result)
        return;
    m_saving = true;
    Q_EMIT changed();
    // The record is complete before the wait, so moving the portion during the save does not alter
    // it.
    runSave(mealRecord(*m_analysis, m_portion, Clock::instance().now().toLocalTime()));
}

QCoro::Task<void> MealPhotoPageState::runRead(quint64 attempt) {
    QPointer<MealPhotoPageState> self(this);
    setStage(Reading);
    Stage outcome = Failed;
    std::optional<MealAnalysis> analysis;
    try {
        // The analyzer takes the photo by value, so a setPhoto() during the wait leaves this
        // reading's copy alone.
        analysis = co_await m_analyzer(m_photo);
        outcome = analysis->isFood ? Result : NotFood;
    } catch (const MealQuotaExceeded&) {
        outcome = Quota;
    } catch (...) {
        outcome = Failed;
    }
    // The pointer is tested first, since m_attempt is itself a member of the page.
    if (!self || attempt != m_attempt)
        co_return;
    // After a failure this is empty, which also clears the result of an earlier reading.
    m_analysis = std::move(analysis);
    m_portion = 1.0;
    setStage(outcome);
}

QCoro::Task<void> MealPhotoPageState::runSave(NewHealthRecord record) {
    QPointer<MealPhotoPageState> self(this);
    std::exception_ptr failure;
    try {
        co_await m_saver(std::move(record));
    } catch (...) {
        // Kept for later because the page must be checked before the failure is shown; if the page
        // is gone, nothing is reported.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_saving = false;
    Q_EMIT changed();
    if (!failure)
        Q_EMIT saved();
    else
        AppNotice::instance().show(saveFailure(failure, T()->msNuSAPututSalva()).text,
                                   AppNotice::Tone::Error);
}

} // namespace zivazivu

#include "moc_meal_photo_page_state.cpp"
