// Sources of a made-up record for the report generator, and helpers to
// build one report from them.
#pragma once

#include "features/reports/report_generator.h"
#include "support/manual_clock.h"
#include "support/sync_wait.h"

#include <stdexcept>

namespace zivazivu::testing {

// Builds made-up patient records and turns them into one finished report for the tests. A test
// fills a ReportRecordData, sources() wraps its values in coroutines, and generate() hands those
// to ReportGenerator::generateFull and blocks until the report is done. The dates carry no zone of
// their own and count as local time, so a test that depends on a zone sets it before it builds
// them.
inline QDateTime localAt(int year, int month, int day, int hour = 12, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The record every test starts from; a test changes what it needs.
struct ReportRecordData {
    std::vector<MedicalDocumentEntry> documents;
    std::vector<SymptomEntry> symptoms;
    std::vector<VitalsEntry> vitals;
    std::vector<MedicationEntry> medications;
    std::vector<chat::Conversation> conversations;
    FamilyHistory familyHistory;
    std::vector<CareContact> careTeam;
    // Keys whose source fails.
    QStringList failing;

    // Whether the source fails is settled here, so `failing` has to be filled before sources() is
    // called. The throw sits inside the coroutine and reaches whoever awaits the task. The
    // coroutine reads the value through the lambda object, which must stay alive until the task
    // ends.
    template <class T> std::function<QCoro::Task<T>()> source(const char* key, T value) const {
        const bool fails = failing.contains(QString::fromLatin1(key));
        return [value = std::move(value), fails]() -> QCoro::Task<T> {
            if (fails)
                throw std::runtime_error("the service is down");
            co_return value;
        };
    }

    ReportSources sources() const {
        // Filled by position, so the order has to match the fields of ReportSources. The strings
        // are what `failing` is compared with.
        return {source("documente", documents),
                source("simptome", symptoms),
                source("parametri", vitals),
                source("medicamente", medications),
                source("conversatii", conversations),
                source("antecedente", familyHistory),
                source("medici", careTeam)};
    }
};

inline MedicalDocumentEntry document(QString title, std::optional<QString> type,
                                     std::optional<QDateTime> date) {
    MedicalDocumentEntry entry;
    entry.title = std::move(title);
    entry.documentType = std::move(type);
    entry.documentDate = std::move(date);
    return entry;
}

inline SymptomEntry symptom(QString name, std::optional<qint64> severity,
                            std::optional<QString> note, QDateTime at) {
    SymptomEntry entry;
    entry.name = std::move(name);
    entry.severity = severity;
    entry.note = std::move(note);
    entry.createdAt = std::move(at);
    return entry;
}

inline GeneratedReport generate(const ReportRecordData& record, ReportPeriod period,
                                QStringList keys, std::optional<QDateTime> start = {},
                                std::optional<QDateTime> end = {}) {
    return syncWait(ReportGenerator::generateFull(period, std::move(start), std::move(end),
                                                  std::move(keys), std::nullopt, record.sources()));
}

} // namespace zivazivu::testing
