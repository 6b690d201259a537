/*
 * Turns vitals entries into the history list shown by QML: days with a label, each holding its
 * rows, newest first. historyView drives it: historyDays sorts, limits and groups the entries,
 * then each day gets its label and each entry its row map. Nothing is kept between calls; the
 * current day, the texts and the number format are passed in.
 */
#include "features/vitals/vitals_history.h"

#include "features/vitals/vitals_glyphs.h"
#include "l10n/app_localizations.h"
#include "l10n/letter_case.h"
#include "l10n/locale_format.h"
#include "widgets/format.h"
#include "widgets/when_text.h"

#include <algorithm>

namespace zivazivu {

// One value over its limit is enough, and the higher step is tested first: 128/92 is red for its
// diastolic alone, 132/80 is amber, 129/84 is green.
QString pressureColor(qint64 systolic, qint64 diastolic) {
    if (systolic >= 140 || diastolic >= 90)
        return QStringLiteral("#EF4444");
    if (systolic >= 130 || diastolic >= 85)
        return QStringLiteral("#F59E0B");
    return QStringLiteral("#10B981");
}

std::vector<HistoryDay> historyDays(std::vector<VitalsEntry> entries) {
    // Newest first; the stable sort leaves entries with equal times in the order they came.
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const VitalsEntry& a, const VitalsEntry& b) { return a.measuredAt > b.measuredAt; });
    // The cut comes after sorting, so it drops the oldest entries. It counts entries and not days,
    // so the last day shown may be incomplete.
    if (entries.size() > kHistoryLimit)
        entries.resize(kHistoryLimit);
    std::vector<HistoryDay> days;
    for (VitalsEntry& entry : entries) {
        // Days are local calendar days, so an entry shortly after local midnight belongs to the
        // new day even if its stored time is in another zone.
        const QDate day = entry.measuredAt.toLocalTime().date();
        const auto it = std::find_if(days.begin(), days.end(),
                                     [&](const HistoryDay& known) { return known.day == day; });
        // Since entries arrive newest first, appending keeps both the days and the entries within
        // each day in that order.
        if (it == days.end())
            days.push_back({day, {std::move(entry)}});
        else
            it->entries.push_back(std::move(entry));
    }
    return days;
}

QString historyDayLabel(QDate day, QDate today, const AppLocalizations& t,
                        const LocaleFormat& format) {
    if (day == today)
        return t.hdToday();
    if (day == today.addDays(-1))
        return t.yesterday();
    const QString text = format.skeleton(day, QStringLiteral("MMMMEEEEd"));
    return capitalized(text, format.tag());
}

// Picks one measurement as the headline, in the order pressure, pulse, oxygen, temperature,
// glucose, and lists the remaining ones as detail. An entry with pulse 72 and SpO₂ 98 has the
// pulse as headline and the oxygen as detail.
QVariantMap historyRowView(const VitalsEntry& entry, bool first, const AppLocalizations& t,
                           const LocaleFormat& format) {
    // Both values are needed; an entry with just one of them is treated as having no pressure.
    const bool pressure = entry.systolic >= 1 && entry.diastolic >= 1;
    const QString color =
        pressure ? pressureColor(entry.systolic, entry.diastolic) : QStringLiteral("#E5484D");
    const QString pulse = t.hdPulseValue(QString::number(entry.pulse));
    const QString spo2 = QStringLiteral("SpO₂ ") + format.number(entry.spo2) + QStringLiteral(" %");
    const QString temperature = format.number(entry.temperature, 1, 1) + QStringLiteral(" °C");
    const QString glucose = Format::fmtNum(entry.glucose, 1) + QStringLiteral(" mg/dL");
    enum Item { Pulse, Oxygen, Heat, Sugar };
    // A value of zero or less counts as not measured. The order of these checks is the order in
    // the detail line.
    std::vector<Item> items;
    if (entry.pulse > 0)
        items.push_back(Pulse);
    if (entry.spo2 > 0)
        items.push_back(Oxygen);
    if (entry.temperature > 0)
        items.push_back(Heat);
    if (entry.glucose > 0)
        items.push_back(Sugar);
    // Takes the measurement used as headline out of the detail, so it is not shown twice.
    const auto drop = [&items](Item item) { std::erase(items, item); };
    QString main;
    QString unit;
    QString icon;
    // Pressure is not among the items, so nothing is dropped here and the pulse and other values
    // all stay in the detail. This is also the one headline with a separate unit; the others carry
    // theirs in the text.
    if (pressure) {
        main = QString::number(entry.systolic) + u'/' + QString::number(entry.diastolic);
        unit = QStringLiteral("mmHg");
        icon = VitalsGlyphs::heart;
    } else if (entry.pulse >= 1) {
        main = t.hdHeartRate() + u' ' + QString::number(entry.pulse) + QStringLiteral(" bpm");
        icon = VitalsGlyphs::heartMonitor;
        drop(Pulse);
    } else if (entry.spo2 > 0) {
        main = spo2;
        icon = VitalsGlyphs::air;
        drop(Oxygen);
    } else if (entry.temperature > 0) {
        main = t.hdTemperature() + u' ' + temperature;
        icon = VitalsGlyphs::thermostat;
        drop(Heat);
    } else if (entry.glucose > 0) {
        main = t.hdGlucose() + u' ' + glucose;
        icon = VitalsGlyphs::waterDrop;
        drop(Sugar);
    } else {
        // Nothing was measured, so the row shows a dash and its detail stays empty.
        main = QStringLiteral("—");
        icon = VitalsGlyphs::heart;
    }
    QStringList detail;
    // The class of the pressure leads the detail, before the other measurements.
    if (pressure)
        detail.append(bpClass(int(entry.systolic), int(entry.diastolic)));
    for (const Item item : items) {
        switch (item) {
        case Pulse:
            detail.append(pulse);
            break;
        case Oxygen:
            detail.append(spo2);
            break;
        case Heat:
            detail.append(temperature);
            break;
        case Sugar:
            detail.append(t.hdGlucoseValue(glucose));
            break;
        }
    }
    // An entry without an id passes an empty variant, which QML sees as undefined. Only entries
    // whose source is "manual" can be swiped.
    return {{QStringLiteral("main"), main},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("detail"), detail.join(QStringLiteral(" · "))},
            {QStringLiteral("pressure"), pressure},
            {QStringLiteral("color"), color},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("source"), entry.source},
            {QStringLiteral("time"), format.date(entry.measuredAt, QStringLiteral("HH:mm"))},
            {QStringLiteral("first"), first},
            {QStringLiteral("id"), entry.id ? QVariant(*entry.id) : QVariant()},
            {QStringLiteral("swipeable"), entry.source == u"manual"}};
}

QVariantList historyView(const std::vector<VitalsEntry>& entries, QDate today,
                         const AppLocalizations& t, const LocaleFormat& format) {
    QVariantList days;
    for (const HistoryDay& day : historyDays(entries)) {
        QVariantList rows;
        // rows is still empty when the first entry is turned into a view, so exactly one row per
        // day is marked as first.
        for (const VitalsEntry& entry : day.entries)
            rows.append(historyRowView(entry, rows.isEmpty(), t, format));
        days.append(
            QVariantMap{{QStringLiteral("label"), historyDayLabel(day.day, today, t, format)},
                        {QStringLiteral("rows"), rows}});
    }
    return days;
}

} // namespace zivazivu
