#include "features/calendar/appointment_report_pdf.h"

#include <stdexcept>

namespace zivazivu {

QCoro::Task<QByteArray> appointmentReportPdf(std::vector<ReportSection>, QDateTime, QDateTime) {
    // The health report's generator and renderer are not in this build.
    throw std::runtime_error("the health report is not available");
    co_return {};
}

} // namespace zivazivu
