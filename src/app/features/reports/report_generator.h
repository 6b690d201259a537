// Builds one health report of the active person: the plain text kept in the
// history and saved as ".txt", and the same content as structured data the
// PDF is drawn from. Every section guards itself, so a failing service only
// writes that section's failure line.
#pragma once

#include "ai/chat/chat_api.h"
#include "features/reports/report_vocabulary.h"
#include "models/care_contact.h"
#include "models/family_tree.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/report.h"
#include "models/symptom_entry.h"
#include "models/vitals_entry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zivazivu {

// Where the sections read from; server() asks the app and AI servers.
struct ReportSources {
    std::function<QCoro::Task<std::vector<MedicalDocumentEntry>>()> documents;
    std::function<QCoro::Task<std::vector<SymptomEntry>>()> symptoms;
    std::function<QCoro::Task<std::vector<VitalsEntry>>()> vitals;
    std::function<QCoro::Task<std::vector<MedicationEntry>>()> medications;
    std::function<QCoro::Task<std::vector<chat::Conversation>>()> conversations;
    std::function<QCoro::Task<FamilyHistory>()> familyHistory;
    std::function<QCoro::Task<std::vector<CareContact>>()> careTeam;

    static ReportSources server();
};

struct ReportRange {
    std::optional<QDateTime> lower;
    QDateTime upper;
};

struct GeneratedReport {
    ReportData data;
    QString text;
};

namespace ReportGenerator {

// The bounds of a period at `now`, both inclusive. A custom end is a day:
// the range runs to the last instant of it, so a one-day range holds that
// whole day.
ReportRange rangeFor(ReportPeriod period, const std::optional<QDateTime>& customStart,
                     const std::optional<QDateTime>& customEnd, const QDateTime& now);
bool inRange(const std::optional<QDateTime>& time, const ReportRange& range);
QString documentTypeLabel(const std::optional<QString>& documentType);

// `included` in insertion order; keys outside the seven are named in the
// header only. Never fails for a section's sake.
QCoro::Task<GeneratedReport> generateFull(ReportPeriod period, std::optional<QDateTime> customStart,
                                          std::optional<QDateTime> customEnd, QStringList included,
                                          std::optional<ReportPerson> person,
                                          ReportSources sources = ReportSources::server());

// The active person as the report's header shows them; none without one.
std::optional<ReportPerson> activePerson();

// The report as it is kept and drawn, generated at `now`.
ReportRecord recordOf(GeneratedReport report, ReportPeriod period, const QStringList& included,
                      ReportFormat format, const QDateTime& now);

} // namespace ReportGenerator

} // namespace zivazivu
