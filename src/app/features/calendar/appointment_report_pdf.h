// The PDF of the report for the doctor: the appointment's sections first,
// then the health report of the period.
#pragma once

#include "models/report.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>

#include <vector>

namespace zivazivu {

QCoro::Task<QByteArray> appointmentReportPdf(std::vector<ReportSection> front, QDateTime start,
                                             QDateTime end);

} // namespace zivazivu
