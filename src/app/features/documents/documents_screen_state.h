// The documents library of the active person: the list of the latest load,
// filtered by kind, condition, body part and period, newest first; the
// detail of one document and its actions; adds through the add flow. Only
// the latest load's answer is kept, and an add, edit or delete made while a
// load runs is applied again to that load's answer.
#pragma once

#include "ai/services/scan_extraction.h"
#include "features/documents/doc_files.h"
#include "features/documents/doc_kinds.h"
#include "features/documents/doc_period.h"
#include "features/documents/document_add_flow.h"
#include "features/documents/document_add_session.h"
#include "features/medical_history/lab_reports.h"
#include "models/condition_entry.h"
#include "models/medical_document_entry.h"
#include "services/history_api.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zivazivu {

class DocumentsScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "error", "loading", "empty", "list", "kindEmpty" or "noMatch".
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString busyText READ busyText NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)
    // The kind filter (-1 for none) and its short label.
    Q_PROPERTY(int kindFilterKind READ kindFilterKind NOTIFY changed)
    Q_PROPERTY(QString kindFilterLabel READ kindFilterLabel NOTIFY changed)
    Q_PROPERTY(QVariantList kindChips READ kindChips NOTIFY changed)
    // {kind, label, color} of every kind, for the form.
    Q_PROPERTY(QVariantList kindChoices READ kindChoices CONSTANT)
    Q_PROPERTY(QVariantList pills READ pills NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
    // The values of the open document's lab report: {marker, value, range,
    // outside}; empty when it belongs to none.
    Q_PROPERTY(QVariantList labValues READ labValues NOTIFY changed)
    // The open document's lab report for its screen; null without one.
    Q_PROPERTY(QVariant labReport READ labReport NOTIFY changed)
    Q_PROPERTY(zivazivu::DocumentAddSession* adding READ adding CONSTANT)
    // No camera on this platform: the scan source is not offered.
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)

public:
    struct Services {
        std::function<QCoro::Task<std::vector<MedicalDocumentEntry>>()> list;
        std::function<QCoro::Task<MedicalDocumentEntry>(qint64)> get;
        std::function<QCoro::Task<MedicalDocumentEntry>(qint64, DocumentChanges)> update;
        std::function<QCoro::Task<void>(qint64)> remove;
        std::function<QCoro::Task<std::vector<ConditionEntry>>()> conditions;
        std::function<QCoro::Task<std::vector<LabResult>>()> labs;
        std::function<QCoro::Task<ScanExtraction>(std::vector<qint64>, std::optional<qint64>)> scan;
        DocFilesResolver::Fetch media;
        DocumentAddSession::Services add;
    };

    explicit DocumentsScreenState(QObject* parent = nullptr);
    DocumentsScreenState(Services services, QObject* parent = nullptr);
    static Services server();

    QString body() const;
    QString errorText() const { return m_error.value_or(QString()); }
    QString busyText() const { return m_busy.isEmpty() ? m_adding->busyText() : m_busy; }
    QString emptyTitle() const;
    int kindFilterKind() const { return m_kind ? int(*m_kind) : -1; }
    QString kindFilterLabel() const;
    QVariantList kindChoices() const;
    QVariantList kindChips() const;
    QVariantList pills() const;
    QVariantList cards() const;
    QVariantMap detail() const;
    QVariantList labValues() const;
    QVariant labReport() const;
    DocumentAddSession* adding() const { return m_adding; }
    bool hasCamera() const { return false; }
    const std::optional<std::vector<MedicalDocumentEntry>>& documents() const {
        return m_documents;
    }
    // By document id: the documents that open as their lab report.
    const std::map<qint64, LabReport>& labReports() const { return m_labReports; }
    // The filtered list, newest first.
    std::vector<MedicalDocumentEntry> shown(const QDateTime& now) const;

    Q_INVOKABLE void load();
    // The pending add request: the add menu opens after the first load.
    Q_INVOKABLE void requestAdd();
    // -1 shows every kind; the chosen kind again shows every kind too.
    Q_INVOKABLE void chooseKind(int kind);
    // "condition", "region" or "period".
    Q_INVOKABLE QVariantList pickerOptions(const QString& filter) const;
    Q_INVOKABLE void choose(const QString& filter, const QString& value);
    Q_INVOKABLE void clearFilter(const QString& filter);
    Q_INVOKABLE void clearFilters();

    Q_INVOKABLE void openDocument(qint64 id);
    Q_INVOKABLE void closeDocument();
    // "open", "readAi", "edit" or "delete" (asked for confirmation first) for
    // the open document.
    Q_INVOKABLE void act(const QString& action);
    Q_INVOKABLE void confirmDelete();
    // Opens the default handler of one file of the open document.
    Q_INVOKABLE void openFileAt(int index);
    // The review page closed; saved, what it read is in the history.
    Q_INVOKABLE void reviewed(bool saved);

    // The edit form's values. False, with the message shown, for a blank
    // title: the form stays.
    Q_INVOKABLE bool submitEdit(const QString& title, int kind, const QString& date,
                                const QString& note, const QVariantList& conditionIds);
    Q_INVOKABLE void cancelEdit();

Q_SIGNALS:
    void changed();
    void addMenuRequested();
    void detailRequested();
    // The open document belongs to a lab report: its screen instead.
    void labReportRequested();
    // {title} of the document to delete.
    void deleteRequested(const QVariantMap& document);
    // The edit form: {heading, title, kind, date (ISO day or ""), note,
    // conditionIds}.
    void formRequested(const QVariantMap& form);
    // The ScanExtraction to review.
    void reviewRequested(const QVariant& extraction);

private:
    struct Change {
        quint64 sequence;
        std::optional<MedicalDocumentEntry> entry; // added or edited; none when deleted
        qint64 id;
        bool added;
    };

    QCoro::Task<void> run(quint64 request, quint64 since);
    QCoro::Task<void> loadExtras();
    QCoro::Task<void> resolve(std::vector<MedicalDocumentEntry> documents);
    QCoro::Task<void> runDelete(qint64 id);
    QCoro::Task<void> runEdit(MedicalDocumentEntry entry);
    QCoro::Task<void> runSaveEdit(qint64 id, DocumentFormResult form);
    QCoro::Task<void> runReadAi(MedicalDocumentEntry entry);
    QCoro::Task<void> runOpen(MedicalDocumentEntry entry);
    void record(Change change);
    void apply(const Change& change);
    // Every change rebuilds each card: the files found in one turn of the
    // event loop are announced once, unless a change announced them already.
    void announceFiles();
    void setBusy(const QString& text);
    const MedicalDocumentEntry* find(qint64 id) const;
    std::optional<BodyRegion> regionOf(const MedicalDocumentEntry& entry) const;
    std::map<DocKind, int> counts() const;
    QVariantMap cardOf(const MedicalDocumentEntry& entry) const;
    QVariantMap thumbOf(const MedicalDocumentEntry& entry) const;

    Services m_services;
    DocFilesResolver m_files;
    std::optional<std::vector<MedicalDocumentEntry>> m_documents;
    std::optional<QString> m_error;
    std::optional<DocKind> m_kind;
    std::optional<qint64> m_condition;
    std::optional<BodyRegion> m_region;
    std::optional<DocPeriod> m_period;
    std::optional<std::vector<ConditionEntry>> m_conditions;
    std::map<qint64, LabReport> m_labReports;
    mutable std::map<qint64, std::optional<BodyRegion>> m_regions;
    std::map<qint64, std::vector<DocFile>> m_known;
    QString m_busy;
    std::optional<qint64> m_open;
    DocumentAddSession* m_adding;
    std::optional<qint64> m_editing;
    std::vector<Change> m_changes;
    quint64 m_sequence = 0;
    quint64 m_latest = 0;
    bool m_loaded = false;
    bool m_addAfterLoad = false;
    bool m_filesPending = false;
};

// The old entry with the server's answer to an edit: id and platform files
// stay; the edited fields are the answer's; the rest the answer's when set.
MedicalDocumentEntry mergeDocument(const MedicalDocumentEntry& old,
                                   const MedicalDocumentEntry& answer);
// The document date, else the creation time, else 1 January 2000.
QDateTime documentWhen(const MedicalDocumentEntry& entry);

} // namespace zivazivu
