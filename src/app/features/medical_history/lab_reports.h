// Lab values as people think of them: the sheet a laboratory handed out (one
// document) or the values typed in for one day. Reports are plain values,
// rebuilt from the lists whenever a view builds; nobody stores them.
#pragma once

#include "features/medical_history/lab_markers.h"
#include "models/lab_result.h"
#include "models/medical_document_entry.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

// Below its lower bound or above its upper bound; a bound itself is in range.
bool isOutsideRange(const LabResult& result);
// A number and at least one bound to hold it against: only such a value is
// in its range or out of it.
bool isJudged(const LabResult& result);

class LabReport {
public:
    LabReport(std::optional<MedicalDocumentEntry> document, QDateTime date,
              std::vector<LabResult> results);

    // None for values typed in without a document, and for a document id
    // that names no document of the list.
    const std::optional<MedicalDocumentEntry>& document() const { return m_document; }
    const QDateTime& date() const { return m_date; }
    // Never empty, by ascending id.
    const std::vector<LabResult>& results() const { return m_results; }
    // The values out of range, in the order of results; worked out once.
    const std::vector<LabResult>& outside() const;

    // The display name and, when the title carries one, a detail.
    std::pair<QString, std::optional<QString>> name() const;
    // The values of each group that has any, in group order.
    std::map<LabGroup, std::vector<LabResult>> byGroup() const;
    // The values with a number and a range: a value given as text, or one
    // whose source gave no range, is neither in its range nor out of it.
    int judged() const;
    int inRange() const;
    int pages() const;

private:
    std::optional<MedicalDocumentEntry> m_document;
    QDateTime m_date;
    std::vector<LabResult> m_results;
    mutable std::optional<std::vector<LabResult>> m_outside;
};

// One report per document id and one per measurement day of the values
// without a document; newest first.
std::vector<LabReport> groupLabReports(const std::vector<LabResult>& labs,
                                       const std::vector<MedicalDocumentEntry>& documents);

// The name's detail, when there is one, and the report's day, joined by " · ".
QString labReportSubtitle(const LabReport& report);

// Up to three decimals without trailing zeros, with a decimal comma.
QString fmtLab(double x);
// The number as fmtLab writes it, or the text of a result without one.
QString labValueText(const LabResult& result);
// "3,5–5", "≥ 3,5", "≤ 5", or empty without bounds.
QString fmtLabRange(const LabResult& result);
// Superscript powers and the micro sign: "10^3/uL" → "10³/µL".
QString fmtLabUnit(const QString& unit);

// The initial a report's square mark shows: the first grapheme of the first
// word of its name, upper-cased; empty when the mark shows the flask icon
// (no document) or the name has no word.
QString labReportInitial(const LabReport& report);

} // namespace zivazivu
