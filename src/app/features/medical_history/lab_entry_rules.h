// What the hand entry of lab results reads from its rows: the numbers, the
// drafts to send, or the one message that stops the save.
#pragma once

#include "models/lab_result.h"

#include <QDate>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace zivazivu {

struct LabEntryRow {
    QString marker;
    QString value;
    QString unit;
    QString refMin;
    QString refMax;
    // The catalogue code of a marker chosen from the suggestions and not
    // edited since.
    std::optional<QString> code;
};

// Trimmed, "," read as "."; only a finite plain decimal is a number, so
// "NaN", "inf" and "1e999" are none, as are empty and unreadable texts.
std::optional<double> readLabNumber(const QString& text);

// No lab value reaches a billion, in any unit a result is written in.
inline constexpr double kLargestLabValue = 1e9;

enum class LabEntryError {
    needsMarkerAndValue,
    reversedRange,
    nothingFilled,
    unreadableValue,
    negativeValue,
    tooLargeValue,
};

// What is wrong with a typed value, none for a blank or a possible one.
std::optional<LabEntryError> labValueProblem(const QString& text);

// The drafts of the filled rows in row order, all for the calendar day of
// `date`; blank rows are skipped.
std::variant<std::vector<LabResultDraft>, LabEntryError>
labDraftsFrom(const std::vector<LabEntryRow>& rows, QDate date);

QString labEntryErrorText(LabEntryError error);

} // namespace zivazivu
