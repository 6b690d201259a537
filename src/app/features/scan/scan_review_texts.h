// The wording of the scan review: product group headings, document titles
// and the cells of a lab report.
#pragma once

#include "ai/services/scan_extraction.h"

#include <QString>

#include <utility>
#include <vector>

namespace zivazivu {

// The product groups in page order, kind and heading; read afresh from the
// catalogue each time.
std::vector<std::pair<QString, QString>> kindLabels();
// The group a kind is shown in: an unknown kind shows under "other".
QString shownKind(const QString& kind);
// The title of a document type.
QString docTitle(const QString& documentType);
// The card's heading: the AI title or the type's, then lab name and date.
QString documentHeading(const ScanDocument& document);
// 5 for 5.0, 5.25 for 5.25.
QString labNumber(double value);
QString labValueText(const ScanLabItem& item);
QString referenceText(const ScanLabItem& item);
QString diagnosisKindLabel(const QString& kind);
// The lab report's title as saved: with its lab when it has one.
QString labReportTitle(const ScanDocument& document);

} // namespace zivazivu
