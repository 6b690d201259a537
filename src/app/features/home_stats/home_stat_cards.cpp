/*
 * Builds the stats cards by one pattern: base() sets what a card has in every state, holdsValue()
 * sets the loading or empty state and tells the builder whether to go on, and the rest of the
 * builder adds figure, caption and visual. buildHomeStatCards() runs the builders on the same data
 * and the same `now`, then replaces the cards whose source failed. homeStatCardView() flattens a
 * finished card into the map QML reads.
 */
#include "features/home_stats/home_stat_cards.h"

#include "features/home_stats/assistant_home_card.h"
#include "features/home_stats/home_stats_rules.h"
#include "features/weighin/weigh_in_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "widgets/when_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zivazivu {
namespace {

HomeStatCard base(StatArt art, QString label, QString route, bool compact) {
    HomeStatCard card;
    card.art = art;
    card.label = std::move(label);
    card.route = std::move(route);
    card.compact = compact;
    return card;
}

// The states every card shares: loading while its source is absent, its
// empty text when the source holds nothing; true when there is a value.
bool holdsValue(HomeStatCard& card, bool absent, bool empty, const QString& emptyText) {
    card.loading = absent;
    if (!absent && empty)
        card.emptyText = emptyText;
    return !absent && !empty;
}

// Stable, so entries of equal time keep their given order; it sorts its own copy.
template <class T, class Time> std::vector<T> newestFirst(std::vector<T> entries, Time time) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const T& a, const T& b) { return time(a) > time(b); });
    return entries;
}

// The up-to-eight newest values, oldest first; none for fewer than two.
template <class T, class Value>
std::vector<double> trendOf(const std::vector<T>& newest, Value value) {
    // The input must already be newest first. Of ten entries, indexes 0 to 7 are taken and then
    // reversed, so the newest value ends the line. One value alone makes no line, hence the empty
    // result.
    std::vector<double> values;
    for (std::size_t i = 0; i < newest.size() && i < 8; ++i)
        values.push_back(value(newest[i]));
    std::reverse(values.begin(), values.end());
    return values.size() >= 2 ? values : std::vector<double>{};
}

HomeStatCard symptomsCard(const AppLocalizations& t, const HomeStatsData& data, bool compact,
                          const QDateTime& now) {
    HomeStatCard card = base(StatArt::symptoms, t.imRingSymptoms(), u"/symptoms"_qs, compact);
    // The arguments are evaluated even when the list is absent, so the check before empty() is
    // needed.
    if (!holdsValue(card, !data.symptoms, data.symptoms && data.symptoms->empty(),
                    t.hsbNiciunSimptom()))
        return card;
    // The figure counts the last seven days only, while the empty text depends on the whole list.
    // With nothing but older notes the card shows 0, and its caption still names the latest note.
    const std::array<int, 7> days = symptomsPerDay(*data.symptoms, now);
    card.value = QString::number(std::accumulate(days.begin(), days.end(), 0));
    card.unit = t.hsbIn7Zile();
    card.weekBars.assign(days.begin(), days.end());
    // Set by the first note at the latest, since holdsValue() has ruled out an empty list. Of
    // equal times the later in the list wins.
    const SymptomEntry* latest = nullptr;
    for (const SymptomEntry& note : *data.symptoms) {
        if (!latest || note.createdAt >= latest->createdAt)
            latest = &note;
    }
    card.caption = t.lastWhat(latest->name);
    return card;
}

HomeStatCard pressureCard(const AppLocalizations& t, const HomeStatsData& data, bool compact,
                          const QDateTime& now) {
    HomeStatCard card = base(StatArt::pressure, t.hdBloodPressure(), u"/vitals"_qs, compact);
    std::vector<VitalsEntry> readings;
    // Entries without both pressures are removed before emptiness is judged, so a list holding
    // only such entries shows the empty text. An absent list also leaves this empty, but
    // holdsValue() then reports loading.
    if (data.vitals)
        std::copy_if(data.vitals->begin(), data.vitals->end(), std::back_inserter(readings),
                     [](const VitalsEntry& r) { return r.systolic >= 1 && r.diastolic >= 1; });
    if (!holdsValue(card, !data.vitals, readings.empty(), t.hsbNicioMasuratoare()))
        return card;
    readings = newestFirst(std::move(readings), [](const VitalsEntry& r) { return r.measuredAt; });
    const VitalsEntry& newest = readings.front();
    card.value = QStringLiteral("%1/%2").arg(newest.systolic).arg(newest.diastolic);
    if (!compact)
        card.unit = QStringLiteral("mmHg");
    // The line follows the upper pressure alone.
    card.trend = trendOf(readings, [](const VitalsEntry& r) { return double(r.systolic); });
    QStringList parts;
    // A pulse of 0 or less counts as not measured and is left out of the caption.
    if (newest.pulse > 0)
        parts << t.pulsVal(QString::number(newest.pulse));
    parts << relativeRo(newest.measuredAt, now);
    card.caption = parts.join(QStringLiteral(" · "));
    return card;
}

HomeStatCard weightCard(const AppLocalizations& t, const HomeStatsData& data, bool compact,
                        const QDateTime& now, const LocaleFormat& format) {
    HomeStatCard card = base(StatArt::weight, compact ? t.weight() : t.hsbInaltimeSiGreutate(),
                             u"/bmi"_qs, compact);
    if (!holdsValue(card, !data.weighIns, data.weighIns && data.weighIns->empty(),
                    t.hsbNicioCantarire()))
        return card;
    std::vector<BmiEntry> newest = *data.weighIns;
    // Both front() and trendOf() below rely on this order.
    sortNewestFirst(newest);
    const BmiEntry& last = newest.front();
    const WeightUnit unit = data.weightUnit;
    card.value = shownWeight(last.weightKg, unit, format);
    card.unit = unitSuffix(unit);
    // The trend is converted to the same unit as the figure above it.
    card.trend = trendOf(newest, [unit](const BmiEntry& w) { return toUnit(w.weightKg, unit); });
    QStringList parts;
    if (!compact && last.heightCm)
        parts << QString::number(std::llround(*last.heightCm)) + QStringLiteral(" cm");
    if (last.bmi)
        parts << t.imcVal(format.number(*last.bmi, 1, 1));
    // The time is shown only when there is neither height nor BMI to show; the compact card never
    // shows the height, so there a missing BMI is enough.
    card.caption =
        parts.isEmpty() ? relativeRo(last.createdAt, now) : parts.join(QStringLiteral(" · "));
    return card;
}

HomeStatCard filesCard(const AppLocalizations& t, const HomeStatsData& data, bool compact) {
    HomeStatCard card = base(StatArt::files, t.hsbFisiere(), u"/documents"_qs, compact);
    // Comparing an absent count with 0 gives false, so absent means loading and only a real 0
    // gives the empty text.
    if (!holdsValue(card, !data.documentCount, data.documentCount == 0, t.hsbNiciunDocument()))
        return card;
    card.value = QString::number(*data.documentCount);
    // The document count can show without the kinds; caption and progress wait until both are
    // there.
    if (data.pdfCount && data.photoCount) {
        card.caption = QString::number(*data.pdfCount) + QStringLiteral(" PDF · ") +
                       t.plPhotos(*data.photoCount);
        const int sum = *data.pdfCount + *data.photoCount;
        // 3 PDFs and 1 photo give 0.75. With neither kind the progress stays unset instead of
        // dividing by zero.
        if (sum >= 1)
            card.progress = double(*data.pdfCount) / sum;
    }
    return card;
}

HomeStatCard ageCard(const AppLocalizations& t, const HomeStatsData& data, bool compact,
                     const QDateTime& now) {
    HomeStatCard card =
        base(StatArt::age, t.hsbVarsta(), data.person ? QString() : u"/profile"_qs, compact);
    // Set before the early return, so that a card still loading or without a birth date carries
    // the person too.
    card.person = data.person;
    if (!holdsValue(card, !data.profileLoaded, !data.birthDate, t.hsbDataNasteriiLipseste()))
        return card;
    const AgeBreakdown age = ageBreakdown(*data.birthDate, now.toLocalTime().date());
    const int toBirthday = daysToBirthday(*data.birthDate, now);
    card.value = QString::number(age.years);
    card.unit = age.years == 1 ? t.unitYear() : t.unitYears(age.years);
    // The ring of the year fills as the birthday nears: 73 days before it gives 1 - 0.2 = 0.8, and
    // the day itself gives 1.
    card.progress = std::clamp(1 - toBirthday / 365.0, 0.0, 1.0);
    card.caption = t.plMonths(age.months) + QStringLiteral(" · ") + t.plDays(age.days);
    // The badge appears from 30 days before the birthday, with its own text on the day.
    if (toBirthday == 0)
        card.badge = t.hsbLaMultiAni();
    else if (toBirthday <= 30)
        card.badge = t.hsbInNZile(toBirthday);
    return card;
}

HomeStatCard chatCard(const AppLocalizations& t, const HomeStatsData& data, bool compact,
                      const QDateTime& now, const QString& localeTag) {
    HomeStatCard card = base(StatArt::chat, t.acsConversatii(), u"/chat"_qs, compact);
    // Empty for an absent list as well as for one without conversations; holdsValue() tells the
    // two apart by the list itself.
    const std::optional<chat::Conversation> latest =
        data.conversations ? latestConversation(*data.conversations) : std::nullopt;
    if (!holdsValue(card, !data.conversations, !latest, t.hsbIntreabaAsistentul()))
        return card;
    card.value = QString::number(data.conversations->size());
    card.unit = t.hsbCuAsistentul();
    const QDateTime at = conversationActivity(*latest);
    // The division drops part days: 6 days and 23 hours give 6 and keep the relative text, while 7
    // full days switch to the date.
    const QString when = at.secsTo(now) / 86400 > 6
                             ? LocaleFormat(localeTag).skeleton(at, QStringLiteral("MMMd"))
                             : relativeRo(at, now);
    card.caption = u"„"_qs + conversationTitle(t, *latest) + u"” · "_qs + when;
    return card;
}

} // namespace

std::vector<StatWeekBar> statWeekBars(const std::vector<int>& counts) {
    const int max = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    std::vector<StatWeekBar> bars;
    for (const int count : counts) {
        if (count <= 0)
            bars.push_back({6, true});
        else
            bars.push_back({kStatWeekBarsHeight * (0.45 + 0.55 * count / max), false});
    }
    return bars;
}

QString statArtAsset(StatArt art) {
    // Indexed by the enum's value, so the names must keep the order of StatArt and grow with it.
    static const char* const names[] = {"chat", "weight", "symptoms", "pressure", "files", "age"};
    return QStringLiteral("assets/images/stats/") + QLatin1String(names[int(art)]) +
           QStringLiteral(".webp");
}

std::vector<HomeStatCard> buildHomeStatCards(const AppLocalizations& t, const HomeStatsData& data,
                                             bool compact, const QDateTime& now,
                                             const QString& localeTag) {
    std::vector<HomeStatCard> cards{symptomsCard(t, data, compact, now),
                                    pressureCard(t, data, compact, now),
                                    weightCard(t, data, compact, now, LocaleFormat(localeTag)),
                                    filesCard(t, data, compact),
                                    ageCard(t, data, compact, now),
                                    chatCard(t, data, compact, now, localeTag)};
    // Starting again from base() drops the loading state that an absent source has set, so the
    // error text stands in its place.
    for (HomeStatCard& card : cards) {
        if (data.failed.contains(card.art)) {
            card = base(card.art, card.label, card.route, compact);
            card.emptyText = t.recLoadError();
        }
    }
    return cards;
}

QVariantMap homeStatCardView(const HomeStatCard& card) {
    QVariantList trend;
    for (const double value : card.trend)
        trend << value;
    QVariantList weekBars;
    for (const StatWeekBar& bar : statWeekBars(card.weekBars))
        weekBars << QVariantMap{{QStringLiteral("height"), bar.height},
                                {QStringLiteral("faint"), bar.faint}};
    // Absent texts become empty strings, but an absent progress stays undefined, because 0 is a
    // progress of its own.
    return {{"art", statArtAsset(card.art)},
            {"label", card.label},
            {"value", card.value.value_or(QString())},
            {"unit", card.unit.value_or(QString())},
            {"caption", card.caption.value_or(QString())},
            {"badge", card.badge.value_or(QString())},
            {"emptyText", card.emptyText.value_or(QString())},
            {"loading", card.loading},
            {"compact", card.compact},
            {"progress", card.progress ? QVariant(*card.progress) : QVariant()},
            {"trend", trend},
            {"weekBars", weekBars},
            {"route", card.route},
            {"person", card.person.value_or(0)}};
}

} // namespace zivazivu
