// Follows one document of the document database over its REST interface by
// polling: a snapshot on the first read and whenever the document changes
// (none while it does not exist). While the document is missing the pause
// doubles up to kLongestMissingPause, so that an account whose marker was
// never written costs the database next to nothing; the first read that
// finds it, or a failed read, brings the pace back to the interval.
#pragma once

#include "core/clock.h"

#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace zivazivu {

class DocumentListener : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDefaultInterval{2000};
    static constexpr std::chrono::milliseconds kLongestMissingPause{std::chrono::minutes(3)};

    // documentUrl: the document's REST address. The token is sent as a
    // bearer token with each read.
    DocumentListener(QUrl documentUrl, std::chrono::milliseconds interval,
                     std::function<QCoro::Task<std::optional<QString>>()> token,
                     QObject* parent = nullptr);
    ~DocumentListener() override;

    // The REST address of collection/document under the settings' base.
    static QUrl documentUrl(const QString& collection, const QString& id);

    // Reads once now, then every interval (longer while the document is
    // missing).
    void start();

Q_SIGNALS:
    void snapshot(std::optional<boost::json::object> data);
    void failed(QString error);

private:
    QCoro::Task<void> poll();
    void scheduleNext(bool missing);

    QUrl m_url;
    std::chrono::milliseconds m_interval;
    std::chrono::milliseconds m_pause;
    std::function<QCoro::Task<std::optional<QString>>()> m_token;
    QNetworkAccessManager m_network;
    std::unique_ptr<ScheduledCall> m_next;
    std::optional<std::optional<boost::json::object>> m_last;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zivazivu
