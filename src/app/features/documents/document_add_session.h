// One screen's way in for new documents. What was picked waits while its
// form is open; the form stays open while the document is made and sent,
// closes once it is saved, and after a failure keeps what was typed beside
// the message. Leaving the screen stops a run: nothing is sent after it.
#pragma once

#include "features/documents/document_add_flow.h"
#include "integrations/picked_payload.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <stop_token>

namespace zivazivu {

class DocumentScanSheetState;

class DocumentAddSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by its screen's state.")
    // The run's progress; empty when idle.
    Q_PROPERTY(QString busyText READ busyText NOTIFY changed)
    // Why the last try failed, for the form; empty otherwise.
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // {kind, label, color} of every kind, for the form.
    Q_PROPERTY(QVariantList kindChoices READ kindChoices CONSTANT)
    // Whose documents new ones become, when that is another person than the
    // chosen one; empty otherwise.
    Q_PROPERTY(QString ownerLine READ ownerLine NOTIFY changed)

public:
    struct Services {
        DocumentAddFlow::Services flow;
        std::function<QCoro::Task<std::optional<PickedPayload>>()> pickFile;
        std::function<QCoro::Task<QList<PickedPayload>>()> pickPhotos;
    };
    using Added = std::function<void(MedicalDocumentEntry)>;

    static Services server();
    DocumentAddSession(Services services, Added added, QObject* parent = nullptr);
    ~DocumentAddSession() override;

    QString busyText() const { return m_busy; }
    QString message() const { return m_message; }
    QVariantList kindChoices() const { return documentFormKinds(); }
    bool idle() const { return m_busy.isEmpty(); }
    QString ownerLine() const;
    // The person named by ownerLine; empty for the chosen one.
    const QString& ownerName() const { return m_ownerName; }
    // Where new documents go; `ownerName` names the person whose record
    // holds them when that is not the chosen one.
    void setPlace(DocumentPlace place, QString ownerName = {});

    // One photo goes up as it is; several become one PDF in their order.
    Q_INVOKABLE void fromGallery();
    Q_INVOKABLE void fromFile();
    // The scan sheet's pages, even one, as one PDF.
    Q_INVOKABLE void fromScan(zivazivu::DocumentScanSheetState* sheet);
    // A blank title is told and sends nothing; the form stays either way
    // until formSaved.
    Q_INVOKABLE void submit(const QString& title, int kind, const QString& date,
                            const QString& note, const QVariantList& conditionIds);
    // The form closed unsaved.
    Q_INVOKABLE void cancel();
    // The screen left: a run stops before its next step, and what was picked
    // is dropped.
    void leave();

Q_SIGNALS:
    void changed();
    // {heading, owner (the owner line), title, kind, date (ISO day or ""),
    // note, conditionIds}.
    void formRequested(const QVariantMap& form);
    void formSaved();

private:
    QCoro::Task<void> pickFile(quint64 generation);
    QCoro::Task<void> pickPhotos(quint64 generation);
    QCoro::Task<void> run(quint64 generation, AddSource source, DocumentFormResult form);
    void ask(AddSource source);
    void setBusy(const QString& text);

    Services m_services;
    Added m_added;
    DocumentPlace m_place;
    QString m_ownerName;
    // What was picked, while its form is open.
    std::optional<AddSource> m_adding;
    QString m_busy;
    QString m_message;
    std::stop_source m_leaving;
    quint64 m_generation = 0;
};

} // namespace zivazivu
