#include "features/home_layout/home_entry_views.h"

#include "core/clock.h"
#include "features/home_layout/classic_focus_views.h"
#include "features/home_layout/dose_checklist_state.h"
#include "features/home_layout/focus_cards.h"
#include "features/home_layout/home_arrangement.h"
#include "features/home_layout/home_v2.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "widgets/when_text.h"

#include <QVariantList>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

using boost::json::object;
using boost::json::value;

QString textOf(const object& map, const char* key) {
    const value* v = map.if_contains(key);
    return v && v->is_string() ? QString::fromUtf8(v->as_string().data(), v->as_string().size())
                               : QString();
}

std::optional<QString> measureKind(const object& data) {
    const value* v = data.if_contains("measure");
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromUtf8(v->as_string().data(), v->as_string().size());
}

QString measureImage(const std::optional<QString>& kind) {
    return kind == u"weight" ? QStringLiteral("quick_add/greutate")
                             : QStringLiteral("quick_add/vitale");
}

QString phaseText(const AppLocalizations& t, const QString& phase) {
    if (phase == u"improving")
        return t.h2PhaseImproving();
    if (phase == u"worsening")
        return t.h2PhaseWorsening();
    if (phase == u"stable")
        return t.h2PhaseStable();
    if (phase == u"new")
        return t.h2PhaseNew();
    if (phase == u"down")
        return t.h2PhaseDown();
    if (phase == u"up")
        return t.h2PhaseUp();
    return {};
}

QString trendText(const AppLocalizations& t, qint64 a, qint64 b) {
    if (a == 0 && b == 0)
        return t.fcNiciunSimptomNotat();
    if (a == b)
        return t.fcLaFelCaSaptamanaTrecuta();
    if (a < b)
        return t.fcP1MaiPutineDecatSaptamana(QString::number(b - a));
    return t.fcTrendMaiMulteDecatSaptamana(QString::number(a - b));
}

qint64 roundHalfAway(double v) {
    return qint64(std::round(v));
}

QString measureValue(const QString& kind, double v, std::optional<double> extra) {
    if (kind == u"bp")
        return QStringLiteral("%1/%2")
            .arg(roundHalfAway(v))
            .arg(extra ? QString::number(roundHalfAway(*extra)) : QStringLiteral("–"));
    if (kind == u"weight")
        return LocaleFormat::current().number(v, 1, 1);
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
    const qint64 days = time.date().daysTo(now.date());
    if (days == 0)
        return homev2::clock(time);
    if (days == 1)
        return t.dtIeri().toLower() + u' ' + homev2::clock(time);
    return dayLabelRo(time, now) + u' ' + homev2::clock(time);
}

QVariantMap conditionView(const AppLocalizations& t, const object& data) {
    QVariantMap view;
    const std::optional<qint64> id = wholeId(data.if_contains("id"));
    view[QStringLiteral("conditionId")] = id ? QVariant(double(*id)) : QVariant();
    view[QStringLiteral("name")] = textOf(data, "name");
    view[QStringLiteral("phase")] = phaseText(t, textOf(data, "phase"));
    const QDate onset = QDate::fromString(textOf(data, "onset_date").left(10), Qt::ISODate);
    view[QStringLiteral("since")] =
        onset.isValid() ? t.h2Since(LocaleFormat::current().skeleton(onset, QStringLiteral("yMMM")))
                        : QString();
    const object measure = homev2::map(data.if_contains("measure"));
    const QString kind = textOf(measure, "kind");
    const object pregnancy = homev2::map(data.if_contains("pregnancy"));
    const bool pregnant = textOf(data, "kind") == u"pregnancy" && data.contains("pregnancy");
    QString big;
    QString unit;
    QString sub;
    if (pregnant) {
        const qint64 week = homev2::whole(pregnancy.if_contains("week")).value_or(0);
        big = t.cdWeek(int(week));
        sub = t.cdTrimester(int(homev2::whole(pregnancy.if_contains("trimester")).value_or(1)));
        view[QStringLiteral("pregnancyProgress")] = std::clamp(double(week) / 40.0, 0.0, 1.0);
    } else if (kind.isEmpty()) {
        const qint64 a = homev2::whole(data.if_contains("symptoms_7d")).value_or(0);
        const qint64 b = homev2::whole(data.if_contains("symptoms_prev_7d")).value_or(0);
        big = QString::number(a) + symptomsLabel(t, a);
        QStringList parts{trendText(t, a, b)};
        const QString last = textOf(homev2::map(data.if_contains("last_symptom")), "name");
        if (!last.isEmpty())
            parts.append(t.lastWhat(last));
        sub = parts.join(QStringLiteral(" · "));
    } else {
        const object last = homev2::map(measure.if_contains("last"));
        const std::optional<double> v = homev2::num(last.if_contains("value"));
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
        const WeekBars bars = weekBars(homev2::list(measure.if_contains("week")), barTarget);
        QVariantList barViews;
        for (const WeekBar& bar : bars.bars)
            barViews.append(
                QVariantMap{{QStringLiteral("height"), bar.fraction ? 40.0 * *bar.fraction : 4.0},
                            {QStringLiteral("hasValue"), bar.fraction.has_value()},
                            {QStringLiteral("label"), bar.label},
                            {QStringLiteral("last"), bar.last}});
        view[QStringLiteral("bars")] = barViews;
        view[QStringLiteral("targetTop")] =
            bars.targetFraction ? (1 - *bars.targetFraction) * 40 : -1.0;
    }
    view[QStringLiteral("big")] = big;
    view[QStringLiteral("unit")] = unit;
    view[QStringLiteral("sub")] = sub;
    view[QStringLiteral("measureKind")] = kind;
    view[QStringLiteral("measureLabel")] =
        kind.isEmpty() ? QString() : homev2::measureLabel(t, kind);
    view[QStringLiteral("measureRoute")] = homev2::measureRoute(kind);
    const object treatment = homev2::map(data.if_contains("treatment"));
    const std::optional<qint64> total = homev2::whole(treatment.if_contains("total"));
    view[QStringLiteral("hasTreatment")] = !treatment.empty() && !(total && *total == 0);
    view[QStringLiteral("noMeds")] = t.h2NoMedsFor(textOf(data, "name"));
    QVariantList others;
    for (const object& other : homev2::list(data.if_contains("others"))) {
        QString subLabel;
        if (const std::optional<qint64> week = homev2::whole(other.if_contains("pregnancy_week")))
            subLabel = t.cdWeek(int(*week));
        else if (const qint64 n = homev2::whole(other.if_contains("symptoms_7d")).value_or(0);
                 n >= 1)
            subLabel = QString::number(n) + symptomsLabel(t, n);
        const std::optional<qint64> otherId = wholeId(other.if_contains("id"));
        others.append(QVariantMap{
            {QStringLiteral("conditionId"), otherId ? QVariant(double(*otherId)) : QVariant()},
            {QStringLiteral("name"), textOf(other, "name")},
            {QStringLiteral("sub"), subLabel}});
    }
    view[QStringLiteral("others")] = others;
    return view;
}

// The classic arrangement's card of the entry, when its data reads as the
// card's record.
QVariant classicView(const AppLocalizations& t, const QString& id, const object& data) {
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
    if (start)
        title.append(homev2::clock(*start));
    title.append(textOf(event, "title"));
    QStringList sub;
    for (const char* key : {"specialty", "practitioner"})
        if (const QString part = textOf(event, key); !part.isEmpty())
            sub.append(part);
    return {
        {QStringLiteral("weekday"), start ? shortWeekdayName(start->date()).toUpper() : QString()},
        {QStringLiteral("day"), start ? QString::number(start->date().day()) : QString()},
        {QStringLiteral("title"), title.join(QStringLiteral(" · "))},
        {QStringLiteral("subtitle"), sub.join(QStringLiteral(" · "))}};
}

QVariantMap todayView(const AppLocalizations& t, const object& data) {
    const QDate today = Clock::instance().now().toLocalTime().date();
    QVariantList rows;
    QVariantList later;
    if (const value* due = data.if_contains("measure_due")) {
        const QString kind =
            due->is_string() ? QString::fromUtf8(due->as_string().data(), due->as_string().size())
                             : QString();
        rows.append(
            QVariantMap{{QStringLiteral("measure"), true},
                        {QStringLiteral("title"), kind == u"bp"        ? t.fcMasoaraTensiunea()
                                                  : kind == u"glucose" ? t.h2MeasureGlucose()
                                                                       : t.h2WeighIn()},
                        {QStringLiteral("subtitle"), t.h2NotMeasuredToday()},
                        {QStringLiteral("route"), homev2::measureRoute(kind)}});
    }
    for (const object& event : homev2::list(data.if_contains("events"))) {
        const std::optional<QDateTime> start = homev2::serverTime(event.if_contains("start"));
        (start && start->date() == today ? rows : later).append(eventView(event));
    }
    return {{QStringLiteral("rows"), rows}, {QStringLiteral("later"), later}};
}

QVariantMap weekView(const AppLocalizations& t, const object& data) {
    std::vector<object> items = homev2::list(data.if_contains("all"));
    if (items.empty())
        items = homev2::list(data.if_contains("items"));
    QVariantList cells;
    for (const object& item : items) {
        const QString key = textOf(item, "key");
        const qint64 v = homev2::whole(item.if_contains("value")).value_or(0);
        QString image;
        QString label;
        QString text = QString::number(v);
        if (key == u"symptoms_7d") {
            image = QStringLiteral("quick_add/simptom"), label = t.h2SymptomsWeek();
        } else if (key == u"steps_avg") {
            image = QStringLiteral("explore/activitate"), label = t.h2StepsPerDay();
            text = weekThousands(v);
        } else if (key == u"kcal_avg") {
            image = QStringLiteral("explore/calorii"), label = t.h2KcalPerDay();
            text = weekThousands(v);
        } else if (key == u"weighings_7d") {
            image = QStringLiteral("quick_add/greutate"), label = t.h2Weighings();
        } else if (key == u"sleep_avg_min") {
            image = QStringLiteral("explore/somn"), label = t.h2SleepPerNight();
            text = weekDuration(v);
        } else if (key == u"measurements_7d") {
            image = QStringLiteral("quick_add/vitale"), label = t.h2MeasurementsWeek();
        } else if (key == u"doses_7d") {
            image = QStringLiteral("explore/medicamente"), label = t.h2DosesTaken();
        } else if (key == u"noted_days") {
            image = QStringLiteral("quick_add/eveniment"), label = t.h2DaysWithNotes();
            text = weekDays(v, homev2::whole(item.if_contains("of")).value_or(7));
        } else {
            continue;
        }
        cells.append(QVariantMap{{QStringLiteral("image"), image},
                                 {QStringLiteral("label"), label},
                                 {QStringLiteral("value"), text},
                                 {QStringLiteral("zero"), v == 0}});
    }
    return {{QStringLiteral("cells"), cells}};
}

} // namespace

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
    case boost::json::kind::null:
        break;
    }
    return {};
}

QVariantMap homeEntryView(const HomeWidget& widget) {
    const std::shared_ptr<const AppLocalizations> localizations = T();
    const AppLocalizations& t = *localizations;
    const object data = widget.data ? *widget.data : object();
    QVariantMap view;
    if (widget.id == u"capture") {
        const std::optional<QString> kind = measureKind(data);
        view = {{QStringLiteral("measureLabel"), homev2::measureLabel(t, kind)},
                {QStringLiteral("measureRoute"), homev2::measureRoute(kind)},
                {QStringLiteral("measureImage"), measureImage(kind)}};
    } else if (widget.id == u"condition") {
        view = conditionView(t, data);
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
    view[QStringLiteral("id")] = widget.id;
    return view;
}

std::optional<object> homeTreatmentMap(const HomeWidget& widget) {
    if (!widget.data)
        return std::nullopt;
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

std::optional<AiQuestionData> homeWeekQuestion(const HomeWidget& today) {
    if (!today.data)
        return std::nullopt;
    const value* question = today.data->if_contains("question");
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
    return shortest.size() <= 3 ? shortest : format.date(date, QStringLiteral("EEEEE"));
}

} // namespace

WeekBars weekBars(const std::vector<object>& week, std::optional<double> target) {
    std::vector<std::optional<double>> values;
    for (const object& day : week)
        values.push_back(homev2::num(day.if_contains("value")));
    std::vector<double> numbers;
    for (const auto& v : values)
        if (v)
            numbers.push_back(*v);
    if (numbers.empty())
        return {};
    std::vector<double> range = numbers;
    if (target)
        range.push_back(*target);
    const double lo = *std::min_element(range.begin(), range.end()) * 0.92;
    const double hi = *std::max_element(range.begin(), range.end()) * 1.03;
    const auto fraction = [&](double v) {
        return hi == lo ? 0.6 : std::clamp((v - lo) / (hi - lo), 0.08, 1.0);
    };
    WeekBars out;
    for (std::size_t i = 0; i < week.size(); ++i) {
        QDate date = QDate::fromString(textOf(week[i], "date").left(10), Qt::ISODate);
        if (!date.isValid())
            date = Clock::instance().now().toLocalTime().date();
        WeekBar bar;
        if (values[i])
            bar.fraction = fraction(*values[i]);
        bar.label = barDayName(date);
        bar.last = i + 1 == week.size();
        out.bars.push_back(bar);
    }
    if (target)
        out.targetFraction = fraction(*target);
    return out;
}

QString weekDuration(qint64 minutes) {
    if (minutes == 0)
        return QStringLiteral("0");
    if (minutes >= 60)
        return QString::number(minutes / 60) + u'h';
    return QString::number(minutes) + u'm';
}

QString weekThousands(qint64 value) {
    if (value < 1000)
        return QString::number(value);
    return LocaleFormat::current().number(double(value) / 1000.0, 0, 1) + u'k';
}

QString weekDays(qint64 value, qint64 of) {
    if (value == 0)
        return QStringLiteral("0");
    return QStringLiteral("%1/%2").arg(value).arg(of);
}

} // namespace zivazivu
