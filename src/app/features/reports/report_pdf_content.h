// What the report PDF shows, with every text already in the current
// language, so that the pages can be drawn away from the UI thread.
#pragma once

#include "features/reports/report_vocabulary.h"
#include "models/report.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace zivazivu {

struct PdfChip {
    QString text;
    QColor fill;
    QColor ink;
    bool bordered = false;
};

struct PdfRow {
    enum class Shape { symptom, document, vitals, line, medication, titled, other };
    Shape shape = Shape::other;
    std::optional<QString> date; // a date tile when present
    QString title;
    QString note;
    std::optional<qint64> severity;
    std::optional<PdfChip> chip;
    std::vector<ReportMetric> metrics;
};

struct PdfSection {
    QString key;
    QString title;     // the card's and the empty grid's
    QString tileTitle; // the summary grid's
    QString summary;
    QString emptyText;
    int count = 0;
    std::vector<PdfRow> rows;
};

struct PdfPerson {
    QString name;
    QString initials;
    QString meta;
    std::vector<QColor> colors;
    std::optional<QString> bloodType;
    QString bloodLabel;
    QString bloodUnknown;
};

struct ReportPdfContent {
    QString title;
    QString confidential;
    ReportTitle heroTitle;
    QString heroLine;
    std::vector<PdfChip> heroChips;
    std::optional<PdfPerson> person;
    QString inShort;
    QString inDetail;
    std::vector<PdfSection> sections;
    QString nothingInPeriod;
    QString privacyTitle;
    QString privacyText;
    // Lead and body of each of the three terms.
    std::vector<std::pair<QString, QString>> terms;
    QString productLine;
    QString pageOf; // with %1 for the page and %2 for the count
    // Every text of the document, for the choice of fallback fonts.
    QString allText() const;
};

namespace ReportPdf {

QString summaryLine(const ReportSection& section);
ReportPdfContent contentOf(const ReportRecord& record);

} // namespace ReportPdf

} // namespace zivazivu
