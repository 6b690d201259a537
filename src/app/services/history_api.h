// The health record of the active person (or of a named one) on the app
// server: medications with their intakes, medical documents and the older
// list of diseases. The lists ask the platform record first.
#pragma once

#include "models/disease_entry.h"
#include "models/medical_document_entry.h"
#include "models/medication_entry.h"
#include "models/medication_intake_entry.h"

#include <boost/json.hpp>

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace zivazivu {

struct MedicationInput {
    QString name{};
    std::optional<QString> frequency{};
    std::optional<double> doseValue{};
    std::optional<QString> doseUnit{};
    std::optional<QDate> startDate{};
    std::optional<QDate> endDate{};
    std::optional<qint64> profileId{}; // creates it for that person
    std::optional<QString> kind{};
    std::optional<QString> strength{};
    std::optional<QString> form{};
    std::optional<QString> purpose{};
    std::optional<QString> colorPrimary{};
    std::optional<QString> colorSecondary{};
    std::vector<qint64> conditionIds{};
};

struct DocumentInput {
    QString title{};
    QString documentType{};
    std::optional<QDate> documentDate{};
    std::optional<QString> note{};
    std::vector<qint64> mediaIds{};
    std::vector<qint64> conditionIds{};
    std::optional<qint64> eventId{};
    std::optional<qint64> profileId{}; // saves it for that person
};

// Only the members that are set are sent.
struct DocumentChanges {
    std::optional<QString> title{};
    std::optional<QString> documentType{};
    // Set to none, the date is cleared ("document_date": null).
    std::optional<std::optional<QDate>> documentDate{};
    std::optional<QString> note{};
    std::optional<std::vector<qint64>> conditionIds{};
};

struct DiseaseInput {
    QString name{};
    std::optional<QString> severity{};
    std::optional<QString> status{};
    std::optional<QString> note{};
    std::optional<QDate> onsetDate{};
    std::optional<qint64> attachmentMediaId{};
};

class HistoryApi {
public:
    static QCoro::Task<std::vector<MedicationEntry>>
    listMedications(std::optional<qint64> profileId = std::nullopt);
    static QCoro::Task<std::vector<MedicationEntry>> listMedicationsWithLinks();
    static QCoro::Task<MedicationEntry> createMedication(MedicationInput medication);
    static QCoro::Task<MedicationEntry> updateMedication(qint64 id, boost::json::object changes);
    static QCoro::Task<void> deleteMedication(qint64 id);
    static QCoro::Task<MedicationIntakeEntry> markMedicationTaken(qint64 medicationId,
                                                                  qint64 doseNumber);
    static QCoro::Task<void> unmarkMedicationTaken(qint64 intakeId);
    // Of the named person when one is given, else of the active one.
    static QCoro::Task<std::vector<MedicationIntakeEntry>>
    getTodayIntakes(std::optional<qint64> profileId = std::nullopt);
    static QCoro::Task<std::vector<MedicationIntakeEntry>> intakesBetween(QDate firstDay,
                                                                          QDate lastDay);

    static QCoro::Task<std::vector<MedicalDocumentEntry>> listDocuments(QString type = {});
    // Another person's documents, as the app server keeps them.
    static QCoro::Task<std::vector<MedicalDocumentEntry>> listPersonDocuments(qint64 profileId);
    // Of the named person when one is given, else of the active one.
    static QCoro::Task<std::vector<MedicalDocumentEntry>>
    listEventDocuments(qint64 eventId, std::optional<qint64> profileId = std::nullopt);
    static QCoro::Task<MedicalDocumentEntry> getDocument(qint64 id);
    static QCoro::Task<MedicalDocumentEntry> createDocument(DocumentInput document);
    static QCoro::Task<MedicalDocumentEntry> updateDocument(qint64 id, DocumentChanges changes);
    static QCoro::Task<MedicalDocumentEntry> setDocumentEvent(qint64 id,
                                                              std::optional<qint64> eventId);
    static QCoro::Task<void> deleteDocument(qint64 id);

    static QCoro::Task<std::vector<DiseaseEntry>> listDiseases();
    static QCoro::Task<DiseaseEntry> createDisease(DiseaseInput disease);
    static QCoro::Task<void> deleteDisease(qint64 id);
};

} // namespace zivazivu
