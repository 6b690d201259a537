/*
 * Runs the weigh-in page: loads settings and weigh-ins, holds the chosen day, weight and height,
 * and saves them. Most getters derive their answer from these fields on each read, so a change
 * sets the fields first and then calls refreshViews, which rebuilds both models and emits changed.
 * The entries are kept newest first. The coroutines may outlive the page, so each holds a copy of
 * m_alive and checks it after waiting, before it touches a member.
 */
#include "features/weighin/weigh_in_page_state.h"

#include "core/clock.h"
#include "core/error_text.h"
#include "core/with_timeout.h"
#include "features/weighin/growth_limits.h"
#include "features/weighin/weigh_in_rules.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "services/bmi_api.h"
#include "state/active_profile_state.h"
#include "state/app_notice.h"
#include "state/mobile_refresh.h"
#include "state/streak_state.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zivazivu {
namespace {

Q_LOGGING_CATEGORY(lcWeighIn, "zivazivu.weighin")

WeighInPageState::Services applicationServices() {
    // The struct is filled by position, so this order must match the declaration of Services.
    return {&SettingsApi::read,
            &BmiApi::list,
            &BmiApi::create,
            &BmiApi::delete_,
            &SettingsApi::save,
            [](const QString& weight, const QString& unit) {
                MobileRefresh::instance().bump();
                AppNotice::instance().show(T()->wipCantarireSalvataP1P2(weight, unit));
                StreakState::instance().afterNote(StreakNote::weight, weight + u' ' + unit);
            },
            [](const QString& message) {
                AppNotice::instance().show(message, AppNotice::Tone::Error);
            }};
}

// The value of `task`, or none when it failed or took longer than the limit.
template <class T> QCoro::Task<std::optional<T>> withinLimit(QCoro::Task<T> task) {
    try {
        T value = co_await withTimeout(std::move(task), WeighInPageState::kLoadLimit);
        co_return value;
    } catch (...) {
        co_return std::nullopt;
    }
}

// Callers use the pointer at once and fetch it again next time; it must not be kept across a
// co_await, as the active person may change meanwhile.
const PatientProfile* activePerson() {
    const std::optional<PatientProfile>& active = ActiveProfileState::instance().active();
    return active ? &*active : nullptr;
}

} // namespace

WeighInPageState::WeighInPageState(QObject* parent)
    : WeighInPageState(applicationServices(), parent) {}

WeighInPageState::WeighInPageState(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_day(today()) {
    connect(&SettingsChanges::instance(), &SettingsChanges::saved, this,
            &WeighInPageState::followSettings);
}

// Running coroutines share this flag and keep it alive, so they can still read it once the page is
// gone.
WeighInPageState::~WeighInPageState() {
    *m_alive = false;
}

bool WeighInPageState::child() const {
    const PatientProfile* person = activePerson();
    // A person with the relation "child" and no known age still counts as a child; one aged 18
    // does not.
    return person && person->relation == u"child" && (!person->age || *person->age < 18);
}

bool WeighInPageState::primary() const {
    const PatientProfile* person = activePerson();
    // With no active person the page acts for the primary one, so a height change goes to the
    // settings.
    return !person || person->isPrimary;
}

double WeighInPageState::rulerFrom() const {
    return rulerLower(child(), m_unit);
}

double WeighInPageState::rulerTo() const {
    return rulerUpper(m_unit);
}

QDate WeighInPageState::today() const {
    return Clock::instance().now().toLocalTime().date();
}

QString WeighInPageState::dayText() const {
    return dayLabel(m_day, today());
}

int WeighInPageState::changeKind() const {
    const BmiEntry* earlier = latestBefore(m_entries, m_day);
    // 0 is kept for having no earlier weigh-in, which is why an unchanged weight needs its own 3
    // at the end.
    if (!earlier)
        return 0;
    // Entries hold kilograms and m_value is in the shown unit, so the earlier weight is converted
    // before the subtraction.
    switch (readoutChange(m_value - toUnit(earlier->weightKg, m_unit), earlier->createdAt, today(),
                          m_unit)
                .tone) {
    case ChangeTone::up:
        return 1;
    case ChangeTone::down:
        return 2;
    case ChangeTone::none:
        break;
    }
    return 3;
}

QString WeighInPageState::changeText() const {
    const BmiEntry* earlier = latestBefore(m_entries, m_day);
    if (!earlier)
        return T()->readouTrageRiglaPanaLaGreutatea();
    return readoutChange(m_value - toUnit(earlier->weightKg, m_unit), earlier->createdAt, today(),
                         m_unit)
        .text;
}

QString WeighInPageState::saveText() const {
    if (entryOfDay(m_entries, m_day))
        return T()->wipActualizeazaP1P22(valueText(), unitText());
    return T()->wipSalveazaP1P22(valueText(), unitText());
}

std::optional<double> WeighInPageState::bmi() const {
    // A child gets an index here too, since refreshViews needs it for the growth bands; only
    // hasBmi leaves children out.
    return bodyMassIndex(toKilograms(m_value, m_unit), m_height);
}

QString WeighInPageState::bmiText() const {
    const std::optional<double> index = bmi();
    return index ? formatWeight(*index) : QString();
}

QString WeighInPageState::bmiBand() const {
    const std::optional<double> index = bmi();
    return index ? bandFor(*index).label : QString();
}

QString WeighInPageState::bmiHint() const {
    return child() && m_height ? T()->seChildBmiInGrowthBands()
                               : T()->bcApareDupaCeAdaugiInaltimea();
}

QColor WeighInPageState::bmiColor() const {
    // Without an index this gives the colour for 0, so it means something only while there is one.
    return bandFor(bmi().value_or(0)).color;
}

double WeighInPageState::bmiPlace() const {
    return bmiScalePlace(bmi().value_or(0));
}

QVariantList WeighInPageState::bmiSegments() const {
    const std::vector<int> shares = bmiScaleShares();
    // The total is a double, so the shares divide without truncation: shares of 1 and 3 would give
    // 0.25 and 0.75.
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    QVariantList segments;
    for (int share : shares)
        segments.append(share / total);
    return segments;
}

QVariantList WeighInPageState::bmiColors() const {
    QVariantList colors;
    for (const BmiBand& band : kBmiBands())
        colors.append(band.color);
    return colors;
}

QString WeighInPageState::heightText() const {
    return m_height ? heightField() + u' ' + heightUnitText() : T()->bcNesetata();
}

QString WeighInPageState::heightField() const {
    // Only the text is rounded: 172.4 reads as 172 while m_height keeps its fraction for the
    // index.
    return m_height ? QString::number(std::lround(*m_height)) : QString();
}

QString WeighInPageState::heightTitle() const {
    if (primary())
        return T()->wipInaltimeaTa();
    const PatientProfile* person = activePerson();
    return T()->wipInaltimeaP1(person ? person->displayName : QString());
}

QString WeighInPageState::lastWeighInText() const {
    if (m_entries.empty())
        return T()->bcIncaNiciuna();
    // The front entry is the newest because load and saveNow sort the list after changing it.
    const BmiEntry& newest = m_entries.front();
    return shownWeight(newest.weightKg, m_unit, LocaleFormat::current()) + u' ' + unitText() +
           QStringLiteral(" · ") +
           LocaleFormat::current().skeleton(newest.createdAt.toLocalTime(), QStringLiteral("MMMd"));
}

QList<double> WeighInPageState::trendPoints() const {
    // Each trend getter works out the summary afresh, so none can lag behind the entries or the
    // unit.
    const TrendSummary trend = trendOf(m_entries, m_unit);
    return {trend.points.begin(), trend.points.end()};
}

int WeighInPageState::trendTone() const {
    return static_cast<int>(trendOf(m_entries, m_unit).change.tone);
}

QString WeighInPageState::trendChangeText() const {
    const ChangeChip change = trendOf(m_entries, m_unit).change;
    return change.text.isEmpty() ? T()->tcFaraSchimbare() : change.text;
}

QString WeighInPageState::trendMinText() const {
    return QStringLiteral("min ") + formatWeight(trendOf(m_entries, m_unit).min);
}

QString WeighInPageState::trendMaxText() const {
    return QStringLiteral("max ") + formatWeight(trendOf(m_entries, m_unit).max);
}

QString WeighInPageState::trendCountText() const {
    return T()->tcP1Masuratori(int(trendOf(m_entries, m_unit).points.size()));
}

void WeighInPageState::start() {
    if (m_started)
        return;
    m_started = true;
    // The day is read again because midnight may have passed since the constructor set it.
    m_day = today();
    load();
}

QCoro::Task<void> WeighInPageState::load() {
    const std::shared_ptr<bool> alive = m_alive;
    // Both at once; each falls back on its own.
    QCoro::Task<std::optional<std::optional<UserSettings>>> settingsTask =
        withinLimit(m_services.readSettings());
    // A QCoro task starts running when it is called, so creating both before the first co_await
    // lets the two reads overlap.
    QCoro::Task<std::optional<std::vector<BmiEntry>>> entriesTask = withinLimit(m_services.list());
    const std::optional<std::optional<UserSettings>> settings = co_await std::move(settingsTask);
    std::optional<std::vector<BmiEntry>> entries = co_await std::move(entriesTask);
    if (!*alive)
        co_return;
    // A settings read that failed answers the defaults, which must never be
    // written back; only its time-out counts as a failed load.
    m_settingsRead = settings && *settings;
    // The outer optional is empty after a time-out or an exception, the inner one when the read
    // answered without settings. Either way the page goes on with defaults.
    m_settings = m_settingsRead ? **settings : UserSettings();
    // The order counts from here: the unit and the sorted entries feed the height and the starting
    // value, and the views refresh last, on finished state.
    m_unit = weightUnitFromApi(m_settings.weightUnit);
    m_entries = entries ? std::move(*entries) : std::vector<BmiEntry>();
    sortNewestFirst(m_entries);
    m_height = weighInHeight(m_entries, primary(), m_settings.heightCm);
    m_loading = false;
    m_loadFailed = !settings || !entries;
    m_historyFailed = !entries;
    applyStartingValue();
    refreshViews();
}

void WeighInPageState::rulerChanged(double value) {
    // A report of the value already held is dropped, so it neither clears the saved mark nor
    // rebuilds the models.
    if (value == m_value)
        return;
    m_value = value;
    m_saved = false;
    refreshViews();
}

void WeighInPageState::previousDay() {
    // There is no lower bound here, so the day can go before firstDay(); pickerDayText clamps it
    // for the picker.
    setDay(m_day.addDays(-1));
}

void WeighInPageState::nextDay() {
    const QDate next = m_day.addDays(1);
    if (next > today())
        return;
    setDay(next);
}

QString WeighInPageState::pickerDayText() const {
    return std::max(m_day, firstDay()).toString(Qt::ISODate);
}

void WeighInPageState::pickDay(int year, int month, int dayOfMonth) {
    const QDate day(year, month, dayOfMonth);
    // QDate is invalid for a day such as 30 February, and such a pick leaves the page as it was.
    if (!day.isValid() || day > today())
        return;
    setDay(day);
}

void WeighInPageState::setDay(QDate day) {
    // The day has to be set first, as the starting value is looked up for it. A weight dialled in
    // but not saved is replaced.
    m_day = day;
    m_saved = false;
    applyStartingValue();
    refreshViews();
}

void WeighInPageState::applyStartingValue() {
    m_value = startingValue(m_entries, m_day, child(), m_unit);
}

void WeighInPageState::save() {
    // saveNow raises m_saving before it first waits, so a second tap during a save does nothing.
    if (!m_saving)
        saveNow();
}

QCoro::Task<void> WeighInPageState::saveNow() {
    const std::shared_ptr<bool> alive = m_alive;
    m_saving = true;
    Q_EMIT changed();
    // Time, weight, unit and the ids to replace are all taken before the first co_await, because
    // the user can move the ruler or change the day while the save runs.
    const QDateTime time = weighInTime(m_entries, m_day, Clock::instance().now());
    const double kilograms = toKilograms(m_value, m_unit);
    BmiEntry entry;
    // The stored weight has two decimals, so 72.348 becomes 72.35, while the index below uses the
    // unrounded kilograms.
    entry.weightKg = std::round(kilograms * 100) / 100;
    entry.heightCm = m_height;
    entry.bmi = bodyMassIndex(kilograms, m_height);
    const QString weight = valueText();
    const QString unit = unitText();
    // An update replaces the day's weigh-ins once the new one is saved, so
    // that a failed save loses none; they go also when the page has gone.
    const std::vector<qint64> replaced = idsOfDay(m_entries, m_day);
    // A copy of the function, because the deletions go on after the page, and m_services with it,
    // may be gone.
    const auto remove = m_services.remove;
    try {
        // If this throws, control leaves for the outer catch before any old weigh-in is deleted.
        BmiEntry stored = co_await m_services.create(entry, time);
        std::vector<qint64> removed;
        for (const qint64 id : replaced) {
            // Each deletion fails on its own: the id then stays out of the removed list, so its
            // entry stays on the page too, and the remaining ids are still tried.
            try {
                co_await remove(id);
                removed.push_back(id);
            } catch (...) {
                qCWarning(lcWeighIn).noquote()
                    << "a replaced weigh-in stays:" << errorText(std::current_exception());
            }
        }
        if (!*alive)
            co_return;
        // An entry without an id cannot be matched to a deletion and is kept.
        std::erase_if(m_entries, [&](const BmiEntry& e) {
            return e.id && std::find(removed.begin(), removed.end(), *e.id) != removed.end();
        });
        m_entries.insert(m_entries.begin(), std::move(stored));
        // The new weigh-in may belong to an earlier day, so the front is not always its place.
        sortNewestFirst(m_entries);
        m_saving = false;
        m_saved = true;
        refreshViews();
        m_services.saved(weight, unit);
    } catch (...) {
        if (!*alive)
            co_return;
        m_saving = false;
        Q_EMIT changed();
        m_services.failed(T()->wipNuSAPututSalva());
    }
}

void WeighInPageState::setHeightText(const QString& text) {
    if (const std::optional<double> height = parseHeight(text))
        changeHeight(*height);
}

QCoro::Task<void> WeighInPageState::changeHeight(double height) {
    const std::shared_ptr<bool> alive = m_alive;
    m_height = height;
    // The page shows the new height and index at once, without waiting for the settings to be
    // stored.
    refreshViews();
    // Another person's height is not written to the settings; it leaves the page with the next
    // weigh-in, as its heightCm.
    if (!primary())
        co_return;
    if (!m_settingsRead) {
        // The save below sends a whole settings record with the height changed, so it needs a
        // record that was really read. If this read fails too, nothing is written.
        std::optional<std::optional<UserSettings>> fresh =
            co_await withinLimit(m_services.readSettings());
        if (!*alive || !fresh || !*fresh)
            co_return;
        m_settings = std::move(**fresh);
        m_settingsRead = true;
    }
    try {
        UserSettings stored = co_await m_services.saveSettings(m_settings.copyWith(height));
        if (*alive)
            m_settings = std::move(stored);
    } catch (...) {
        // The height stays on the page; the next weigh-in carries it.
    }
}

// A height saved elsewhere (the profile) is the primary person's here too,
// so that both pages show and use one.
void WeighInPageState::followSettings(const UserSettings& settings) {
    // A load under way sets these fields itself when it ends.
    if (m_loading)
        return;
    m_settings = settings;
    m_settingsRead = true;
    // Settings without a height do not clear the one on the page, and an equal height needs no
    // rebuild.
    if (!primary() || !settings.heightCm || settings.heightCm == m_height)
        return;
    m_height = settings.heightCm;
    refreshViews();
}

void WeighInPageState::retry() {
    // load does not raise this flag itself, so it is set and announced before the new attempt.
    m_loading = true;
    Q_EMIT changed();
    load();
}

void WeighInPageState::refreshViews() {
    // For an adult, or a child without a birth date, the list stays empty, and handing it over
    // clears the bands of a person shown before.
    std::vector<LimitsBandView> bands;
    const PatientProfile* person = activePerson();
    if (child() && person && person->birthDate) {
        const QDate birth = person->birthDate->date();
        const QDate now = today();
        const QString age = whoAgeLabel(birth, now);
        if (const auto weight = whoWeightLimits(birth, person->gender, now))
            bands.push_back(limitsBand(*weight, LimitsMeasure::weight, m_value, m_unit, age));
        if (const auto limits = whoHeightLimits(birth, person->gender, now); limits && m_height)
            bands.push_back(limitsBand(*limits, LimitsMeasure::height, *m_height, m_unit, age));
        // A band needs both its limits and its measure, so there are between none and three. A
        // child of 130 months with a height is past the weight table's 120 and can get only the
        // height and index bands.
        if (const auto limits = whoBmiLimits(birth, person->gender, now); limits && bmi())
            bands.push_back(limitsBand(*limits, LimitsMeasure::bmi, *bmi(), m_unit, age));
    }
    m_bands.reset(std::move(bands));
    m_recent.reset(recentRows(m_entries, m_unit), m_unit);
    // The signal comes after both models are filled, so whoever reads them on changed finds the
    // new rows.
    Q_EMIT changed();
}

} // namespace zivazivu

#include "moc_weigh_in_page_state.cpp"
