// The documents of one appointment: those whose event id is the
// appointment's, with adding, linking, unlinking, opening, and the report
// for the doctor with its period sheet. Only "event_id" is ever changed on
// a document here.
#pragma once

#include "features/calendar/appointment_report.h"
#include "features/documents/doc_files.h"
#include "features/documents/document_add_session.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

// The new entry first, then the old ones without its id.
std::vector<MedicalDocumentEntry> withAdded(std::vector<MedicalDocumentEntry> list,
                                            MedicalDocumentEntry added);

class AppointmentDocumentsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A CalendarScheduledEvent; setting it loads its documents.
    Q_PROPERTY(QVariant event READ event WRITE setEvent NOTIFY eventChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // {id, title, date, report, kind, color} per document, in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString busyText READ busyText NOTIFY changed)
    // The row that offers them: the documents of the appointment's person.
    Q_PROPERTY(QString existingTitle READ existingTitle NOTIFY changed)
    // The documents offered to link, as rows.
    Q_PROPERTY(QVariantList offered READ offered NOTIFY offeredChanged)
    // The period sheet: its dates ("yyyy-MM-dd" and shown), its line and
    // the days the pickers allow.
    Q_PROPERTY(QString sheetStart READ sheetStart NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetEnd READ sheetEnd NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetStartText READ sheetStartText NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetEndText READ sheetEndText NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetLine READ sheetLine NOTIFY sheetChanged)
    Q_PROPERTY(QString firstDay READ firstDay NOTIFY sheetChanged)
    Q_PROPERTY(QString lastDay READ lastDay NOTIFY sheetChanged)
    // New documents, made into this appointment's.
    Q_PROPERTY(zivazivu::DocumentAddSession* adding READ adding CONSTANT)
public:
    struct Services {
        std::function<QCoro::Task<std::vector<MedicalDocumentEntry>>(qint64, std::optional<qint64>)>
            listOfEvent;
        // The named person's documents, or the chosen person's.
        std::function<QCoro::Task<std::vector<MedicalDocumentEntry>>(std::optional<qint64>)>
            listAll;
        std::function<QCoro::Task<MedicalDocumentEntry>(qint64, std::optional<qint64>)> setEvent;
        DocFilesResolver::Fetch media;
        std::function<bool(QUrl)> open;
        DocumentAddSession::Services add;
        std::function<QCoro::Task<std::vector<ConditionEntry>>()> conditions;
        AppointmentReport::Services report;
        std::function<QDateTime()> now;
    };
    static Services server();

    explicit AppointmentDocumentsState(QObject* parent = nullptr);
    AppointmentDocumentsState(Services services, QObject* parent = nullptr);
    ~AppointmentDocumentsState() override;

    QVariant event() const;
    void setEvent(const QVariant& event);
    void show(CalendarScheduledEvent event);
    // The same appointment as edited on its screen: the report reads the
    // new doctor and title; the list stays.
    Q_INVOKABLE void follow(const QVariant& event);

    bool loading() const { return !m_documents.has_value(); }
    const std::vector<MedicalDocumentEntry>& documents() const;
    QVariantList rows() const;
    QString busyText() const { return m_busy.isEmpty() ? m_adding->busyText() : m_busy; }
    QString existingTitle() const;
    QVariantList offered() const;
    QString sheetStart() const;
    QString sheetEnd() const;
    QString sheetStartText() const;
    QString sheetEndText() const;
    QString sheetLine() const;
    QString firstDay() const;
    QString lastDay() const;
    const ReportDates& range() const { return m_range; }
    DocumentAddSession* adding() const { return m_adding; }

    Q_INVOKABLE void open(qint64 id);
    Q_INVOKABLE void unlink(qint64 id);
    // Offers the person's other documents (offeredChanged, then pickOffered).
    Q_INVOKABLE void pickExisting();
    Q_INVOKABLE void link(qint64 id);
    // Proposes the period; periodRequested opens the sheet.
    Q_INVOKABLE void report();
    // Days as "yyyy-MM-dd".
    Q_INVOKABLE void chooseFrom(const QString& day);
    Q_INVOKABLE void chooseTo(const QString& day);
    Q_INVOKABLE void generate();
    // The panel left the screen: answers still on their way change nothing.
    Q_INVOKABLE void dismissed();

Q_SIGNALS:
    void eventChanged();
    void changed();
    void offeredChanged();
    void sheetChanged();
    void pickOffered();
    void periodRequested();

private:
    QCoro::Task<void> load(quint64 generation);
    QCoro::Task<void> runOpen(quint64 generation, MedicalDocumentEntry entry);
    // The document's answer after its "event_id" was changed; none after a
    // failure (told) or when the panel moved on.
    QCoro::Task<std::optional<MedicalDocumentEntry>> moved(quint64 generation, qint64 id,
                                                           std::optional<qint64> eventId);
    QCoro::Task<void> runUnlink(quint64 generation, qint64 id);
    QCoro::Task<void> runPickExisting(quint64 generation);
    QCoro::Task<void> runLink(quint64 generation, MedicalDocumentEntry entry);
    QCoro::Task<void> runReport(quint64 generation);
    QCoro::Task<void> runGenerate(quint64 generation, ReportDates range);
    void added(MedicalDocumentEntry entry);
    void setBusy(const QString& text);
    // The appointment's person when that is not the chosen one.
    std::optional<qint64> otherPerson() const;
    bool current(quint64 generation) const { return generation == m_generation; }

    Services m_services;
    DocFilesResolver m_files;
    CalendarScheduledEvent m_event;
    std::optional<std::vector<MedicalDocumentEntry>> m_documents;
    std::vector<MedicalDocumentEntry> m_offered;
    DocumentAddSession* m_adding;
    QString m_busy;
    AppointmentReportPeriod m_period;
    ReportDates m_range;
    quint64 m_generation = 0;
};

} // namespace zivazivu
