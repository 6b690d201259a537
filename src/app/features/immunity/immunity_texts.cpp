/*
 * Maps the state's levels, keys and numbers to words, colours, glyphs and formatted values. The
 * level functions switch over the enum, while labs, medicines, drivers and signals are matched by
 * string key, mostly with a last return that serves as the fallback. For a signal, signalMeta
 * gives the name, signalValue the reading and signalNote the remark, and all three must agree on
 * the keys. The small number helpers put the sign in front themselves, so they format absolute
 * values after it.
 */
#include "features/immunity/immunity_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"

#include <cmath>

namespace zivazivu {

namespace {

// The typographic minus sign, which differs from the ASCII hyphen that QString::number writes for
// negative numbers.
const QString kMinus = QStringLiteral("\u2212");

// Halves away from zero, written without grouping.
QString rounded(double value) {
    return QString::number(static_cast<qint64>(std::round(value)));
}

// Zero counts as positive and gets a plus. Callers pass the absolute value to the number form, or
// a negative one would carry two signs.
QString sign(double value) {
    return value < 0 ? kMinus : QStringLiteral("+");
}

// A missing percentage is treated as 0 and reads "+0%". A delta of -12.4 gives the minus sign
// followed by "12%".
QString percentForm(const ImmunitySignal& signal) {
    const double pct = signal.delta_pct.value_or(0);
    return sign(pct) + rounded(std::abs(pct)) + u'%';
}

// The deviation inside a flagged note; none for the temperature.
QString deviation(const ImmunitySignal& signal, const LocaleFormat& format) {
    // Resting heart rate, breathing rate and oxygen are given in their own units; the keys not
    // listed here fall through to the percentage.
    const QString& key = signal.key;
    if (key == u"rhr")
        return sign(signal.delta) + rounded(std::abs(signal.delta)) + QStringLiteral(" bpm");
    if (key == u"resp")
        return u'+' + fmtNum(signal.delta, format) + QStringLiteral(" rpm");
    if (key == u"spo2")
        return kMinus + fmtNum(std::abs(signal.delta), format) + QStringLiteral(" pp");
    return percentForm(signal);
}

} // namespace

// Equilibrium breaks out to the final return, which therefore also serves a value outside the
// enum. With no default label, a compiler that checks switches can report a level that has no
// case.
LevelLook levelLook(ImmunityLevel level) {
    switch (level) {
    case ImmunityLevel::vulnerability:
        return {QColor(0xE07F0A), QColor(0xFBBF24), QColor(0xF97316), QStringLiteral("\ue193")};
    case ImmunityLevel::acute:
        return {QColor(0xE11D48), QColor(0xFB7185), QColor(0xE11D48), QStringLiteral("\ue0d2")};
    case ImmunityLevel::convalescence:
        return {QColor(0x4F9F2A), QColor(0xF59E0B), QColor(0x22C55E), QStringLiteral("\ue2d4")};
    case ImmunityLevel::equilibrium:
        break;
    }
    return {QColor(0x0E9F9A), QColor(0x14B8A6), QColor(0x0EA5E9), QStringLiteral("\ue1ff")};
}

// This and the three functions after it have the same shape as levelLook. A new level needs a case
// in each of them, or it will read as equilibrium.
QString levelLabel(ImmunityLevel level, const AppLocalizations& t) {
    switch (level) {
    case ImmunityLevel::vulnerability:
        return t.imStateVulnerability();
    case ImmunityLevel::acute:
        return t.imStateAcute();
    case ImmunityLevel::convalescence:
        return t.imStateConvalescence();
    case ImmunityLevel::equilibrium:
        break;
    }
    return t.imStateEquilibrium();
}

// The clinical wording is a separate catalogue text and is not derived from the label, so the two
// are translated independently.
QString levelClinical(ImmunityLevel level, const AppLocalizations& t) {
    switch (level) {
    case ImmunityLevel::vulnerability:
        return t.imClinVulnerability();
    case ImmunityLevel::acute:
        return t.imClinAcute();
    case ImmunityLevel::convalescence:
        return t.imClinConvalescence();
    case ImmunityLevel::equilibrium:
        break;
    }
    return t.imClinEquilibrium();
}

QString levelMessage(ImmunityLevel level, const AppLocalizations& t) {
    switch (level) {
    case ImmunityLevel::vulnerability:
        return t.imMsgVulnerability();
    case ImmunityLevel::acute:
        return t.imMsgAcute();
    case ImmunityLevel::convalescence:
        return t.imMsgConvalescence();
    case ImmunityLevel::equilibrium:
        break;
    }
    return t.imMsgEquilibrium();
}

QString levelAdvice(ImmunityLevel level, const AppLocalizations& t) {
    switch (level) {
    case ImmunityLevel::vulnerability:
        return t.imAdviceVulnerability();
    case ImmunityLevel::acute:
        return t.imAdviceAcute();
    case ImmunityLevel::convalescence:
        return t.imAdviceConvalescence();
    case ImmunityLevel::equilibrium:
        break;
    }
    return t.imAdviceEquilibrium();
}

// The range test guards the array access below it: step 1 reads entry 0 and step 5 reads entry 4.
// Other steps give an empty optional, which callers must test unless they keep to the range.
std::optional<QColor> stressColor(qint64 step) {
    static const QRgb kPalette[] = {0x22C55E, 0x84CC16, 0xFBBF24, 0xF97316, 0xE11D48};
    if (step < 1 || step > 5)
        return std::nullopt;
    // QColor ignores the alpha bits of a QRgb, so these six-digit values come out opaque.
    return QColor(kPalette[step - 1]);
}

// Kinds are matched exactly, case included. The last return takes whatever is not listed, so a new
// kind needs its own line above it or it will be called ferritin.
QString labName(const QString& kind, const AppLocalizations& t) {
    if (kind == u"crp")
        return t.imLabCrp();
    if (kind == u"esr")
        return t.imLabEsr();
    if (kind == u"nlr")
        return t.imLabNlr();
    if (kind == u"vitamin_d")
        return t.imLabVitaminD();
    if (kind == u"zinc")
        return t.imLabZinc();
    return t.imLabFerritin();
}

// Works by the same rule as labName, with the supplement category as the fallback.
QString medCategoryLabel(const QString& category, const AppLocalizations& t) {
    if (category == u"antipyretic")
        return t.imCatAntipyretic();
    if (category == u"antibiotic")
        return t.imCatAntibiotic();
    if (category == u"antiviral")
        return t.imCatAntiviral();
    if (category == u"corticosteroid")
        return t.imCatCorticosteroid();
    if (category == u"immunosuppressant")
        return t.imCatImmuno();
    return t.imCatSupplement();
}

// Chosen by the medicine's effect, not by its category. The microbiome note counts the days left,
// with a missing tail written as 0, and the fallback counts the days taken of the last 7.
// medProgress reads the same two fields, so the text and the bar agree.
QString medNote(const ImmunityMed& med, const AppLocalizations& t) {
    if (med.effect == u"masks_fever")
        return t.imMedMasks();
    if (med.effect == u"infection_treatment")
        return t.imMedInfection();
    if (med.effect == u"microbiome_recovery")
        return t.imMedMicrobiome(int(med.tail_days_left.value_or(0)));
    if (med.effect == u"immunosuppressed")
        return t.imMedImmuno();
    return t.imMedSupplement(int(med.days_taken_7));
}

// Red for the effects that mask or treat an infection, amber for the two that weaken or are still
// recovering, and green for the rest, an unknown effect included.
QColor effectColor(const QString& effect) {
    if (effect == u"masks_fever" || effect == u"infection_treatment")
        return QColor(0xE5484D);
    if (effect == u"microbiome_recovery" || effect == u"immunosuppressed")
        return QColor(0xD97706);
    return QColor(0x16A34A);
}

QString driverLabel(const QString& key, const AppLocalizations& t) {
    using Getter = QString (AppLocalizations::*)() const;
    // The table holds pointers to the catalogue's getters and not their texts. It can therefore be
    // built once and shared, while each call reads the words from the catalogue it is given.
    static const std::pair<const char16_t*, Getter> kDrivers[] = {
        {u"low_vitamin_d", &AppLocalizations::imDrvLowVitaminD},
        {u"low_ferritin", &AppLocalizations::imDrvLowFerritin},
        {u"low_zinc", &AppLocalizations::imDrvLowZinc},
        {u"inflammation_markers", &AppLocalizations::imDrvInflammation},
        {u"chronic_conditions", &AppLocalizations::imDrvChronic},
        {u"immunosuppressed", &AppLocalizations::imDrvImmunosuppressed},
        {u"vaccinated", &AppLocalizations::imDrvVaccinated},
        {u"low_protein", &AppLocalizations::imDrvLowProtein},
        {u"good_protein", &AppLocalizations::imDrvGoodProtein},
        {u"supplements", &AppLocalizations::imDrvSupplements},
        {u"stress", &AppLocalizations::imDrvStress},
        {u"unrested_sleep", &AppLocalizations::imDrvUnrested},
        {u"short_sleep", &AppLocalizations::imDrvShortSleep},
        {u"allergies", &AppLocalizations::imDrvAllergies},
        {u"weight_loss", &AppLocalizations::imDrvWeightLoss},
        {u"calm_days", &AppLocalizations::imDrvCalm},
        {u"alcohol", &AppLocalizations::imDrvAlcohol},
        {u"systemic_symptoms", &AppLocalizations::imDrvSystemic},
        {u"local_symptoms", &AppLocalizations::imDrvLocal},
        {u"other_symptoms", &AppLocalizations::imDrvOther},
        {u"temperature_up", &AppLocalizations::imDrvTemperature},
        {u"hrv_down", &AppLocalizations::imDrvHrv},
        {u"rhr_up", &AppLocalizations::imDrvRhr},
        {u"vaccine_reaction", &AppLocalizations::imDrvVaccineReaction},
        {u"emergency", &AppLocalizations::imDrvEmergency},
        {u"active_treatment", &AppLocalizations::imDrvTreatment},
    };
    // A linear search that stops at the first match, so a key entered twice would use its earlier
    // row.
    for (const auto& [name, getter] : kDrivers)
        if (key == QStringView(name))
            return (t.*getter)();
    return key;
}

// Returns the label first and the glyph second. Sleep is the fallback, so a key that is not listed
// appears as sleep here and its value is written as a duration by signalValue.
std::pair<QString, QString> signalMeta(const QString& key, const AppLocalizations& t) {
    if (key == u"rhr")
        return {t.imSigRhr(), QStringLiteral("\ue0f2")};
    if (key == u"hrv")
        return {t.imSigHrv(), QStringLiteral("\ue36e")};
    if (key == u"temp")
        return {t.imSigTemp(), QStringLiteral("\ue186")};
    if (key == u"resp")
        return {t.imSigResp(), QStringLiteral("\ue1b0")};
    if (key == u"spo2")
        return {t.imSigSpo2(), QStringLiteral("\ue0b4")};
    if (key == u"deep")
        return {t.imSigDeep(), QStringLiteral("\ue410")};
    return {t.imSigSleep(), QStringLiteral("\ue2c1")};
}

QString signalValue(const ImmunitySignal& signal, const LocaleFormat& format) {
    const QString& key = signal.key;
    if (key == u"rhr")
        return rounded(signal.value) + QStringLiteral(" bpm");
    if (key == u"hrv")
        return rounded(signal.value) + QStringLiteral(" ms");
    // Temperature is shown as its deviation, not as the reading: a delta of -0.3 is written with
    // the minus sign, 0.3 and the unit, while a delta of 0 reads "+0".
    if (key == u"temp")
        return sign(signal.delta) + fmtNum(std::abs(signal.delta), format) +
               QStringLiteral(" \u00b0C");
    if (key == u"resp")
        return fmtNum(signal.value, format) + QStringLiteral(" rpm");
    if (key == u"spo2" || key == u"deep")
        return rounded(signal.value) + u'%';
    // The remaining signal is sleep, whose value is in minutes.
    return fmtSleep(signal.value);
}

// An unflagged signal gets the "as usual" text whatever its delta. A flagged one names its
// deviation and the number of nights: a heart rate with a delta of 6 puts "+6 bpm" in the
// comparison, then the separator and the nights.
QString signalNote(const ImmunitySignal& signal, const AppLocalizations& t,
                   const LocaleFormat& format) {
    if (!signal.flag)
        return t.imAsUsual();
    const QString nights = t.imNightsInRow(int(signal.nights));
    // The temperature's value is already its deviation, so the note would only repeat it.
    if (signal.key == u"temp")
        return nights;
    return t.imVsAverage(deviation(signal, format)) + QStringLiteral(" \u00b7 ") + nights;
}

QString fmtNum(double value, const LocaleFormat& format) {
    // The test uses the value before it is rounded to one digit, so 3.96 keeps its digit and reads
    // "4.0" while 4 reads "4".
    const int digits = value == std::round(value) ? 0 : 1;
    return format.number(value, digits, digits);
}

QString fmtSleep(double minutes) {
    // Rounds to whole minutes before splitting them. Rounding the remainder instead would turn
    // 59.6 into "0 h 60", whereas this gives 60 and then "1 h 00".
    const qint64 m = static_cast<qint64>(std::round(minutes));
    return QString::number(m / 60) + QStringLiteral(" h ") +
           QStringLiteral("%1").arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace zivazivu
