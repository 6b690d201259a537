/*
 * Generates a health report for the given dates, puts the caller's sections in front and renders
 * the result as a PDF. The report passes from generator to record to renderer, moved at each
 * handover, so changes to its sections must come before recordOf.
 */
#include "features/calendar/appointment_report_pdf.h"

#include "core/clock.h"
#include "features/reports/report_generator.h"
#include "features/reports/report_pdf.h"
#include "l10n/locale_format.h"
#include "state/active_profile_state.h"

#include <iterator>

namespace zivazivu {

using namespace Qt::StringLiterals;

QCoro::Task<QByteArray> appointmentReportPdf(std::vector<ReportSection> front, QDateTime start,
                                             QDateTime end) {
    // What the doctor needs of the period; the assistant's conversations stay private.
    QStringList included = ReportIncludeKeys::keys();
    // The shortened list goes to both the generator and the record, so the two agree on what is
    // included.
    included.removeAll(u"conversatii"_s);
    GeneratedReport report = co_await ReportGenerator::generateFull(
        ReportPeriod::custom, start, end, included, ReportGenerator::activePerson());
    std::vector<ReportSection>& sections = report.data.sections;
    // Inserting at the beginning keeps the order of the front sections and places them all before
    // the generated ones.
    sections.insert(sections.begin(), std::make_move_iterator(front.begin()),
                    std::make_move_iterator(front.end()));
    ReportRecord record =
        ReportGenerator::recordOf(std::move(report), ReportPeriod::custom, included,
                                  ReportFormat::pdf, Clock::instance().now());
    // The doctor reads the dates themselves, not the name of a custom period.
    record.periodLabel = LocaleFormat::current().interval(start.toLocalTime().date(),
                                                          end.toLocalTime().date(), u"yMMMd"_s);
    // Without an active profile the record keeps the profile id that recordOf gave it.
    if (const std::optional<PatientProfile>& active = ActiveProfileState::instance().active())
        record.profileId = active->id;
    QByteArray pdf = co_await ReportPdf::build(std::move(record));
    co_return pdf;
}

} // namespace zivazivu
