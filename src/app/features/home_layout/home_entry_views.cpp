/*
 * Turns one server layout entry into the map of ready-made texts, numbers and colours that its
 * card draws. homeEntryView picks a builder by the entry's id; the builder reads the JSON field by
 * field and puts a fallback where a value is missing or of the wrong type, so a partly readable
 * entry still gives a card. weekView and weekHasContent both go through weekItems and weekLearned,
 * so what is drawn and what counts as content agree. Apart from the glyphs, built once, no state
 * is kept: texts that depend on the day read the clock again at each call.
 */
#include "features/home_layout/home_entry_views.h"

#include "core/clock.h"
#include "features/conditions/condition_visuals.h"
#include "features/home_layout/ai/ai_card_rules.h"
#include "features/home_layout/ai/ai_card_texts.h"
#include "features/home_layout/classic_focus_views.h"
#include "features/home_layout/dose_checklist_state.h"
#include "features/home_layout/focus_cards.h"
#include "features/home_layout/home_arrangement.h"
#include "features/home_layout/home_v2.h"
#include "l10n/app_localizations.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "theme/glyphs.h"
#include "widgets/when_text.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

using boost::json::object;
using boost::json::value;

// Missing, null and non-string values all come back as an empty text, so callers test isEmpty()
// and cannot tell an absent key from an empty one.
QString textOf(const object& map, const char* key) {
    const value* v = map.if_contains(key);
    return v && v->is_string() ? QString::fromUtf8(v->as_string().data(), v->as_string().size())
                               : QString();
}

// Reads "measure" as plain text, the shape it has in the "capture" entry; conditionView expects a
// map under the same key. Unlike textOf, it keeps "no kind" apart from an empty text.
std::optional<QString> measureKind(const object& data) {
    const value* v = data.if_contains("measure");
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromUtf8(v->as_string().data(), v->as_string().size());
}

QString measureImage(const std::optional<QString>& kind) {
    // An empty optional compares unequal to any text, so without a kind the vitals image is used,
    // as for every kind but weight.
    return kind == u"weight" ? QStringLiteral("quick_add/greutate")
                             : QStringLiteral("quick_add/vitale");
}

const Glyphs& glyphs() {
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const Glyphs instance;
    return instance;
}

struct Phase {
    QString text;
    QString icon;
};

// None for a phase the card does not know.
std::optional<Phase> phaseOf(const AppLocalizations& t, const QString& phase) {
    const Glyphs& g = glyphs();
    // The match is exact, upper and lower case included. "improving" shares its falling arrow with
    // "down", and "worsening" its rising one with "up"; only the text differs.
    if (phase == u"improving")
        return Phase{t.h2PhaseImproving(), g.trendingDown};
    if (phase == u"worsening")
        return Phase{t.h2PhaseWorsening(), g.trendingUp};
    if (phase == u"stable")
        return Phase{t.h2PhaseStable(), g.arrowRight};
    if (phase == u"new")
        return Phase{t.h2PhaseNew(), g.badgePlus};
    if (phase == u"down")
        return Phase{t.h2PhaseDown(), g.trendingDown};
    if (phase == u"up")
        return Phase{t.h2PhaseUp(), g.trendingUp};
    return std::nullopt;
}

// The condition's palette: its last colour is the card's base, the first
// its accent.
ProfileColor paletteOf(const object& data) {
    const QString color = textOf(data, "color");
    // An empty colour is passed as none, so that it counts as not given instead of as a colour
    // text. Callers take first() and last() without a check, so the palette must hold at least one
    // colour.
    return conditionPaletteFor(color.isEmpty() ? std::nullopt : std::optional(color),
                               textOf(data, "name"), textOf(data, "kind") == u"pregnancy");
}

// a is the count of the last seven days, b that of the seven before. 5 and 8 give the "fewer" text
// with 3, 8 and 5 the "more" text with 3, so the number shown is never negative.
QString trendText(const AppLocalizations& t, qint64 a, qint64 b) {
    // Two empty weeks are also equal, so this test has to come before the equality one, which
    // would otherwise take them.
    if (a == 0 && b == 0)
        return t.fcNiciunSimptomNotat();
    if (a == b)
        return t.fcLaFelCaSaptamanaTrecuta();
    if (a < b)
        return t.fcP1MaiPutineDecatSaptamana(QString::number(b - a));
    return t.fcTrendMaiMulteDecatSaptamana(QString::number(a - b));
}

qint64 roundHalfAway(double v) {
    // std::round moves halves away from zero whatever the rounding mode: 79.5 gives 80 and -2.5
    // gives -3.
    return qint64(std::round(v));
}

QString measureValue(const QString& kind, double v, std::optional<double> extra) {
    // A pressure of 120.4 with an extra of 79.5 reads "120/80"; without the second number a dash
    // takes its place, so the pair keeps its shape.
    if (kind == u"bp")
        return QStringLiteral("%1/%2")
            .arg(roundHalfAway(v))
            .arg(extra ? QString::number(roundHalfAway(*extra)) : QStringLiteral("–"));
    if (kind == u"weight")
        return LocaleFormat::current().number(v, 1, 1);
    // Kinds other than pressure and weight are shown as whole numbers, which goes with the mg/dL
    // that measureUnit gives them. A new kind needs a branch in both functions.
    return QString::number(roundHalfAway(v));
}

QString measureUnit(const QString& kind) {
    if (kind == u"bp")
        return QStringLiteral("mmHg");
    if (kind == u"weight")
        return QStringLiteral("kg");
    return QStringLiteral("mg/dL");
}

// A reading's time of day, after its day unless it is today's.
QString when(const AppLocalizations& t, const QDateTime& time) {
    const QDateTime now = Clock::instance().now().toLocalTime();
    // Counts calendar days, not spans of 24 hours: 23:50 seen at 00:10 is already yesterday's. The
    // date of time is taken as it stands while now is local, so callers must pass a local time. A
    // time on a later day gives a negative count and falls through to the day label.
    const qint64 days = time.date().daysTo(now.date());
    if (days == 0)
        return homev2::clock(time);
    if (days == 1)
        return t.yesterdayTime(homev2::clock(time));
    return dayLabelRo(time, now) + u' ' + homev2::clock(time);
}

// Fills the card from one of three sources, tried in this order: the pregnancy, the symptom counts
// when no measure kind is given, then the measure's last reading and week. The keys on the kind of
// measure, the treatment and the other conditions are set in all three cases.
QVariantMap conditionView(const AppLocalizations& t, const object& data) {
    QVariantMap view;
    const std::optional<qint64> id = wholeId(data.if_contains("id"));
    // Ids travel as doubles, JavaScript's number type, which is exact for whole numbers up to
    // 2^53. Without an id the key is still there, holding an invalid QVariant.
    view[QStringLiteral("conditionId")] = id ? QVariant(double(*id)) : QVariant();
    view[QStringLiteral("name")] = textOf(data, "name");
    const std::optional<Phase> phase = phaseOf(t, textOf(data, "phase"));
    view[QStringLiteral("phase")] = phase ? phase->text : QString();
    view[QStringLiteral("phaseIcon")] = phase ? phase->icon : QString();
    const ProfileColor palette = paletteOf(data);
    view[QStringLiteral("base")] = palette.colors.last();
    view[QStringLiteral("deep")] = towardBlack(palette.colors.last(), 0.55);
    view[QStringLiteral("accent")] = palette.colors.first();
    // Cutting to ten characters leaves "2024-03-05" of "2024-03-05T10:00:00", the form the ISO
    // date parser takes. A missing or unreadable date is invalid, and the "since" text is then
    // empty.
    const QDate onset = QDate::fromString(textOf(data, "onset_date").left(10), Qt::ISODate);
    view[QStringLiteral("since")] =
        onset.isValid() ? t.h2Since(LocaleFormat::current().skeleton(onset, QStringLiteral("yMMM")))
                        : QString();
    const object measure = homev2::map(data.if_contains("measure"));
    const QString kind = textOf(measure, "kind");
    const object pregnancy = homev2::map(data.if_contains("pregnancy"));
    // The key only has to be present: whatever it holds, the pregnancy branch is taken, with week
    // 0 and trimester 1 standing in for numbers that cannot be read.
    const bool pregnant = textOf(data, "kind") == u"pregnancy" && data.contains("pregnancy");
    QString big;
    QString unit;
    QString sub;
    if (pregnant) {
        const qint64 week = homev2::whole(pregnancy.if_contains("week")).value_or(0);
        big = t.cdWeek(int(week));
        sub = t.cdTrimester(int(homev2::whole(pregnancy.if_contains("trimester")).value_or(1)));
        // The share of a 40-week term: week 20 gives 0.5, and week 42 is held at 1.0. The
        // conversion to double comes before the division, as a whole-number one would give 0 until
        // week 40.
        view[QStringLiteral("pregnancyProgress")] = std::clamp(double(week) / 40.0, 0.0, 1.0);
        view[QStringLiteral("pregnant")] = true;
    } else if (kind.isEmpty()) {
        const qint64 a = homev2::whole(data.if_contains("symptoms_7d")).value_or(0);
        const qint64 b = homev2::whole(data.if_contains("symptoms_prev_7d")).value_or(0);
        // The label is joined straight to the number, so a space between them has to come from
        // symptomsLabel itself.
        big = QString::number(a) + symptomsLabel(t, a);
        QStringList parts{trendText(t, a, b)};
        const QString last = textOf(homev2::map(data.if_contains("last_symptom")), "name");
        if (!last.isEmpty())
            parts.append(t.lastWhat(last));
        sub = parts.join(QStringLiteral(" · "));
    } else {
        const object last = homev2::map(measure.if_contains("last"));
        const std::optional<double> v = homev2::num(last.if_contains("value"));
        // Without a readable value the big text is a message and the unit stays empty, so that no
        // unit trails it. The target and the bars below are still worked out, since earlier days
        // may have numbers.
        if (v) {
            big = measureValue(kind, *v, homev2::num(last.if_contains("extra")));
            unit = measureUnit(kind);
        } else {
            big = t.h2NoReading();
        }
        const object target = homev2::map(measure.if_contains("target"));
        QStringList parts;
        if (const std::optional<QDateTime> at = homev2::serverTime(last.if_contains("at")))
            parts.append(when(t, *at));
        // Stays empty for weight and for an entry without a target, and the bars then have no
        // target line. For a range or a pair the upper number is drawn: "high" for glucose, "sys"
        // for pressure.
        std::optional<double> barTarget;
        if (kind == u"bp" && !target.empty()) {
            parts.append(
                t.h2TargetBelow(QStringLiteral("%1/%2")
                                    .arg(homev2::whole(target.if_contains("sys")).value_or(0))
                                    .arg(homev2::whole(target.if_contains("dia")).value_or(0))));
            barTarget = homev2::num(target.if_contains("sys"));
        } else if (kind == u"glucose" && !target.empty()) {
            parts.append(
                t.h2TargetRange(QStringLiteral("%1–%2 mg/dL")
                                    .arg(homev2::whole(target.if_contains("low")).value_or(0))
                                    .arg(homev2::whole(target.if_contains("high")).value_or(0))));
            barTarget = homev2::num(target.if_contains("high"));
        }
        sub = parts.join(QStringLiteral(" · "));
        // The bars share one scale with the target, so weekBars needs both at once; scaling them
        // apart would put the line at the wrong height among the bars.
        const WeekBars bars = weekBars(homev2::list(measure.if_contains("week")), barTarget);
        QVariantList barViews;
        // Heights are parts of 40. A real bar can be as low as 0.08 × 40 = 3.2, less than the 4.0
        // of a day without a number, so hasValue and not the height tells the two apart.
        for (const WeekBar& bar : bars.bars)
            barViews.append(
                QVariantMap{{QStringLiteral("height"), bar.fraction ? 40.0 * *bar.fraction : 4.0},
                            {QStringLiteral("hasValue"), bar.fraction.has_value()},
                            {QStringLiteral("label"), bar.label},
                            {QStringLiteral("last"), bar.last}});
        view[QStringLiteral("bars")] = barViews;
        // Measured down from the top of the 40-high area: a fraction of 0.75 gives (1 - 0.75) × 40
        // = 10. Fractions never exceed 1, so a real position is never negative and -1 can stand
        // for "no target".
        view[QStringLiteral("targetTop")] =
            bars.targetFraction ? (1 - *bars.targetFraction) * 40 : -1.0;
    }
    view[QStringLiteral("big")] = big;
    view[QStringLiteral("unit")] = unit;
    view[QStringLiteral("sub")] = sub;
    view[QStringLiteral("measureKind")] = kind;
    view[QStringLiteral("art")] = kind == u"bp"       ? QStringLiteral("pressure")
                                  : kind == u"weight" ? QStringLiteral("weight")
                                                      : QStringLiteral("condition");
    view[QStringLiteral("measureLabel")] =
        kind.isEmpty() ? QString() : homev2::measureLabel(t, kind);
    view[QStringLiteral("measureRoute")] = homev2::measureRoute(kind);
    view[QStringLiteral("measureIcon")] = homev2::measureIcon(kind);
    const object treatment = homev2::map(data.if_contains("treatment"));
    const std::optional<qint64> total = homev2::whole(treatment.if_contains("total"));
    // A treatment counts unless its map is empty or its total is exactly 0; one that gives no
    // total counts too. homeTreatmentMap applies the same test, and the two must stay alike for
    // the card and its doses to agree.
    view[QStringLiteral("hasTreatment")] = !treatment.empty() && !(total && *total == 0);
    view[QStringLiteral("noMeds")] = t.h2NoMedsFor(textOf(data, "name"));
    QVariantList others;
    for (const object& other : homev2::list(data.if_contains("others"))) {
        // A pregnancy week takes precedence over the symptom count, and a count of zero leaves the
        // text empty, so no row reads "0".
        QString subLabel;
        if (const std::optional<qint64> week = homev2::whole(other.if_contains("pregnancy_week")))
            subLabel = t.cdWeek(int(*week));
        else if (const qint64 n = homev2::whole(other.if_contains("symptoms_7d")).value_or(0);
                 n >= 1)
            subLabel = QString::number(n) + symptomsLabel(t, n);
        const std::optional<qint64> otherId = wholeId(other.if_contains("id"));
        // The dot takes the last palette colour, the same one the condition has as its base when
        // it is the main card.
        others.append(QVariantMap{
            {QStringLiteral("conditionId"), otherId ? QVariant(double(*otherId)) : QVariant()},
            {QStringLiteral("name"), textOf(other, "name")},
            {QStringLiteral("sub"), subLabel},
            {QStringLiteral("dot"), paletteOf(other).colors.last()}});
    }
    view[QStringLiteral("others")] = others;
    return view;
}

// The classic arrangement's card of the entry, when its data reads as the
// card's record.
QVariant classicView(const AppLocalizations& t, const QString& id, const object& data) {
    // Any id other than "condition" and "treatment" is read as fitness, so callers must pass only
    // these three. A record that does not parse gives an invalid QVariant, which leaves the
    // "classic" key present but without a card.
    if (id == u"condition") {
        const std::optional<ConditionFocusData> condition = ConditionFocusData::fromJson(data);
        return condition ? QVariant(conditionFocusView(t, *condition)) : QVariant();
    }
    if (id == u"treatment") {
        const std::optional<TreatmentData> treatment = TreatmentData::fromJson(data);
        return treatment ? QVariant(treatmentFocusView(t, *treatment)) : QVariant();
    }
    const std::optional<FitnessData> fitness = FitnessData::fromJson(data);
    return fitness ? QVariant(fitnessFocusView(t, *fitness)) : QVariant();
}

QVariantMap eventView(const object& event) {
    const std::optional<QDateTime> start = homev2::serverTime(event.if_contains("start"));
    QStringList title;
    // The time goes in front of the title, as in "09:30 · Check-up". Without a start the title
    // stands alone, and the weekday and day are empty.
    if (start)
        title.append(homev2::clock(*start));
    title.append(textOf(event, "title"));
    QStringList sub;
    // The order of the keys is the order shown. Empty parts are skipped, so the separator never
    // stands at an end or twice in a row.
    for (const char* key : {"specialty", "practitioner"})
        if (const QString part = textOf(event, key); !part.isEmpty())
            sub.append(part);
    return {{QStringLiteral("weekday"),
             start ? upperCased(shortWeekdayName(start->date())) : QString()},
            {QStringLiteral("day"), start ? QString::number(start->date().day()) : QString()},
            {QStringLiteral("title"), title.join(QStringLiteral(" · "))},
            {QStringLiteral("subtitle"), sub.join(QStringLiteral(" · "))}};
}

QVariantMap todayView(const AppLocalizations& t, const object& data) {
    const QDate today = Clock::instance().now().toLocalTime().date();
    QVariantList rows;
    QVariantList later;
    // The key's presence alone adds the row, and a value that is not text is treated as an unknown
    // kind. It is added before the events, so the measurement comes first among today's rows.
    if (const value* due = data.if_contains("measure_due")) {
        const QString kind =
            due->is_string() ? QString::fromUtf8(due->as_string().data(), due->as_string().size())
                             : QString();
        rows.append(QVariantMap{
            {QStringLiteral("measure"), true},
            {QStringLiteral("title"), kind == u"bp"        ? t.fcMasoaraTensiunea()
                                      : kind == u"glucose" ? t.h2MeasureGlucose()
                                                           : t.h2WeighIn()},
            {QStringLiteral("subtitle"), t.h2NotMeasuredToday()},
            // Any other kind is asked for as a weigh-in.
            {QStringLiteral("icon"),
             homev2::measureIcon(kind == u"bp" || kind == u"glucose" ? kind
                                                                     : QStringLiteral("weight"))},
            {QStringLiteral("route"), homev2::measureRoute(kind)}});
    }
    // Only an event that starts on today's date joins the rows; one on another day, or without a
    // readable start, goes to the later list. Both lists keep the server's order.
    for (const object& event : homev2::list(data.if_contains("events"))) {
        const std::optional<QDateTime> start = homev2::serverTime(event.if_contains("start"));
        (start && start->date() == today ? rows : later).append(eventView(event));
    }
    return {{QStringLiteral("rows"), rows}, {QStringLiteral("later"), later}};
}

// How a number becomes text; weekView has one case for each rule.
enum class WeekRule { whole, thousands, duration, days };

// The label is a pointer to a member function, not a text: the table can then be a compile-time
// constant, and the language is chosen only when weekView calls it on the current localizations.
struct WeekNumber {
    const char* key;
    const char* image;
    QString (AppLocalizations::*label)() const;
    WeekRule rule;
};

// The eight numbers the week card knows; any other item is dropped.
constexpr WeekNumber kWeekNumbers[] = {
    {"symptoms_7d", "quick_add/simptom", &AppLocalizations::h2SymptomsWeek, WeekRule::whole},
    {"steps_avg", "explore/activitate", &AppLocalizations::h2StepsPerDay, WeekRule::thousands},
    {"kcal_avg", "explore/calorii", &AppLocalizations::h2KcalPerDay, WeekRule::thousands},
    {"weighings_7d", "quick_add/greutate", &AppLocalizations::h2Weighings, WeekRule::whole},
    {"sleep_avg_min", "explore/somn", &AppLocalizations::h2SleepPerNight, WeekRule::duration},
    {"measurements_7d", "quick_add/vitale", &AppLocalizations::h2MeasurementsWeek, WeekRule::whole},
    {"doses_7d", "explore/medicamente", &AppLocalizations::h2DosesTaken, WeekRule::whole},
    {"noted_days", "quick_add/eveniment", &AppLocalizations::h2DaysWithNotes, WeekRule::days},
};

// The pointer leads into the constant table, so it outlives the item. A missing key reads as an
// empty text, which matches no row and gives null.
const WeekNumber* weekNumberOf(const object& item) {
    const QString key = textOf(item, "key");
    for (const WeekNumber& number : kWeekNumbers)
        if (key == QLatin1String(number.key))
            return &number;
    return nullptr;
}

// The week's known numbers, from "all", else from the older "items".
std::vector<object> weekItems(const object& data) {
    std::vector<object> items = homev2::list(data.if_contains("all"));
    // The fallback depends on "all" being empty before the filter below. A list that holds only
    // unknown keys therefore ends up empty and does not bring in "items".
    if (items.empty())
        items = homev2::list(data.if_contains("items"));
    // weekView dereferences weekNumberOf for each item without a test and relies on this filter
    // having run.
    std::erase_if(items, [](const object& item) { return !weekNumberOf(item); });
    return items;
}

// None without a "learned" map, or with one that does not read.
std::optional<AiLearnedData> weekLearned(const object& data) {
    const value* learned = data.if_contains("learned");
    if (!learned || !learned->is_object())
        return std::nullopt;
    // Reading the record may throw. Catching everything here means an unreadable map costs the
    // card only its learned part, not the whole layout.
    try {
        return AiLearnedData::fromJson(learned->as_object());
    } catch (...) {
        return std::nullopt;
    }
}

// {headline, mint, isNew, fact}: what was learned this week (mint) or in
// all, then the fact shown, or the hint without facts.
QVariantMap learnedView(const AppLocalizations& t, const AiLearnedData& learned) {
    const AiFact* fact = shownFact(learned);
    // News of this week wins over the total: thisWeek 2 gives the weekly headline whatever the
    // total is, thisWeek 0 with a total of 14 gives the count of 14, and 0 with 0 gives the
    // percentage.
    const bool thisWeek = learned.thisWeek > 0;
    return {{QStringLiteral("headline"), thisWeek ? t.aiThisWeek(int(learned.thisWeek))
                                         : learned.total < 1
                                             ? t.aiWeekPercent(int(learned.percent))
                                             : t.aiThingsAboutYou(int(learned.total))},
            {QStringLiteral("mint"), thisWeek},
            {QStringLiteral("isNew"), fact && fact->isNew},
            {QStringLiteral("fact"), fact ? factText(t, *fact) : t.aiLearnedHint()}};
}

QVariantMap weekView(const AppLocalizations& t, const object& data) {
    QVariantList cells;
    for (const object& item : weekItems(data)) {
        const WeekNumber& number = *weekNumberOf(item);
        // A value that is missing or unreadable counts as 0, so its cell stays in place and is
        // flagged as zero below.
        const qint64 v = homev2::whole(item.if_contains("value")).value_or(0);
        QString text;
        // Every rule has its case and there is no default, which lets compilers warn when a new
        // rule is left out; its text would stay empty.
        switch (number.rule) {
        case WeekRule::whole:
            text = QString::number(v);
            break;
        case WeekRule::thousands:
            text = weekThousands(v);
            break;
        case WeekRule::duration:
            text = weekDuration(v);
            break;
        case WeekRule::days:
            // Without an "of", the days are counted out of a week: 5 reads "5/7".
            text = weekDays(v, homev2::whole(item.if_contains("of")).value_or(7));
            break;
        }
        cells.append(QVariantMap{{QStringLiteral("image"), QString::fromLatin1(number.image)},
                                 {QStringLiteral("label"), (t.*number.label)()},
                                 {QStringLiteral("value"), text},
                                 {QStringLiteral("zero"), v == 0}});
    }
    QVariantMap view{{QStringLiteral("cells"), cells}};
    // The key is left out, not set empty, when nothing was learned, so its presence tells the card
    // whether to show that part.
    if (const std::optional<AiLearnedData> learned = weekLearned(data))
        view[QStringLiteral("learned")] = learnedView(t, *learned);
    return view;
}

} // namespace

// Converts the whole tree by calling itself on each member and element. Every number becomes a
// double, integers included, so those beyond 2^53 lose their last digits.
QVariant jsonToVariant(const value& v) {
    switch (v.kind()) {
    case boost::json::kind::object: {
        QVariantMap map;
        for (const auto& [key, item] : v.as_object())
            map.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), jsonToVariant(item));
        return map;
    }
    case boost::json::kind::array: {
        QVariantList list;
        for (const value& item : v.as_array())
            list.append(jsonToVariant(item));
        return list;
    }
    case boost::json::kind::string:
        return QString::fromUtf8(v.as_string().data(), qsizetype(v.as_string().size()));
    case boost::json::kind::bool_:
        return v.as_bool();
    case boost::json::kind::int64:
        return double(v.as_int64());
    case boost::json::kind::uint64:
        return double(v.as_uint64());
    case boost::json::kind::double_:
        return v.as_double();
    // Null becomes an invalid QVariant, and a map member that is null keeps its key.
    case boost::json::kind::null:
        break;
    }
    return {};
}

QVariantMap homeEntryView(const HomeWidget& widget) {
    // The shared pointer is held for the whole call because t refers into it; dropping it early
    // could leave the reference dangling.
    const std::shared_ptr<const AppLocalizations> localizations = T();
    const AppLocalizations& t = *localizations;
    // An entry without data is read as an empty object, so the builders need no case of their own
    // for it.
    const object data = widget.data ? *widget.data : object();
    QVariantMap view;
    if (widget.id == u"capture") {
        const std::optional<QString> kind = measureKind(data);
        view = {{QStringLiteral("measureLabel"), homev2::measureLabel(t, kind)},
                {QStringLiteral("measureRoute"), homev2::measureRoute(kind)},
                {QStringLiteral("measureImage"), measureImage(kind)}};
    } else if (widget.id == u"condition") {
        view = conditionView(t, data);
        // Without data there is no classic card, although conditionView has still filled the rest
        // from its fallbacks. A treatment or fitness entry in that state yields nothing but its
        // id.
        if (widget.data)
            view[QStringLiteral("classic")] = classicView(t, widget.id, data);
    } else if (widget.id == u"today") {
        view = todayView(t, data);
    } else if (widget.id == u"week") {
        view = weekView(t, data);
    } else if ((widget.id == u"treatment" || widget.id == u"fitness") && widget.data) {
        view[QStringLiteral("classic")] = classicView(t, widget.id, data);
    } else if (widget.id == u"immunity") {
        view = {{QStringLiteral("data"), jsonToVariant(data)}};
    }
    // Set last because most branches replace the whole map, which would wipe an id written
    // earlier. An entry with an unknown id gets only this key.
    view[QStringLiteral("id")] = widget.id;
    return view;
}

std::optional<object> homeTreatmentMap(const HomeWidget& widget) {
    if (!widget.data)
        return std::nullopt;
    // A treatment entry's map is handed over as it is, even with a total of 0; only the one nested
    // in a condition has to pass the test below.
    if (widget.id == u"treatment")
        return *widget.data;
    if (widget.id != u"condition")
        return std::nullopt;
    object treatment = homev2::map(widget.data->if_contains("treatment"));
    const std::optional<qint64> total = homev2::whole(treatment.if_contains("total"));
    if (treatment.empty() || (total && *total == 0))
        return std::nullopt;
    return treatment;
}

bool weekHasContent(const HomeWidget& week, const HomeWidget* today) {
    const object data = week.data ? *week.data : object();
    // The filtered items are counted, not the raw list, so a week of only unknown keys is without
    // content. today may be null, and its question is read only when nothing else was found.
    return !weekItems(data).empty() || weekLearned(data) || (today && homeWeekQuestion(*today));
}

std::optional<AiQuestionData> homeWeekQuestion(const HomeWidget& today) {
    if (!today.data)
        return std::nullopt;
    const value* question = today.data->if_contains("question");
    // The id is checked before the record is read, so a question that could not be referred to by
    // id is dropped even if the rest of it is complete.
    if (!question || !question->is_object() || !wholeId(question->as_object().if_contains("id")))
        return std::nullopt;
    try {
        return AiQuestionData::fromJson(question->as_object());
    } catch (...) {
        return std::nullopt;
    }
}

namespace {

// The locale's short day name ("Mo", "Joi"), or its one-letter one where even
// the shortest is a word ("إثنين" in Arabic): cutting a longer name leaves an
// article ("ال") on every bar.
QString barDayName(QDate date) {
    const LocaleFormat format = LocaleFormat::current();
    const QString shortest = capNoDot(format.date(date, QStringLiteral("EEEEEE")));
    // The limit counts UTF-16 units: "Mo" and "Joi" fit, while "إثنين" has five and gives way to
    // the one-letter form.
    return shortest.size() <= 3 ? shortest : format.date(date, QStringLiteral("EEEEE"));
}

} // namespace

// Scales the week's numbers and the target to fractions of one common height. The result has one
// bar per entry, in the order given, with no fraction where an entry has no number.
WeekBars weekBars(const std::vector<object>& week, std::optional<double> target) {
    std::vector<std::optional<double>> values;
    // Kept parallel to week, gaps included, so that values[i] belongs to week[i] in the loop
    // below; numbers holds only those present, for the range.
    for (const object& day : week)
        values.push_back(homev2::num(day.if_contains("value")));
    std::vector<double> numbers;
    for (const auto& v : values)
        if (v)
            numbers.push_back(*v);
    // A target alone draws nothing. Leaving here also means the minimum and maximum below are
    // never taken of an empty range.
    if (numbers.empty())
        return {};
    std::vector<double> range = numbers;
    if (target)
        range.push_back(*target);
    // Widens the range so that the lowest bar keeps some height and the highest stays short of the
    // top. Values 120 and 130 with a target of 135 give lo = 110.4 and hi = 139.05, so 120 stands
    // at 9.6 / 28.65 ≈ 0.34 and the target at about 0.86.
    const double lo = *std::min_element(range.begin(), range.end()) * 0.92;
    const double hi = *std::max_element(range.begin(), range.end()) * 1.03;
    const auto fraction = [&](double v) {
        // When all values are zero, lo and hi are equal and the division would have no result, so
        // the bars get a fixed 0.6. The lower limit keeps small values visible: 5 beside 100 comes
        // to 0.004 and is raised to 0.08.
        return hi == lo ? 0.6 : std::clamp((v - lo) / (hi - lo), 0.08, 1.0);
    };
    WeekBars out;
    for (std::size_t i = 0; i < week.size(); ++i) {
        QDate date = QDate::fromString(textOf(week[i], "date").left(10), Qt::ISODate);
        // A day without a readable date is labelled as today, so each bar has a name.
        if (!date.isValid())
            date = Clock::instance().now().toLocalTime().date();
        WeekBar bar;
        if (values[i])
            bar.fraction = fraction(*values[i]);
        bar.label = barDayName(date);
        // Goes by position, not by date, so the list has to arrive with the newest day at its end
        // for the mark to fall on it.
        bar.last = i + 1 == week.size();
        out.bars.push_back(bar);
    }
    if (target)
        out.targetFraction = fraction(*target);
    return out;
}

// From an hour on only full hours are shown: 443 minutes read "7h", 45 read "45m". Zero has no
// unit.
QString weekDuration(qint64 minutes) {
    if (minutes == 0)
        return QStringLiteral("0");
    if (minutes >= 60)
        return QString::number(minutes / 60) + u'h';
    return QString::number(minutes) + u'm';
}

// 999 stays as it is, while 8400 is divided to 8.4 and gets a "k", written with the locale's
// decimal sign.
QString weekThousands(qint64 value) {
    if (value < 1000)
        return QString::number(value);
    return LocaleFormat::current().number(double(value) / 1000.0, 0, 1) + u'k';
}

// 5 of 7 reads "5/7", but zero days read "0" without the total, like the other empty cells.
QString weekDays(qint64 value, qint64 of) {
    if (value == 0)
        return QStringLiteral("0");
    return QStringLiteral("%1/%2").arg(value).arg(of);
}

} // namespace zivazivu
