// A file from a server other than the app server's (a stored photo, a
// document's PDF): a plain GET with none of its headers, from an address the
// URL launcher allows, answered 200 with 1 to `maxBytes` bytes within `limit`
// for the whole download. Any other outcome reads as none.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <optional>

namespace zivazivu {

QCoro::Task<std::optional<QByteArray>> plainDownload(QUrl url, qint64 maxBytes,
                                                     std::chrono::milliseconds limit);

} // namespace zivazivu
