// The AI server's reading of uploaded pages: what a scan found, for the
// review page to show before anything is saved.
#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <stdexcept>
#include <vector>

namespace zivazivu {

// The scans of the period are used up; the message is for the user.
class ScanQuotaException : public std::runtime_error {
public:
    explicit ScanQuotaException(QString message)
        : std::runtime_error(message.toStdString())
        , m_message(std::move(message)) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

class AiScanApi {
public:
    AiScanApi() = delete;
    // POST "/ai/scan" {media_ids, profile_id}; the answer object as it came.
    static QCoro::Task<QVariantMap> scan(std::vector<qint64> mediaIds,
                                         std::optional<qint64> profileId = std::nullopt);
};

} // namespace zivazivu
