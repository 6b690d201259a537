// The review of what a scan read: which products enter the record and how,
// which lab reports stay, which diagnoses become conditions, and for whom.
// Saving confirms exactly that selection; closing discards the extraction.
#pragma once

#include "ai/services/ai_scan_api.h"
#include "features/scan/scan_product_edit.h"
#include "models/patient_profile.h"
#include "models/symptom_entry.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <map>
#include <vector>

namespace zivazivu {

class ScanReviewPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString failedLine READ failedLine NOTIFY changed)
    // One map per product card, in the order the page shows them.
    Q_PROPERTY(QVariantList products READ products NOTIFY changed)
    // The cards' counts change only with a new review, so the cards and
    // their fields stay while the user edits.
    Q_PROPERTY(int productCount READ productCount NOTIFY begun)
    Q_PROPERTY(QVariantList documents READ documents NOTIFY changed)
    Q_PROPERTY(int documentCount READ documentCount NOTIFY begun)
    Q_PROPERTY(QString personName READ personName NOTIFY changed)
    Q_PROPERTY(QString personInitial READ personInitial NOTIFY changed)
    Q_PROPERTY(bool canSwitchProfile READ canSwitchProfile NOTIFY changed)
    // {id, name, primary, chosen} per person.
    Q_PROPERTY(QVariantList people READ people NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // The scan flow tells the user a confirmation added the products.
    Q_PROPERTY(bool announcesSaving MEMBER m_announcesSaving NOTIFY changed)
public:
    struct Services {
        std::function<QCoro::Task<std::vector<PatientProfile>>()> profiles;
        std::function<QCoro::Task<std::vector<SymptomEntry>>(QDateTime, QDateTime)> symptoms;
        std::function<QCoro::Task<boost::json::object>(qint64, ScanConfirmation)> confirm;
        std::function<QCoro::Task<void>(qint64)> discard;
    };
    static Services server();

    explicit ScanReviewPageState(QObject* parent = nullptr);
    ScanReviewPageState(Services services, QObject* parent = nullptr);

    // Starts a review of a ScanExtraction afresh: the two loads run side by
    // side; answers of an earlier review are dropped.
    Q_INVOKABLE void restart(const QVariant& extraction);
    void begin(ScanExtraction extraction);

    QString summary() const;
    QString failedLine() const;
    QVariantList products() const;
    int productCount() const { return int(m_items.size()); }
    QVariantList documents() const;
    int documentCount() const { return int(m_extraction.documents.size()); }
    QString personName() const;
    QString personInitial() const;
    bool canSwitchProfile() const { return m_profiles.size() >= 2; }
    QVariantList people() const;
    int selectedCount() const;
    bool saving() const { return m_saving; }
    QString error() const { return m_error; }

    std::optional<qint64> targetProfileId() const { return m_targetProfileId; }
    const std::vector<ProductEdit>& items() const { return m_items; }
    // The recent symptoms offered for the chosen person.
    std::vector<SymptomEntry> symptomsForTarget() const;
    // What saving now would confirm.
    ScanConfirmation confirmation(const QDateTime& now) const;

    // `row` counts the cards as shown; `field` is "name", "strength",
    // "form", "purpose", "dose", "days" or "newSymptomName".
    Q_INVOKABLE void setText(int row, const QString& field, const QString& text);
    Q_INVOKABLE void setSelected(int row, bool selected);
    Q_INVOKABLE void openSchedule(int row);
    Q_INVOKABLE void setDoseUnit(int row, const QString& unit);
    Q_INVOKABLE void setFrequency(int row, const QString& frequency);
    Q_INVOKABLE void setTakenOnce(int row, bool on);
    // The moment picked for a dose taken once; after now it means now.
    Q_INVOKABLE void setTakenAt(int row, int year, int month, int day, int hour, int minute);
    Q_INVOKABLE void setForSymptom(int row, bool on);
    Q_INVOKABLE void chooseSymptom(int row, qint64 symptomId);
    Q_INVOKABLE void chooseNewSymptom(int row);
    Q_INVOKABLE void setSeverity(int row, int severity);
    Q_INVOKABLE void setLabInclude(int document, bool include);
    Q_INVOKABLE void setDiagnosis(int document, int diagnosis, bool ticked);
    Q_INVOKABLE void choosePerson(qint64 id);
    Q_INVOKABLE void save();
    Q_INVOKABLE void discard();

Q_SIGNALS:
    void changed();
    void begun();
    // True after a confirmation, false after a discard.
    void finished(bool saved);

private:
    QCoro::Task<void> loadProfiles();
    QCoro::Task<void> loadSymptoms();
    QCoro::Task<void> runSave();
    QCoro::Task<void> runDiscard();
    ProductEdit* itemAt(int row);
    void edited(int row, const std::function<void(ProductEdit&)>& change);
    QVariantMap productRow(const ProductEdit& item) const;

    Services m_services;
    ScanExtraction m_extraction;
    bool m_begun = false;
    int m_generation = 0;
    std::vector<ProductEdit> m_items;
    // The items' indices in the order the cards show them.
    std::vector<std::size_t> m_shown;
    std::map<std::size_t, bool> m_labInclude;
    std::map<std::size_t, std::vector<int>> m_diagInclude;
    std::vector<PatientProfile> m_profiles;
    std::vector<SymptomEntry> m_recentSymptoms;
    std::optional<qint64> m_targetProfileId;
    bool m_saving = false;
    QString m_error;
    bool m_announcesSaving = false;
};

} // namespace zivazivu
