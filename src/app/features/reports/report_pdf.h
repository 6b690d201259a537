// The report as an A4 PDF: a top bar and hero, the person, a summary grid,
// one card per section with items, the sections without any, and a privacy
// card, over a tinted background with a "page n of m" footer. The texts are
// gathered on the calling thread, so that drawing reads no catalogue or
// locale; the pages are drawn on a worker thread.
#pragma once

#include "models/report.h"

#include <QByteArray>
#include <QCoroTask>

namespace zivazivu {

namespace ReportPdf {

// Fails when an asset cannot be read or decoded.
QCoro::Task<QByteArray> build(ReportRecord record);
// The same, drawn on the calling thread.
QByteArray buildNow(const ReportRecord& record);

} // namespace ReportPdf

} // namespace zivazivu
