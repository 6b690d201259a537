/*
 * Turns the parsed immunity data into the variant maps and lists that the layer screens bind to.
 * The public functions each serve one layer and take the data, the translations and usually the
 * locale format; they hold no state and change nothing. symptomsView also gathers the recovery
 * ring and bars, and signalViews adds a small curve from sparkView for each signal. Positions and
 * lengths are handed over as fractions, so drawing sizes stay with the screen, while wording,
 * colours and number formats are settled here.
 */
#include "features/immunity/immunity_rules.h"
#include "features/immunity/immunity_texts.h"
#include "features/immunity/immunity_views.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

QVariantMap chip(const QString& text, bool good) {
    return {{QStringLiteral("text"), text}, {QStringLiteral("good"), good}};
}

QVariantList weekdayLetters(const std::vector<QDate>& days, const LocaleFormat& format) {
    QVariantList out;
    for (const QDate& day : days)
        out.append(format.narrowWeekdayName(day));
    return out;
}

// Gives an invalid QVariant for any other text, including the default "unknown", so there is no
// pill to show. The colours carry no alpha part because QColor built from a QRgb is opaque.
QVariant recoveryPill(const QString& resilience, const AppLocalizations& t) {
    const auto pill = [](const QString& text, QRgb color) {
        return QVariantMap{{QStringLiteral("text"), text},
                           {QStringLiteral("color"), QColor(color)}};
    };
    if (resilience == u"good")
        return pill(t.imResGood(), 0x16A34A);
    if (resilience == u"medium")
        return pill(t.imResMedium(), 0xD97706);
    if (resilience == u"slow")
        return pill(t.imResSlow(), 0xDC2626);
    return {};
}

QVariantMap recoveryBarsView(const ImmunityData& data, const AppLocalizations& t,
                             const LocaleFormat& format) {
    std::vector<PastRecovery> past;
    // Recoveries without a bounce length have no bar. The dereferences of bounce_days below rely
    // on this filter.
    std::copy_if(data.recovery.past.begin(), data.recovery.past.end(), std::back_inserter(past),
                 [](const PastRecovery& recovery) { return recovery.bounce_days.has_value(); });
    // Bars and the 14-day mark share one scale so that they line up. If the scale is 28, a
    // recovery of 21 days gets the fraction 0.75 and counts as long, and the mark sits at 0.5;
    // exactly 14 days is not long yet.
    const double scale = recoveryScaleDays(past);
    QVariantList rows;
    for (const PastRecovery& recovery : past)
        rows.append(QVariantMap{
            {QStringLiteral("month"), format.shortMonthName(recovery.start.date())},
            {QStringLiteral("days"), *recovery.bounce_days},
            {QStringLiteral("fraction"), std::max(0.0, double(*recovery.bounce_days) / scale)},
            {QStringLiteral("long"), *recovery.bounce_days > 14}});
    return {{QStringLiteral("pill"), recoveryPill(data.recovery.resilience, t)},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("mark"), 14.0 / scale},
            {QStringLiteral("usual"),
             data.recovery.usual_days ? t.imUsualDays(int(*data.recovery.usual_days)) : QString()},
            {QStringLiteral("seeDoctor"), data.recovery.see_doctor}};
}

// Without a current episode the result is an invalid QVariant rather than an empty map.
QVariant recoveryRingView(const ImmunityData& data, const AppLocalizations& t) {
    if (!data.episode)
        return {};
    const ImmunityEpisode& episode = *data.episode;
    // The episode's own usual length wins, and the one from the recovery history is used only when
    // the episode has none.
    const std::optional<qint64> usual =
        episode.usual_days ? episode.usual_days : data.recovery.usual_days;
    // The drawn total is held between 0 and 20, while the text uses the numbers as sent: a total
    // of 25 gives 20 to draw and 25 in words. Without any signals the text stays empty.
    return QVariantMap{
        {QStringLiteral("progress"), recoveryProgress(episode, data.recovery.usual_days)},
        {QStringLiteral("day"), episode.day},
        {QStringLiteral("title"), t.imVerdictRecoveryDay(int(episode.day))},
        {QStringLiteral("usual"), usual ? t.imUsualDays(int(*usual)) : QString()},
        {QStringLiteral("total"), std::clamp<qint64>(episode.signals_total, 0, 20)},
        {QStringLiteral("back"), std::max<qint64>(episode.signals_back, 0)},
        {QStringLiteral("backText"),
         episode.signals_total > 0
             ? t.imSignalsBack(int(episode.signals_back), int(episode.signals_total))
             : QString()}};
}

} // namespace

QVariantMap statesView(const ImmunityStates& states, const AppLocalizations& t,
                       const LocaleFormat& format) {
    QVariantList bars;
    for (std::size_t i = 0; i < states.days.size(); ++i) {
        // The day list decides how many bars there are. A shorter stress or tense list reads as no
        // answer for the remaining days, which keeps the index within bounds.
        const std::optional<qint64> stress =
            i < states.stress.size() ? states.stress[i] : std::nullopt;
        const bool tense = i < states.tense.size() && states.tense[i];
        std::optional<QColor> color = stress ? stressColor(*stress) : std::nullopt;
        // The tense colour applies only to a day without a stress answer; an answered day keeps
        // whatever stressColor gives.
        if (!stress && tense)
            color = QColor(0xD97706);
        bars.append(
            QVariantMap{{QStringLiteral("height"), stressBarHeight(stress)},
                        {QStringLiteral("color"), color ? QVariant(*color) : QVariant()},
                        {QStringLiteral("letter"), format.narrowWeekdayName(states.days[i])}});
    }
    QVariantList chips;
    // Takes the translation as a member function pointer, so each count needs a single line below.
    // A count of 0, or a key the server did not send, adds no chip.
    const auto add = [&](const char16_t* key, QString (AppLocalizations::*text)(int) const,
                         bool good) {
        const qint64 count = states.count(QString::fromUtf16(key));
        if (count > 0)
            chips.append(chip((t.*text)(int(count)), good));
    };
    // The order of these calls is the order of the chips; only the last kind is marked as good.
    add(u"stress", &AppLocalizations::imCountStress, false);
    add(u"unrested", &AppLocalizations::imCountUnrested, false);
    add(u"fog", &AppLocalizations::imCountFog, false);
    add(u"tired", &AppLocalizations::imCountTired, false);
    add(u"protective", &AppLocalizations::imCountProtective, true);
    return {{QStringLiteral("bars"), bars}, {QStringLiteral("chips"), chips}};
}

QVariantMap labsView(const ImmunityData& data, const AppLocalizations& t,
                     const LocaleFormat& format) {
    QVariantList items;
    for (const ImmunityLab& lab : data.labs.items) {
        // Works out the band and the marker together, since both must refer to the same scale;
        // either bound may be missing.
        const RangeBarGeometry bar = rangeBarGeometry(lab.value, lab.low, lab.high);
        items.append(QVariantMap{{QStringLiteral("name"), labName(lab.kind, t)},
                                 {QStringLiteral("value"), fmtNum(lab.value, format)},
                                 {QStringLiteral("unit"), lab.unit.value_or(QString())},
                                 {QStringLiteral("ok"), lab.ok},
                                 {QStringLiteral("bandStart"), bar.bandStart},
                                 {QStringLiteral("bandEnd"), bar.bandEnd},
                                 {QStringLiteral("marker"), bar.marker}});
    }
    QStringList missing;
    for (const QString& kind : data.labs.missing)
        missing.append(labName(kind, t));
    // Lab kinds are translated into names, but the conditions are passed on exactly as the server
    // wrote them.
    return {{QStringLiteral("items"), items},
            {QStringLiteral("missing"), missing},
            {QStringLiteral("conditions"), data.conditions}};
}

QVariantList signalViews(const ImmunityData& data, const AppLocalizations& t,
                         const LocaleFormat& format) {
    // This list sets both the order on screen and the choice of signals: one sent under another
    // key is not shown, and one that is listed but not sent is skipped.
    static const char16_t* kOrder[] = {u"rhr",  u"hrv",   u"temp", u"resp",
                                       u"spo2", u"sleep", u"deep"};
    QVariantList out;
    for (const char16_t* key : kOrder) {
        const ImmunitySignal* signal = data.signal(QString::fromUtf16(key));
        if (!signal)
            continue;
        const auto [label, icon] = signalMeta(signal->key, t);
        out.append(
            QVariantMap{{QStringLiteral("key"), signal->key},
                        {QStringLiteral("label"), label},
                        {QStringLiteral("icon"), icon},
                        {QStringLiteral("value"), signalValue(*signal, format)},
                        {QStringLiteral("note"), signalNote(*signal, t, format)},
                        {QStringLiteral("flag"), signal->flag},
                        {QStringLiteral("spark"), sparkView(signal->series, signal->baseline)}});
    }
    return out;
}

QVariantList medViews(const std::vector<ImmunityMed>& meds, const AppLocalizations& t) {
    QVariantList out;
    for (const ImmunityMed& med : meds) {
        // A medicine may have no progress at all. The separate flag tells that apart from a real
        // progress of 0, since the number falls back to 0 in both cases.
        const std::optional<double> progress = medProgress(med);
        out.append(QVariantMap{{QStringLiteral("name"), med.name},
                               {QStringLiteral("category"), medCategoryLabel(med.category, t)},
                               {QStringLiteral("note"), medNote(med, t)},
                               {QStringLiteral("color"), effectColor(med.effect)},
                               {QStringLiteral("hasProgress"), progress.has_value()},
                               {QStringLiteral("progress"), progress.value_or(0)}});
    }
    return out;
}

QVariantMap symptomsView(const ImmunityData& data, const AppLocalizations& t,
                         const LocaleFormat& format) {
    // The ill and recovering phases share the blue dots; the other two levels use amber.
    const bool blue =
        data.level == ImmunityLevel::acute || data.level == ImmunityLevel::convalescence;
    QVariantList rows;
    const std::pair<const char16_t*, QString> kinds[] = {
        {u"fatigue", t.imFatigue()}, {u"fog", t.imFog()}, {u"myalgia", t.imMyalgia()}};
    for (const auto& [key, name] : kinds) {
        const std::vector<bool>* week = data.symptoms.weekOf(QString::fromUtf16(key));
        QVariantList dots;
        // A symptom without data still gets seven unfilled dots, so its row keeps its width.
        // Checking week first keeps the missing list from being dereferenced.
        for (std::size_t i = 0; i < (week ? week->size() : 7); ++i)
            dots.append(week && (*week)[i]);
        rows.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("dots"), dots}});
    }
    QString episodes = t.imEpisodesYear(int(data.symptoms.episodes_12m));
    // The average is appended only when the server sent one; otherwise the line ends after the
    // number of episodes.
    if (data.symptoms.avg_episode_days)
        episodes += QStringLiteral(" \u00b7 ") +
                    t.imEpisodesAvg(fmtNum(*data.symptoms.avg_episode_days, format));
    QVariantList months;
    for (const auto& [month, episode] : data.symptoms.months)
        months.append(
            QVariantMap{{QStringLiteral("letter"), format.date(month, QStringLiteral("LLLLL"))},
                        {QStringLiteral("episode"), episode}});
    return {{QStringLiteral("dotColor"), QColor(blue ? 0x2563EB : 0xD97706)},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("letters"), weekdayLetters(data.symptoms.days, format)},
            {QStringLiteral("episodes"), episodes},
            {QStringLiteral("months"), months},
            {QStringLiteral("ring"), recoveryRingView(data, t)},
            {QStringLiteral("bars"), recoveryBarsView(data, t, format)},
            {QStringLiteral("watchAvailable"), data.watch.available},
            {QStringLiteral("primary"), data.watch.primary}};
}

// Scales the series into the unit square, with y growing with the value. For a baseline of 50 and
// the series 48, gap, 54, the range is 6 and the step 0.5, giving the points (0, 0) and (1, 1) and
// a baseline at about 0.33.
QVariantMap sparkView(const std::vector<std::optional<double>>& series, double baseline) {
    // Starting from the baseline keeps it inside the range even when all values lie on one side of
    // it, and gives defined limits for an empty series.
    double lo = baseline;
    double hi = baseline;
    for (const std::optional<double>& value : series)
        if (value) {
            lo = std::min(lo, *value);
            hi = std::max(hi, *value);
        }
    // A flat series would divide by almost zero; with a range of 1 its points and the baseline end
    // up at or very near 0.
    const double range = std::abs(hi - lo) < 0.000001 ? 1.0 : hi - lo;
    // A single point has no interval to divide, so the step falls back to 1 and the point sits at
    // x 0.
    const double step = series.size() > 1 ? 1.0 / double(series.size() - 1) : 1.0;
    QVariantList points;
    // Gaps add no point but still use up their index, so the remaining points keep their true
    // place along the axis.
    for (std::size_t i = 0; i < series.size(); ++i)
        if (series[i])
            points.append(QPointF(double(i) * step, (*series[i] - lo) / range));
    return {{QStringLiteral("points"), points},
            {QStringLiteral("baseline"), (baseline - lo) / range}};
}

} // namespace zivazivu
