// The AI server's photo reading: a scan of uploaded photos, the user's
// allowance, and confirming or discarding what a scan found.
#pragma once

#include "ai/services/scan_extraction.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <QCoroTask>
#include <QString>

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

// What the user keeps of an extraction; the page builds the shapes.
struct ScanConfirmation {
    std::vector<ProductConfirm> products{};
    boost::json::array labReports{};
    boost::json::array conditions{};
    boost::json::array documents{};
    std::optional<qint64> profileId{};
};

class AiScanApi {
public:
    AiScanApi() = delete;

    // A 429 becomes ScanQuotaException; every other failure passes unchanged.
    static QCoro::Task<ScanExtraction> scan(std::vector<qint64> mediaIds,
                                            std::optional<qint64> profileId = std::nullopt);
    static QCoro::Task<ScanQuota> quota();
    static QCoro::Task<boost::json::object> confirm(qint64 extractionId,
                                                    ScanConfirmation confirmation);
    static QCoro::Task<void> discard(qint64 extractionId);

    // The confirmation's body, members in the order the server reads them.
    static boost::json::object confirmBody(const ScanConfirmation& confirmation);
};

} // namespace zivazivu
