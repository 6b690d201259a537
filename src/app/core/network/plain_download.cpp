/*
 * Fetches one file and gives its bytes or none. The address is checked before anything is sent; a
 * timer and a progress handler can then abort the reply, and the code after the wait sorts every
 * outcome.
 */
#include "core/network/plain_download.h"

#include "core/clock.h"
#include "core/later_delete.h"
#include "core/url_launcher.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace zivazivu {

QCoro::Task<std::optional<QByteArray>> plainDownload(QUrl url, qint64 maxBytes,
                                                     std::chrono::milliseconds limit) {
    if (!UrlLauncher::isAllowed(url))
        co_return std::nullopt;
    static QNetworkAccessManager network;
    QNetworkRequest request(url);
    std::unique_ptr<QNetworkReply, LaterDelete> reply(network.get(request));
    // The timer and the progress handler keep this plain pointer. `stop` is declared after
    // `reply`, so it is destroyed first.
    QNetworkReply* pending = reply.get();
    // The limit is on the whole download: a server that trickles bytes never
    // lets a transfer time-out fire, and would hold the caller for ever.
    const std::unique_ptr<ScheduledCall> stop =
        Clock::instance().callAfter(limit, [pending] { pending->abort(); });
    QObject::connect(pending, &QNetworkReply::downloadProgress, pending,
                     [pending, maxBytes](qint64 received, qint64) {
                         if (received > maxBytes)
                             pending->abort();
                     });
    co_await pending;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An abort for time or size also ends here, as it leaves the reply with an error.
    if (reply->error() != QNetworkReply::NoError || status != 200)
        co_return std::nullopt;
    QByteArray body = reply->readAll();
    // Checked again on the bytes actually read, whatever progress was reported.
    if (body.isEmpty() || body.size() > maxBytes)
        co_return std::nullopt;
    co_return body;
}

} // namespace zivazivu
