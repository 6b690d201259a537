/*
 * Turns the home records into the maps that QML draws, one function for each focus card. The texts
 * come from the catalogue passed in or from shared helpers, and the colours and the dose and step
 * bars are worked out on the way. Nothing is kept between calls, so a changed record or language
 * needs a new call.
 */
#include "features/home_layout/classic_focus_views.h"

#include "features/conditions/condition_visuals.h"
#include "l10n/app_localizations.h"

#include <QColor>
#include <QVariantList>

namespace zivazivu {

// Each channel is scaled by what is left of it: with a share of 0.6 a channel of 200 becomes 80. A
// share of 0 keeps the colour and 1 gives black. Alpha is not carried over, so the result is
// opaque.
QColor towardBlack(const QColor& color, double share) {
    return QColor::fromRgbF(float(color.redF() * (1 - share)), float(color.greenF() * (1 - share)),
                            float(color.blueF() * (1 - share)));
}

QVariantMap darkFrameColors(const ConditionFocusData& data) {
    const ProfileColor palette =
        conditionPaletteFor(data.color, data.name, data.kind == u"pregnancy");
    // first() and last() below need at least one colour. With none the map stays empty, and
    // conditionFocusView passes it on like that under "colors".
    if (palette.colors.isEmpty())
        return {};
    const QColor top = palette.colors.last();
    return {{QStringLiteral("top"), top},
            {QStringLiteral("bottom"), towardBlack(top, 0.6)},
            {QStringLiteral("glow"), palette.colors.first()}};
}

QString doseDayLetter(const DoseDay& day) {
    static const char* const kLetters[] = {"L", "M", "M", "J", "V", "S", "D"};
    // Qt counts from Monday as 1 to Sunday as 7 and gives 0 for an invalid date, hence the range
    // check before the table is read. Thursday is 4 and takes entry 3, "J".
    const int weekday = day.date.date().dayOfWeek();
    return weekday >= 1 && weekday <= 7 ? QString::fromLatin1(kLetters[weekday - 1]) : QString();
}

// The id goes out as a double, the number type of JavaScript, which holds whole numbers exactly up
// to 2^53. Without a last symptom "last" is an empty string, so the key is there either way.
QVariantMap conditionFocusView(const AppLocalizations& t, const ConditionFocusData& data) {
    const SymptomTrend trend = symptomTrend(data);
    return {{QStringLiteral("title"), conditionCardTitle(t, data)},
            {QStringLiteral("art"), QStringLiteral("condition")},
            {QStringLiteral("colors"), darkFrameColors(data)},
            {QStringLiteral("name"), data.name},
            {QStringLiteral("count"), QString::number(data.symptoms7d)},
            {QStringLiteral("countLabel"), symptomsLabel(t, data.symptoms7d)},
            {QStringLiteral("trend"), trend == SymptomTrend::Fewer  ? -1
                                      : trend == SymptomTrend::More ? 1
                                                                    : 0},
            {QStringLiteral("trendText"), symptomTrendText(t, data)},
            {QStringLiteral("last"), data.lastSymptom ? t.lastWhat(*data.lastSymptom) : QString()},
            {QStringLiteral("conditionId"), double(data.id)}};
}

QVariantMap treatmentFocusView(const AppLocalizations& t, const TreatmentData& data) {
    QVariantList days;
    // Counted by index because the final entry is marked: in a week of seven days i = 6 gives 7 ==
    // 7. Adding to i instead of taking 1 from size() avoids unsigned wraparound.
    for (std::size_t i = 0; i < data.week.size(); ++i)
        days.append(QVariantMap{{QStringLiteral("fraction"), doseFraction(data.week[i])},
                                {QStringLiteral("letter"), doseDayLetter(data.week[i])},
                                {QStringLiteral("last"), i + 1 == data.week.size()}});
    return {
        {QStringLiteral("title"), t.fcTratamentulTau()},
        {QStringLiteral("art"), QStringLiteral("treatment")},
        {QStringLiteral("big"), QStringLiteral("%1/%2").arg(data.dosesTaken).arg(data.dosesTotal)},
        {QStringLiteral("label"), data.allTaken() ? t.fcToateDozeleLuate() : t.fcDozeAzi()},
        {QStringLiteral("days"), days},
        {QStringLiteral("caption"), treatmentCaption(t, data)}};
}

QVariantMap fitnessFocusView(const AppLocalizations& t, const FitnessData& data) {
    QVariantList bars;
    // stepBars sets each bar's fraction and whether it reached the goal; here they are only
    // renamed for QML.
    for (const StepBar& bar : stepBars(data.stepsWeek, data.stepsGoal))
        bars.append(QVariantMap{{QStringLiteral("fraction"), bar.fraction},
                                {QStringLiteral("reached"), bar.reachedGoal}});
    // "connected" decides the heading, the body and the route together, so the text always fits
    // the page the card opens. The heading and body are filled whether or not there is data, and
    // "hasData" is passed along for the view to choose by. Missing steps show a dash, which keeps
    // them apart from a real count of 0.
    return {{QStringLiteral("title"), t.fcFitness()},
            {QStringLiteral("art"), QStringLiteral("fitness")},
            {QStringLiteral("hasData"), data.hasData()},
            {QStringLiteral("heading"), data.connected ? t.hdSyncing() : t.fcConecteazaCeasul()},
            {QStringLiteral("body"),
             data.connected ? t.fcPasiiSomnulSiPulsulApar() : t.fcPasiSomnSiPulsDirect()},
            {QStringLiteral("steps"),
             data.stepsToday ? thousands(*data.stepsToday) : QStringLiteral("—")},
            {QStringLiteral("stepsLabel"), t.fcPasiAzi()},
            {QStringLiteral("bars"), bars},
            {QStringLiteral("sleep"), sleepText(data.sleepLastMin)},
            {QStringLiteral("heart"), heartText(data)},
            {QStringLiteral("route"),
             data.connected ? QStringLiteral("/activity") : QStringLiteral("/devices")}};
}

} // namespace zivazivu
