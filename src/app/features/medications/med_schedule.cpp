/*
 * Reads a dose count out of a free-text frequency and carries a medication's schedule through an
 * edit. ScheduleDraft::from() turns the stored entry into field texts, dose() and days() parse
 * them back, and changes() compares the result with the entry and writes only the differing fields
 * as JSON. Frequencies and colours are compared in normalised form, so a different spelling in the
 * stored text is not taken for an edit. Dates are local calendar days taken from the shared Clock.
 */
#include "features/medications/med_schedule.h"

#include "core/clock.h"
#include "models/medication_entry.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zivazivu {

namespace {

QString localDay(int daysAhead) {
    return Clock::instance().now().toLocalTime().date().addDays(daysAhead).toString(Qt::ISODate);
}

boost::json::value textOrNull(const std::optional<QString>& text) {
    if (!text)
        return nullptr;
    return boost::json::string(text->toStdString());
}

QString upper(const std::optional<QString>& text) {
    return text.value_or(QString()).toUpper();
}

} // namespace

// A leading count before an "x" wins: "2x/zi" gives 2 and "3 x pe zi" gives 3. Only without one
// are the two once-a-day wordings searched for, anywhere in the text.
int dosesPerDay(const std::optional<QString>& frequency) {
    if (!frequency)
        return 0;
    const QString text = frequency->toLower();
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+)\\s*x"));
    if (const QRegularExpressionMatch match = leading.match(text); match.hasMatch()) {
        // A run of digits too long for a number is many doses; leading
        // zeros add none.
        QString digits = match.captured(1);
        // The last digit is left standing, so "0002" becomes "2" and "000" becomes "0" rather than
        // an empty text.
        while (digits.size() > 1 && digits.front() == u'0')
            digits.remove(0, 1);
        const int n = digits.size() > 3 ? 13 : digits.toInt();
        return std::clamp(n, 0, 12);
    }
    if (text.contains(QStringLiteral("o dată")) || text.contains(QStringLiteral("1/zi")))
        return 1;
    return 0;
}

bool takenAsNeeded(const std::optional<QString>& frequency) {
    return frequency && frequency->toLower().contains(QStringLiteral("la nevoie"));
}

QString frequencyForm(int dosesADay) {
    return QString::number(dosesADay) + QStringLiteral("x/zi");
}

// The count has passed the clamp, so "15x/zi" comes back as "12x/zi".
std::optional<QString> normalFrequency(const std::optional<QString>& frequency) {
    const int n = dosesPerDay(frequency);
    if (n < 1)
        return std::nullopt;
    return frequencyForm(n);
}

// The bound keeps the cast to qint64 in range and spares whole numbers an exponent. Other values
// get the shortest digits that read back as the same double, so dose() returns the stored value
// for an untouched field.
QString plainNumber(double value) {
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

ScheduleDraft ScheduleDraft::from(const MedicationEntry& m) {
    ScheduleDraft d;
    d.doseText = m.doseValue ? plainNumber(*m.doseValue) : QString();
    d.doseUnit = m.doseUnit.value_or(QStringLiteral("cp"));
    d.frequency = normalFrequency(m.frequency);
    d.purposeText = m.purpose.value_or(QString());
    // The days left to a current treatment's end, which the field counts
    // from today.
    if (m.endDate && m.isActive()) {
        const qint64 left =
            Clock::instance().now().toLocalTime().date().daysTo(m.endDate->toLocalTime().date());
        // An end today or earlier leaves the field empty, and changes() then sends no end date.
        if (left > 0)
            d.daysText = QString::number(left);
    }
    // Without a readable stored primary the override stays unset, and palette() follows the name.
    if (MedPalette::parseHex(m.colorPrimary))
        d.paletteOverride = MedPalette::of(m);
    return d;
}

std::optional<double> ScheduleDraft::dose() const {
    QString text = doseText.trimmed();
    // Accepts a decimal comma: "2,5" becomes 2.5.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ScheduleDraft::doseImpossible() const {
    // An empty field is allowed, because the dose is optional; only typed text can be impossible.
    if (doseText.trimmed().isEmpty())
        return false;
    const std::optional<double> value = dose();
    return !value || *value <= 0;
}

std::optional<int> ScheduleDraft::days() const {
    bool ok = false;
    const int value = daysText.trimmed().toInt(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

boost::json::object ScheduleDraft::changes(const MedicationEntry& m) const {
    boost::json::object out;
    const std::optional<double> d = dose();
    // A cleared or unreadable dose is sent as an explicit null, which differs from leaving the key
    // out.
    if (d != m.doseValue)
        out["dose_value"] = d ? boost::json::value(*d) : boost::json::value(nullptr);
    // The unit goes with the dose: without a number it is cleared too, whatever doseUnit holds.
    const std::optional<QString> unit = d ? std::optional<QString>(doseUnit) : std::nullopt;
    if (unit != m.doseUnit)
        out["dose_unit"] = textOrNull(unit);
    // The stored text is normalised first, so "2 x pe zi" against a draft of "2x/zi" is no change.
    if (frequency != normalFrequency(m.frequency))
        out["frequency"] = textOrNull(frequency);
    const QString purpose = purposeText.trimmed();
    if (purpose != m.purpose.value_or(QString()))
        out["purpose"] = textOrNull(purpose.isEmpty() ? std::nullopt : std::optional(purpose));
    // The colours the box was opened in are no change, even where the stored
    // texts hold a pale or missing colour in their place.
    if (paletteOverride && *paletteOverride != MedPalette::of(m)) {
        const QString primary = MedPalette::toHex(paletteOverride->primary);
        const QString secondary = MedPalette::toHex(paletteOverride->secondary);
        // toHex() writes capitals, so the stored texts are raised to match and "#2563eb" equals
        // "#2563EB". If either colour differs, both are sent as a pair.
        if (primary != upper(m.colorPrimary) || secondary != upper(m.colorSecondary)) {
            out["color_primary"] = primary.toStdString();
            out["color_secondary"] = secondary.toStdString();
        }
    }
    const std::optional<int> n = days();
    const QString storedEnd =
        m.endDate ? m.endDate->toLocalTime().date().toString(Qt::ISODate) : QString();
    // Days count from today: 7 entered on 1 March means 8 March. The resulting date is compared,
    // not the number, since the days left shrink daily while the stored end stays put.
    if (n && localDay(*n) != storedEnd) {
        out["end_date"] = localDay(*n).toStdString();
        if (!m.startDate)
            out["start_date"] = localDay(0).toStdString();
    }
    // A first dose or frequency starts the schedule today. Clearing them sets no start, and an
    // existing start date is kept.
    if ((out.contains("dose_value") || out.contains("frequency")) && !m.startDate &&
        (d || frequency))
        out["start_date"] = localDay(0).toStdString();
    return out;
}

MedPalette ScheduleDraft::palette(const QString& name) const {
    return paletteOverride.value_or(MedPalette::fallbackFor(name));
}

} // namespace zivazivu
