// The "In detail" cards of the report PDF: a header with the section's
// illustration, title and summary, one row per item, and a closing cap. The
// header travels with the first row and the cap with the last, so a card
// breaks across pages only between two items.
#pragma once

#include "features/reports/pdf_flow.h"
#include "features/reports/report_pdf_paint.h"

namespace zivazivu::report_pdf {

void addSectionCard(PdfFlow& flow, const PdfSection& section, const Styles& styles,
                    const Illustrations& images);

} // namespace zivazivu::report_pdf
