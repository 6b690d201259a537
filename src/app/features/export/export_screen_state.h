// The export screen: the summary saved as PDF or FHIR JSON, and the doctor
// share links listed, created and revoked. One action at a time (busyKey).
#pragma once

#include "features/reports/save_bytes.h"
#include "models/share_link.h"
#include "services/export_api.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <vector>

namespace zivazivu {

struct ExportServices {
    std::function<QCoro::Task<IpsDocument>()> ips;
    std::function<QCoro::Task<QByteArray>(boost::json::object, QDateTime)> renderPdf;
    std::function<QCoro::Task<FileSaveResult>(QString, QByteArray, QString)> save;
    std::function<QCoro::Task<std::vector<ShareLink>>()> listLinks;
    std::function<QCoro::Task<ShareLink>(int, std::optional<QString>)> createLink;
    std::function<QCoro::Task<void>(qint64)> revokeLink;
    std::function<QDateTime()> now;

    // The app server, the bundled fonts, the save dialog and the clock.
    static ExportServices standard();
};

class ExportScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "", "pdf", "json", "share" or "revoke-" + id.
    Q_PROPERTY(QString busyKey READ busyKey NOTIFY changed)
    // [{id, title, subtitle, url, confirmText}], newest creations first.
    Q_PROPERTY(QVariantList links READ links NOTIFY changed)
    // The list could not be read: "No active link." would be untrue.
    Q_PROPERTY(bool linksFailed READ linksFailed NOTIFY changed)
public:
    explicit ExportScreenState(QObject* parent = nullptr);
    ExportScreenState(ExportServices services, QObject* parent = nullptr);

    QString busyKey() const { return m_busyKey; }
    QVariantList links() const;
    bool linksFailed() const { return m_linksFailed; }

    // The links, once, when the screen opens; a failure shows nothing.
    Q_INVOKABLE void load();
    Q_INVOKABLE void savePdf();
    Q_INVOKABLE void saveJson();
    // From the share dialog: the label is trimmed, a blank one is none.
    Q_INVOKABLE void createLink(int days, const QString& label);
    // The link dialog closed: the creation ends there.
    Q_INVOKABLE void linkDialogClosed();
    // After the user confirmed.
    Q_INVOKABLE void revoke(qint64 id);
    Q_INVOKABLE void copy(const QString& url);

    // "zivazivu-sumar-" or "zivazivu-ips-" with this: today as "yyyyMMdd".
    QString stamp() const;

Q_SIGNALS:
    void changed();
    // {url, validity}: the link dialog shows it until linkDialogClosed().
    void linkReady(const QVariantMap& link);
    void dialogClosed();

private:
    using Action = std::function<QCoro::Task<void>()>;
    QCoro::Task<void> run(QString key, Action action);
    QCoro::Task<void> fetchLinks();
    QCoro::Task<void> saveFile(QString name, QByteArray bytes, QString type);

    ExportServices m_services;
    QString m_busyKey;
    std::vector<ShareLink> m_links;
    bool m_linksFailed = false;
};

} // namespace zivazivu
