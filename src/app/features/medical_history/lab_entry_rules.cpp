/*
 * Turns typed text into numbers and rows into drafts. readLabNumber is the one parser, used for
 * values and reference limits alike. labValueProblem adds the limits a result must meet, and
 * serves both the message beside a row and the check in labDraftsFrom. That function stops at the
 * first bad row, so the caller gets either all the drafts or a single error, which
 * labEntryErrorText puts into words.
 */
#include "features/medical_history/lab_entry_rules.h"

#include "l10n/t.h"

#include <QRegularExpression>

#include <cmath>

namespace zivazivu {

using namespace Qt::StringLiterals;

std::optional<double> readLabNumber(const QString& text) {
    static const QRegularExpression decimal(u"^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"_s);
    QString written = text.trimmed();
    // "5,4" becomes "5.4", but "1.234,5" becomes "1.234.5" and fails the pattern: grouped
    // thousands are refused rather than guessed at.
    written.replace(u',', u'.');
    if (!decimal.match(written).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = written.toDouble(&ok);
    // The pattern sets no limit on length, so a number of 400 digits passes it but overflows a
    // double and is turned away here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<LabEntryError> labValueProblem(const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // A typed minus sign is read as one.
    QString written = text.trimmed();
    written.replace(u'\u2212', u'-');
    const std::optional<double> value = readLabNumber(written);
    if (!value)
        return LabEntryError::unreadableValue;
    if (*value < 0)
        return LabEntryError::negativeValue;
    // The limit itself is refused: 999999999 passes, 1000000000 does not.
    if (*value >= kLargestLabValue)
        return LabEntryError::tooLargeValue;
    return std::nullopt;
}

std::variant<std::vector<LabResultDraft>, LabEntryError>
labDraftsFrom(const std::vector<LabEntryRow>& rows, QDate date) {
    std::vector<LabResultDraft> drafts;
    for (const LabEntryRow& row : rows) {
        if (const std::optional<LabEntryError> problem = labValueProblem(row.value))
            return *problem;
        const QString marker = row.marker.trimmed();
        const std::optional<double> value = readLabNumber(row.value);
        // Only marker and value decide whether a row is blank, so one with just a unit or limits
        // filled in is skipped without an error.
        if (marker.isEmpty() && !value)
            continue;
        if (marker.isEmpty() || !value)
            return LabEntryError::needsMarkerAndValue;
        const std::optional<double> low = readLabNumber(row.refMin);
        const std::optional<double> high = readLabNumber(row.refMax);
        // Equal limits are accepted, and a range open at one end has nothing to compare.
        if (low && high && *low > *high)
            return LabEntryError::reversedRange;
        drafts.push_back({marker, row.code, *value, row.unit.trimmed(), low, high, date});
    }
    if (drafts.empty())
        return LabEntryError::nothingFilled;
    return drafts;
}

QString labEntryErrorText(LabEntryError error) {
    const auto t = T();
    switch (error) {
    case LabEntryError::needsMarkerAndValue:
        return t->lesFiecareRandAreNevoieDe();
    case LabEntryError::reversedRange:
        return t->lesIntervalulDeReferintaEIntors();
    case LabEntryError::nothingFilled:
        return t->lesAdaugaCelPutinUnMarker();
    case LabEntryError::unreadableValue:
        return t->seLabValueNotANumber();
    case LabEntryError::negativeValue:
        return t->seLabValueNegative();
    case LabEntryError::tooLargeValue:
        return t->seLabValueTooLarge();
    }
    return {};
}

} // namespace zivazivu
