// The scan's capture sheet: a few photos, then what they show. A symptom or
// a meal hands the photos on; a medication, a document or "not sure"
// uploads them one by one and has the AI server read them.
#pragma once

#include "ai/services/ai_scan_api.h"
#include "integrations/media_picker.h"
#include "models/uploaded_media.h"

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

class ScanCaptureSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // {source, number} per photo; an empty source for one that is no image.
    Q_PROPERTY(QVariantList photos READ photos NOTIFY changed)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(QString quotaLine READ quotaLine NOTIFY changed)
    Q_PROPERTY(bool exhausted READ exhausted NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // "food", "symptom", "medication", "document", "unsure" or empty.
    Q_PROPERTY(QString chosenKind READ chosenKind NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString progress READ progress NOTIFY changed)
    // {kind, label, enabled} per tile, in display order.
    Q_PROPERTY(QVariantList kinds READ kinds NOTIFY changed)
public:
    struct Services {
        std::function<QCoro::Task<ScanQuota>()> quota;
        std::function<QCoro::Task<std::optional<PickedPayload>>()> pick;
        std::function<QCoro::Task<UploadedMedia>(QByteArray, QString, QString,
                                                 std::optional<QString>)>
            upload;
        std::function<QCoro::Task<ScanExtraction>(std::vector<qint64>, std::optional<qint64>)> scan;
    };
    static Services server();

    explicit ScanCaptureSheetState(QObject* parent = nullptr);
    ScanCaptureSheetState(Services services, QObject* parent = nullptr);
    ~ScanCaptureSheetState() override;

    QVariantList photos() const;
    int photoCount() const { return int(m_photos.size()); }
    QString quotaLine() const;
    bool exhausted() const { return m_quota && m_quota->exhausted(); }
    bool canAdd() const { return !m_busy && !exhausted(); }
    bool busy() const { return m_busy; }
    QString chosenKind() const { return m_chosenKind; }
    QString error() const { return m_error; }
    QString progress() const { return m_progress; }
    QVariantList kinds() const;
    int photoLimit() const { return m_quota ? m_quota->maxPhotos : 5; }
    const std::optional<ScanQuota>& quota() const { return m_quota; }

    // Asks for the quota; a failure leaves none.
    Q_INVOKABLE void open();
    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void choose(const QString& kind);

Q_SIGNALS:
    void changed();
    // The photos (a list of PickedPayload) go to "/symptoms".
    void asSymptom(const QVariantList& photos);
    // The first photo goes to the meal page.
    void asMeal(const QVariant& photo);
    // What the server read, a ScanExtraction.
    void scanned(const QVariant& extraction);

private:
    struct Photo {
        PickedPayload payload;
        QString key;
    };

    QCoro::Task<void> loadQuota();
    QCoro::Task<void> runAdd();
    QCoro::Task<void> runScan();
    void setProgress(QString progress);
    void forgetPhotos();

    Services m_services;
    std::vector<Photo> m_photos;
    std::optional<ScanQuota> m_quota;
    bool m_busy = false;
    bool m_picking = false;
    QString m_chosenKind;
    QString m_error;
    QString m_progress;
};

} // namespace zivazivu
