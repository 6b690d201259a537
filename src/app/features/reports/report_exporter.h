// Turns one kept report into a file (a paginated PDF, plain text, or a ZIP
// holding both with a JSON description), names it and hands it to the save
// dialog. The bytes are built before the dialog opens, so a report that
// cannot be drawn fails before the user is asked anything. Failures reach
// the caller; nothing here shows a message.
#pragma once

#include "features/reports/report_vocabulary.h"
#include "features/reports/save_bytes.h"
#include "models/report.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QString>

namespace zivazivu {

struct ReportExportResult {
    FileSaveResult saveResult;
};

namespace ReportExporter {

// "zivazivu_raport_" + the period's slug + "_" + the local time as
// yyyyMMdd_HHmm in the current locale's digits + the format's extension.
QString fileNameFor(const ReportRecord& record, ReportFormat format);
// The period label as a file name part: Romanian letters folded, every run
// of anything but a-z and 0-9 one dash.
QString slugOf(const QString& label);
// The archive's description, keys in their order, indented by two spaces.
QByteArray describe(const ReportRecord& record);
// The three entries (text, PDF, description) deflated, mode 0644, stamped
// with `exportedAt`, named in UTF-8.
QByteArray buildArchive(const ReportRecord& record, const QByteArray& pdf,
                        const QDateTime& exportedAt);

QCoro::Task<QByteArray> buildBytes(ReportRecord record, ReportFormat format);
QCoro::Task<ReportExportResult> export_(ReportRecord record, ReportFormat format);

} // namespace ReportExporter

} // namespace zivazivu
